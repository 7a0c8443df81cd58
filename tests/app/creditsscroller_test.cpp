/*
 * Checks how the credits scroll through their frame: where they start, how far a tick moves them,
 * when they start again and what gets painted. Each test gets a new window from init and reaches
 * its timer, label and frame by object name. Most tests stop the timer and call tick themselves,
 * so the number of steps does not depend on the clock; the last one lets the timer run. Positions
 * are in twips, 15 to a pixel.
 */
#include "startup.h"
#include "zedorarava.h"

#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, so the event is counted but still reaches the widget.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestCreditsScroller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadPlacesTheCreditsBelowTheFrameAndStartsTheTimer();
    void oneCycleTakes256Ticks();
    void ticksFromAGivenTop_data();
    void ticksFromAGivenTop();
    void aTickThatStaysOnTheSamePixelPaintsNothing();
    void creditsAreDrawnOnlyInsideTheFrame();
    void theTimerMovesTheCredits();

private:
    void tick() { window->tmrScroll_Timer(); }

    std::unique_ptr<ZedorArava> window;
    // This pointer and the two below belong to the window: they dangle once cleanup resets it,
    // until init looks them up again.
    QTimer *timer = nullptr;
    CreditsLabel *credits = nullptr;
    QWidget *frame = nullptr;
};

void TestCreditsScroller::initTestCase()
{
    installProgramFonts();
}

void TestCreditsScroller::init()
{
    window = std::make_unique<ZedorArava>([] { return std::filesystem::path("/nonexistent"); });
    timer = window->findChild<QTimer *>(QStringLiteral("tmrScroll"));
    credits = window->findChild<CreditsLabel *>(QStringLiteral("lblMsg"));
    frame = window->findChild<QWidget *>(QStringLiteral("picHolder"));
    // findChild gives null for a name it does not find; a failure here keeps the test function
    // from running.
    QVERIFY(timer && credits && frame);
}

void TestCreditsScroller::cleanup()
{
    window.reset();
}

void TestCreditsScroller::loadPlacesTheCreditsBelowTheFrameAndStartsTheTimer()
{
    // The event loop has not run since init, so the started timer has not moved anything yet. 735
    // twips are 49 pixels, four below the 45 visible ones.
    QCOMPARE(credits->top(), 735.0f);
    QCOMPARE(credits->heightInTwips(), 1815.0f);
    // The area inside the border is 45 pixels high: nothing of the text shows yet.
    QCOMPARE(credits->y(), 49);
    QCOMPARE(credits->parentWidget()->height(), 45);

    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
}

void TestCreditsScroller::oneCycleTakes256Ticks()
{
    timer->stop();
    for (int tickCount = 1; tickCount <= 255; ++tickCount) {
        tick();
        QCOMPARE(credits->top(), 735.0f - 10.0f * float(tickCount));
    }
    // 255 ticks of 10 twips lead from 735 to -1815, which is minus the height of the credits:
    // their last row has just left the top.
    QCOMPARE(credits->top(), -1815.0f);
    QCOMPARE(credits->y(), -121);

    // Tick 256 does not move further up but goes back to the start.
    tick();
    QCOMPARE(credits->top(), 735.0f);
}

void TestCreditsScroller::ticksFromAGivenTop_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<QList<float>>("tops");

    QTest::newRow("wholly above restarts below") << -1815.0f << QList<float>{735.0f, 725.0f};
    QTest::newRow("beyond wholly above restarts") << -2000.0f << QList<float>{735.0f};
    // Passing through zero must neither stop the credits nor send them back to the start.
    QTest::newRow("zero is no resting place") << 0.0f << QList<float>{-10.0f, -20.0f, -30.0f};
    // At -1805 there are still 10 twips to go, so the restart comes one tick later.
    QTest::newRow("just short of leaving") << -1805.0f << QList<float>{-1815.0f, 735.0f};
    QTest::newRow("between pixels") << 3.5f << QList<float>{-6.5f, -16.5f};
}

void TestCreditsScroller::ticksFromAGivenTop()
{
    QFETCH(float, start);
    QFETCH(QList<float>, tops);
    timer->stop();
    credits->setTop(start);

    for (float expected : tops) {
        tick();
        QCOMPARE(credits->top(), expected);
        // The twips keep their fraction and only the pixel is rounded: -6.5 gives pixel 0, -16.5
        // gives pixel -1.
        QCOMPARE(credits->y(), qRound(expected / 15.0f));
    }
}

void TestCreditsScroller::aTickThatStaysOnTheSamePixelPaintsNothing()
{
    timer->stop();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    credits->setTop(-1035.0f); // pixel -69; one tick lowers it to -1045, still pixel -70
    tick();
    // Lets the repaint caused by the first tick happen before counting starts.
    QTest::qWait(20);
    PaintCounter counter;
    credits->installEventFilter(&counter);
    const int pixelBefore = credits->y();

    tick(); // -1055 twips: still pixel -70

    // Paint events arrive through the event loop, so without this wait the count would be zero in
    // any case.
    QTest::qWait(20);
    QCOMPARE(credits->y(), pixelBefore);
    QCOMPARE(counter.paints, 0);
}

// Whatever the position of the credits, the window outside the area inside the frame's
// border looks the same, the border included.
void TestCreditsScroller::creditsAreDrawnOnlyInsideTheFrame()
{
    timer->stop();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The border is 2 pixels wide; mapTo turns the frame's coordinates into the window's, which
    // the grabbed images use.
    const QRect inside(frame->mapTo(window.get(), QPoint(2, 2)), QSize(141, 45));

    credits->setTop(735.0f);
    // At 735 no text shows, so this picture is the reference for all the others.
    const QImage hidden = window->grab().toImage();
    bool insideChanged = false;
    // From pixel 40, where the first rows show, to pixel -120, where one row of 121 is left.
    for (float top : {600.0f, 0.0f, -300.0f, -900.0f, -1800.0f}) {
        credits->setTop(top);
        const QImage shown = window->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool same = shown.pixel(x, y) == hidden.pixel(x, y);
                if (inside.contains(x, y))
                    insideChanged = insideChanged || !same;
                else
                    QVERIFY2(
                        same,
                        qPrintable(QStringLiteral("top %1 drew at %2,%3").arg(top).arg(x).arg(y)));
            }
    }
    // Without this the test would also pass if the credits were never drawn at all.
    QVERIFY(insideChanged);
}

void TestCreditsScroller::theTimerMovesTheCredits()
{
    QTest::qWait(200);
    QVERIFY(credits->top() < 735.0f);
    // The distance covered must be a whole number of 10-twip steps, however many ticks fitted into
    // the wait.
    QCOMPARE(std::fmod(735.0f - credits->top(), 10.0f), 0.0f);
}

QTEST_MAIN(TestCreditsScroller)
#include "creditsscroller_test.moc"
