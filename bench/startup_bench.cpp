// Starts either the program's window or a bare window of the same size and quits as soon as
// the first frame has been painted, so that a process timer sees start-up alone.
// usage: startup_bench window|bare|label
// "label" is the bare window with one line of text: what any text at all costs at start-up.

#include "benchwindow.h"
#include "startup.h"

#include <QApplication>
#include <QTimer>

namespace {

class FirstFrame : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit); // after the frame is flushed
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    configurePlatform();
    QApplication app(argc, argv);
    const QString mode = QCoreApplication::arguments().value(1, QStringLiteral("window"));
    const std::unique_ptr<QWidget> window = makeBenchWindow(mode);
    FirstFrame firstFrame;
    window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}
