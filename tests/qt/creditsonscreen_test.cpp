#include "creditslabel.h"
#include "mainwindow.h"
#include "qtstring.h"
#include "startup.h"
#include "zedorarava.h"

#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QString name(description::Role role)
{
    return qtString(description::control(role).name);
}

} // namespace

// The window moves its credits label where the scroller says; the scroller's arithmetic has
// tests of its own.
class TestCreditsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadPlacesTheCreditsBelowTheFrame();
    void everyWakeMovesTheCreditsAPixel();
    void nothingWakesWhileNobodyCanSeeTheCredits();
    void creditsAreDrawnOnlyInsideTheFrame();
    void movedPixelsShowWhatDrawingAfreshShows();

private:
    std::unique_ptr<ZedorArava> window;
    QTimer *timer = nullptr;
    CreditsLabel *credits = nullptr;
    QWidget *frame = nullptr;
};

void TestCreditsOnScreen::initTestCase()
{
    installProgramFonts();
}

void TestCreditsOnScreen::init()
{
    // A passing test is a quiet one: any warning Qt prints fails the test that caused it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    window = std::make_unique<ZedorArava>([](std::error_code &) { return "/nonexistent"; });
    timer = window->findChild<QTimer *>(QStringLiteral("tmrScroll"));
    credits = window->findChild<CreditsLabel *>(name(description::Role::Credits));
    frame = window->findChild<QWidget *>(name(description::Role::CreditsFrame));
    QVERIFY(timer && credits && frame);
}

void TestCreditsOnScreen::cleanup()
{
    window.reset();
}

void TestCreditsOnScreen::loadPlacesTheCreditsBelowTheFrame()
{
    // 735 twips: the area inside the border is 45 pixels high, so nothing of the text shows.
    QCOMPARE(credits->top(), 49);
    QCOMPARE(credits->labelGeometry().height(), 121);
    QCOMPARE(credits->rect(), credits->parentWidget()->rect());
    QCOMPARE(credits->height(), 45);
    // A window never shown has nobody to scroll for.
    QVERIFY(!timer->isActive());
}

void TestCreditsOnScreen::everyWakeMovesTheCreditsAPixel()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QList<int> tops{credits->top()};
    QObject::connect(timer, &QTimer::timeout, this, [&tops, this] { tops << credits->top(); });

    QTRY_VERIFY(tops.size() > 20);

    // Ten twips a tick is two thirds of a pixel: the timer sleeps through the ticks that
    // would leave the credits where they are, and wakes for those that move them.
    for (qsizetype wake = 1; wake < tops.size(); ++wake)
        QVERIFY2(tops[wake] < tops[wake - 1], qPrintable(QStringLiteral("wake %1: from %2 to %3")
                                                             .arg(wake)
                                                             .arg(tops[wake - 1])
                                                             .arg(tops[wake])));
    QVERIFY(timer->interval() <= 20);
}

void TestCreditsOnScreen::nothingWakesWhileNobodyCanSeeTheCredits()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(timer->isActive());

    window->hide();
    QVERIFY(!timer->isActive());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(timer->isActive());

    window->showMinimized();
    QTRY_VERIFY(!timer->isActive());
    window->showNormal();
    QTRY_VERIFY(timer->isActive());
}

// Whatever the position of the credits, the window outside the area inside the frame's
// border looks the same, the border included.
void TestCreditsOnScreen::creditsAreDrawnOnlyInsideTheFrame()
{
    timer->stop();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect inside(frame->mapTo(window.get(), QPoint(2, 2)), QSize(141, 45));

    const QImage hidden = window->grab().toImage();
    bool insideChanged = false;
    for (int top : {40, 0, -20, -60, -120}) {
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
    QVERIFY(insideChanged);
}

// A move shifts the pixels already in the window and draws only the rows it uncovers: after
// every step of a whole cycle, one pixel at a time and in leaps, the window holds exactly what
// painting the credits afresh where they stand gives.
void TestCreditsOnScreen::movedPixelsShowWhatDrawingAfreshShows()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Once the window is watched its credits are set going; stopped then, they stay still.
    QTRY_VERIFY(timer->isActive());
    timer->stop();
    QScreen *screen = window->screen();
    const QRect inside(frame->mapTo(window.get(), QPoint(2, 2)), QSize(141, 45));
    QList<int> tops;
    for (int top = credits->top() - 1; top >= -125; --top)
        tops << top;
    tops << 49 << 30 << -2 << 10 << -90;
    for (const int top : std::as_const(tops)) {
        credits->setTop(top);
        QCoreApplication::processEvents();
        const QImage onScreen = screen->grabWindow(window->winId()).toImage().copy(inside);
        const QImage afresh = window->grab(inside).toImage();
        QVERIFY2(onScreen.convertToFormat(afresh.format()) == afresh,
                 qPrintable(QStringLiteral("top %1").arg(top)));
    }
}

QTEST_MAIN(TestCreditsOnScreen)
#include "creditsonscreen_test.moc"
