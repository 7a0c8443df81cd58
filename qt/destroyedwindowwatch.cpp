#include "destroyedwindowwatch.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <xcb/xproto.h>

namespace {

QWidget *topLevelWidgetOf(xcb_window_t window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // internalWinId() names the native window without making one.
        if (widget->internalWinId() == window)
            return widget;
    }
    return nullptr;
}

} // namespace

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray &eventType, void *message,
                                             qintptr * /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client rather than by the server.
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    QWidget *widget = topLevelWidgetOf(destroyed->window);
    if (widget == nullptr)
        return false;
    // Queued: the dialog's or the application's loop ends once this event is handled.
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return false;
}
