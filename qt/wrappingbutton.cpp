/*
 * Draws a push button in two passes, the style's empty button first and the wrapped caption over
 * it, and lets Return and Enter click it as Space does.
 */
#include "wrappingbutton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

WrappingButton::WrappingButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAccessibleName(caption);
}

QRect WrappingButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Taken out of the option, or the style would draw the caption too, underneath the wrapped
    // one.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = captionRect();
    if (isDown())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}

void WrappingButton::keyPressEvent(QKeyEvent *event)
{
    // Space works through QAbstractButton; players from other desktops also press Return.
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; with Ctrl, Shift or
    // Alt held the key goes to the base class.
    if (activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // One press is one click, however long the key is held.
        if (!event->isAutoRepeat())
            click();
        // Repeats are accepted as well, so that they do not travel on to the parent widget.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
