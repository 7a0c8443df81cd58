#pragma once

#include <QPixmap>
#include <QWidget>

// The moving credits: a centred, word-wrapped text whose top is kept in twips, exactly as
// set, and drawn at the nearest pixel. The text is laid out once into a picture, so moving
// it costs a blit, and a top that stays on the same pixel repaints nothing.
class CreditsLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CreditsLabel(QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString &text);

    // Measured from the top of the parent, positive downwards; negative above it.
    [[nodiscard]] float top() const { return top_; }
    void setTop(float twips);
    [[nodiscard]] float heightInTwips() const;

    [[nodiscard]] int textFlags() const
    {
        return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();

    QString text_;
    float top_ = 0.0f;
    QPixmap rendered_;
};
