// Runs a window for a while and prints what it cost, read from /proc/self: processor time
// (schedstat, in nanoseconds), wake-ups (voluntary context switches) and the peak resident
// memory; for the program's window also where its credits stand against the clock.
// usage: scroll_bench window|timer|bare|label SECONDS
//   window  the program's own window, its credits scrolling
//   timer   a bare window of the same size with an idle 10 ms timer, the processor's anchor
//   bare    the bare window with no timer at all, the anchor for wake-ups
//   label   the bare window with one line of text, the least window that draws text
// It prints "window ID" first, so that the caller can unmap it before the measurement starts,
// two seconds in.

#include "benchwindow.h"
#include "creditslabel.h"
#include "creditsscroller.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

struct Counters
{
    long long processorNs = 0;
    long long wakeUps = 0;
};

// Every thread of this process.
Counters counters()
{
    Counters total;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            total.processorNs += schedstat.readAll().split(' ').value(0).toLongLong();
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                total.wakeUps += line.split(':').value(1).trimmed().toLongLong();
        }
    }
    return total;
}

long long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    configurePlatform();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1, QStringLiteral("window"));
    const double seconds = arguments.value(2, QStringLiteral("10")).toDouble();

    const std::unique_ptr<QWidget> window =
        makeBenchWindow(mode == u"timer" ? QStringLiteral("bare") : mode);
    // The window loads, and its credits start, as it is made.
    const auto loaded = std::chrono::steady_clock::now();
    if (mode == u"timer") {
        // The anchor's idle timer, at the same interval and precision as the credits' ticks.
        auto *ticking = new QTimer(window.get());
        ticking->setTimerType(Qt::PreciseTimer);
        ticking->start(10);
    }
    window->show();
    std::printf("window %llu\n", static_cast<unsigned long long>(window->winId()));
    std::fflush(stdout);

    Counters atStart;
    std::chrono::steady_clock::time_point startedAt;
    // Two seconds to settle (fonts, the first frames, the caller's unmapping) first.
    QTimer::singleShot(2000, [&] {
        atStart = counters();
        startedAt = std::chrono::steady_clock::now();
        QTimer::singleShot(int(seconds * 1000), [&] {
            const Counters atEnd = counters();
            const auto now = std::chrono::steady_clock::now();
            const double wall = std::chrono::duration<double>(now - startedAt).count();
            std::printf("processor %.6f wall %.4f wakeups %lld peak_kb %lld",
                        double(atEnd.processorNs - atStart.processorNs) / 1e9, wall,
                        atEnd.wakeUps - atStart.wakeUps, peakResidentKilobytes());
            if (auto *credits = window->findChild<CreditsLabel *>(QStringLiteral("lblMsg"))) {
                // The tick nearest the one due whose top, in pixels, is where the credits are.
                const auto due = (now - loaded) / std::chrono::milliseconds(10);
                long long shown = -1;
                for (long long offset = 0; offset <= 5 && shown < 0; ++offset) {
                    for (const long long tick : {due - offset, due + offset}) {
                        description::CreditsScroller scroller;
                        scroller.start();
                        scroller.advance(static_cast<std::uint64_t>(tick));
                        if (shown < 0 && scroller.topInPixels() == credits->top())
                            shown = tick;
                    }
                }
                std::printf(" ticks_due %lld tick_shown %lld", static_cast<long long>(due), shown);
            }
            std::printf("\n");
            QCoreApplication::quit();
        });
    });
    return QApplication::exec();
}
