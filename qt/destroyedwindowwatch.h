#pragma once

#include <QAbstractNativeEventFilter>

// Another X client can destroy one of the program's windows (`xdotool windowclose`; some window
// managers and session tools do it). Qt does not notice, so without this a destroyed main
// window leaves the process running with nothing on screen, and a destroyed report keeps its
// modal loop, and with it the main window's clicks, forever. A destroyed dialog is taken as
// dismissed; any other destroyed top-level window ends the program as if it had been closed.
class DestroyedWindowWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};
