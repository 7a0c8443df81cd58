// Starts either the program's window or a bare window of the same size and quits as soon as
// the first frame has been painted, so that a process timer sees start-up alone.
// usage: startup_bench window|bare|label
// "label" is the bare window with one line of text: what any text at all costs at start-up.

#include "startup.h"
#include "zedorarava.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <memory>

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
    std::unique_ptr<QWidget> window;
    if (mode == u"bare" || mode == u"label") {
        window = std::make_unique<QWidget>();
        window->resize(365, 252);
        if (mode == u"label")
            (new QLabel(QStringLiteral("Plimo Sound"), window.get()))->move(10, 10);
    } else {
        installProgramFonts();
        window = std::make_unique<ZedorArava>();
    }
    FirstFrame firstFrame;
    window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}
