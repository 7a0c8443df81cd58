// Lets the credits scroll (or, for the anchor, a bare window run an idle 10 ms timer) for a
// while and prints what it cost: processor time, the ticks the timer really reached and the
// peak resident memory.
// usage: scroll_bench window|bare|label SECONDS
// "label" is the bare window with one line of text: what any text at all costs in memory.

#include "benchwindow.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // NOLINT(cppcoreguidelines-pro-type-union-access): glibc's layout
}

} // namespace

int main(int argc, char *argv[])
{
    configurePlatform();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1, QStringLiteral("window"));
    const double seconds = arguments.value(2, QStringLiteral("10")).toDouble();

    const std::unique_ptr<QWidget> window = makeBenchWindow(mode);
    auto *ticking = window->findChild<QTimer *>(QStringLiteral("tmrScroll"));
    if (isAnchor(mode)) {
        // The anchor's idle timer, at the same interval and precision as the credits'.
        ticking = new QTimer(window.get());
        ticking->setTimerType(Qt::PreciseTimer);
        ticking->start(10);
    }
    long ticks = 0;
    QObject::connect(ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    window->show();

    double startedAt = 0;
    long ticksAtStart = 0;
    QElapsedTimer stopwatch;
    // A second to settle (fonts, the first frames) before measuring.
    QTimer::singleShot(1000, [&] {
        startedAt = processorSeconds();
        ticksAtStart = ticks;
        stopwatch.start();
        QTimer::singleShot(int(seconds * 1000), [&] {
            const double wall = double(stopwatch.nsecsElapsed()) / 1e9;
            std::printf("processor %.4f wall %.4f ticks %ld peak_kb %ld\n",
                        processorSeconds() - startedAt, wall, ticks - ticksAtStart,
                        peakResidentKilobytes());
            QCoreApplication::quit();
        });
    });
    return QApplication::exec();
}
