#include "creditslabel.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <span>

CreditsLabel::CreditsLabel(QWidget *parent)
    : QWidget(parent)
{
    // It paints every pixel itself, so Qt need not paint the frame behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CreditsLabel::setText(const QString &text)
{
    text_ = text;
    setAccessibleName(text.simplified());
    rendered_ = QPixmap();
    rows_ = QImage();
    update();
}

void CreditsLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    rendered_ = QPixmap();
    rows_ = QImage();
    update();
}

void CreditsLabel::place(const QRect &label, const QRect &area)
{
    labelSize_ = label.size();
    labelLeft_ = label.left();
    top_ = label.top();
    rendered_ = QPixmap();
    rows_ = QImage();
    setGeometry(area);
    update();
}

void CreditsLabel::setTop(int top)
{
    const int dy = top - top_;
    if (dy == 0)
        return;
    top_ = top;
    if (!scrollInWindow(dy))
        update();
}

// The move done at once: the window's own pixels shifted, the rows uncovered drawn and the
// area shown, with no repaint queued, so that nothing else in the program wakes for it.
bool CreditsLabel::scrollInWindow(int dy)
{
    QWidget *window = this->window();
    QBackingStore *store = window->backingStore();
    QWindow *handle = window->windowHandle();
    if (!isVisible() || std::abs(dy) >= height() || store == nullptr || handle == nullptr ||
        !handle->isExposed())
        return false;
    // A repaint still waiting is done first: pixels it would replace must not be moved.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const QPoint offset = mapTo(window, QPoint());
    const QRect area(offset, size());
    // Only whole device pixels can be shifted; at a fractional scale the area is drawn anew.
    if (!store->scroll(area, 0, dy))
        return false;
    const QRect uncovered =
        dy < 0 ? QRect(0, height() + dy, width(), -dy) : QRect(0, 0, width(), dy);
    store->beginPaint(uncovered.translated(offset));
    QPaintDevice *device = store->paintDevice();
    auto *pixels = dynamic_cast<QImage *>(device);
    if (pixels == nullptr || !copyRows(*pixels, uncovered, offset)) {
        QPainter painter(device);
        painter.translate(offset);
        painter.setClipRect(uncovered);
        paint(painter, uncovered);
    }
    store->endPaint();
    store->flush(area, handle);
    return true;
}

// The rows uncovered copied as they are, at a whole scale: each is a row of the label with the
// background beside it, or a row of background, made once in the window's own format.
bool CreditsLabel::copyRows(QImage &window, const QRect &uncovered, const QPoint &offset)
{
    const qreal ratio = window.devicePixelRatio();
    const auto scale = static_cast<int>(ratio);
    if (scale != ratio || window.depth() != 32)
        return false;
    if (rows_.format() != window.format() || rows_.devicePixelRatio() != ratio ||
        rows_.width() != width() * scale) {
        const QColor background = palette().color(backgroundRole());
        rows_ = QImage(width() * scale, (labelSize_.height() + 1) * scale, window.format());
        rows_.setDevicePixelRatio(ratio);
        rows_.fill(background);
        QPainter painter(&rows_);
        painter.translate(0, -top_);
        paint(painter, QRect(0, top_, width(), labelSize_.height()));
    }
    const qsizetype bytes = qsizetype(width()) * scale * 4;
    const int backgroundRow = labelSize_.height() * scale;
    for (int row = uncovered.top() * scale; row < (uncovered.bottom() + 1) * scale; ++row) {
        const int labelRow = row - top_ * scale;
        const int source = labelRow >= 0 && labelRow < backgroundRow ? labelRow : backgroundRow;
        const std::span line(window.scanLine((offset.y() * scale) + row), window.bytesPerLine());
        std::memcpy(line.subspan(qsizetype(offset.x()) * scale * 4).data(),
                    rows_.constScanLine(source), bytes);
    }
    return true;
}

void CreditsLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paint(painter, event->rect());
}

void CreditsLabel::paint(QPainter &painter, const QRect &region)
{
    painter.fillRect(region, palette().color(backgroundRole()));
    const QRect label = labelGeometry();
    // The text is laid out only once some of it shows: at the load it stands below the area.
    if (!label.intersects(region))
        return;
    if (rendered_.isNull() || rendered_.devicePixelRatio() != devicePixelRatioF())
        render();
    painter.drawPixmap(label.topLeft(), rendered_);
}

void CreditsLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        rendered_ = QPixmap();
        rows_ = QImage();
        update();
    }
    QWidget::changeEvent(event);
}

void CreditsLabel::render()
{
    rendered_ = QPixmap(labelSize_ * devicePixelRatioF());
    rendered_.setDevicePixelRatio(devicePixelRatioF());
    rendered_.fill(palette().color(backgroundRole()));
    QPainter painter(&rendered_);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRect(QPoint(), labelSize_), textFlags(), text_);
}
