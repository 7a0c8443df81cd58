#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QPainter;

// The moving credits: a word-wrapped text laid out once into a picture of the label's size,
// which moves through the area this widget covers, the area inside the credits frame. A move
// shifts the pixels already in the window and draws only the rows it uncovers.
class CreditsLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CreditsLabel(QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString &text);
    [[nodiscard]] int textFlags() const { return int(alignment_) | Qt::TextWordWrap; }
    void setAlignment(Qt::Alignment alignment);

    // The label itself, in the coordinates of the area it moves through: where it stands and
    // the size its text is laid out in.
    [[nodiscard]] QRect labelGeometry() const
    {
        return {labelLeft_, top_, labelSize_.width(), labelSize_.height()};
    }
    // The label placed at that rectangle, covering the whole area given.
    void place(const QRect &label, const QRect &area);
    [[nodiscard]] int top() const { return top_; }
    void setTop(int top);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool scrollInWindow(int dy);
    bool copyRows(QImage &window, const QRect &uncovered, const QPoint &offset);
    void paint(QPainter &painter, const QRect &region);
    void render();

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    QSize labelSize_;
    int labelLeft_ = 0;
    int top_ = 0;
    QPixmap rendered_;
    QImage rows_;
};
