#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several centred lines when it is wider than the
// button, drawn with the style's own bevel, focus frame, hover and pressed looks.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrappingButton(const QString &caption, QWidget *parent = nullptr);

    // Where the caption is drawn, in the button's coordinates.
    [[nodiscard]] QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
