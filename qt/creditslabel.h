#pragma once

#include <QPixmap>
#include <QWidget>

// The moving credits: a word-wrapped text laid out once into a picture, so that moving it
// costs a blit.
class CreditsLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CreditsLabel(QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString &text);
    [[nodiscard]] int textFlags() const { return int(alignment_) | Qt::TextWordWrap; }
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    QPixmap rendered_;
};
