#pragma once

#include <QAccessibleWidget>

// The program's window as screen readers know it: a frame, as every top-level window is, with
// its controls in keyboard order rather than in the order they were made in.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window);

    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;

    // Once, before the window is first asked about.
    static void install();

private:
    [[nodiscard]] QList<QAccessibleInterface *> inKeyboardOrder() const;
};
