/*
 * Paints from a cached picture: a new text, alignment, palette or font drops rendered_ and asks
 * for a repaint, and the next paintEvent() has render() lay the text out again.
 */
#include "creditslabel.h"

#include <QEvent>
#include <QPainter>

CreditsLabel::CreditsLabel(QWidget *parent)
    : QWidget(parent)
{
    // It paints every pixel itself, so Qt need not paint the frame behind it when it moves.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CreditsLabel::setText(const QString &text)
{
    text_ = text;
    setAccessibleName(text.simplified());
    rendered_ = QPixmap();
    update();
}

void CreditsLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    rendered_ = QPixmap();
    update();
}

void CreditsLabel::paintEvent(QPaintEvent *)
{
    // A dropped pixmap is 0 by 0 and so fails this test, as does one made for another size or
    // screen scale: 137 by 121 at ratio 2 needs 274 by 242.
    if (rendered_.size() != size() * devicePixelRatioF())
        render();
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered_);
}

void CreditsLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        rendered_ = QPixmap();
        update();
    }
    QWidget::changeEvent(event);
}

void CreditsLabel::render()
{
    rendered_ = QPixmap(size() * devicePixelRatioF());
    // Lets the painter below work in logical coordinates, so that rect() spans the picture.
    rendered_.setDevicePixelRatio(devicePixelRatioF());
    rendered_.fill(palette().color(backgroundRole()));
    QPainter painter(&rendered_);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), textFlags(), text_);
}
