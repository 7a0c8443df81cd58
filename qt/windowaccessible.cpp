#include "windowaccessible.h"

#include "mainwindow.h"
#include "qtstring.h"
#include "zedorarava.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    auto *window = qobject_cast<ZedorArava *>(object);
    if (className != QLatin1String(ZedorArava::staticMetaObject.className()) || window == nullptr)
        return nullptr;
    return new WindowAccessible(window);
}

} // namespace

WindowAccessible::WindowAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Window)
{}

void WindowAccessible::install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&accessibleFor); });
}

// The children Qt finds, put in the order of the window's description; any it does not
// describe keep their places after those.
QList<QAccessibleInterface *> WindowAccessible::inKeyboardOrder() const
{
    QList<QAccessibleInterface *> children;
    for (int index = 0; index < QAccessibleWidget::childCount(); ++index)
        children << QAccessibleWidget::child(index);
    const std::vector<description::Role> order = description::keyboardOrder();
    const auto place = [&order](const QAccessibleInterface *child) {
        const QString name = child->object() != nullptr ? child->object()->objectName() : QString();
        return std::distance(order.begin(),
                             std::ranges::find_if(order, [&name](description::Role role) {
                                 return qtString(description::control(role).name) == name;
                             }));
    };
    std::ranges::stable_sort(children, {}, place);
    return children;
}

QAccessibleInterface *WindowAccessible::child(int index) const
{
    const QList<QAccessibleInterface *> children = inKeyboardOrder();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QList<QAccessibleInterface *> children = inKeyboardOrder();
    const auto found = std::ranges::find(children, child);
    return found != children.end() ? static_cast<int>(std::distance(children.begin(), found)) : -1;
}
