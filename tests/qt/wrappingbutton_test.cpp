/*
 * Sends key events to a WrappingButton and draws it into an image, to check which keys click it
 * and where its caption lands. The buttons are never shown: events are delivered to them directly
 * and grab() renders them without a window on screen. Every test builds its own button, so nothing
 * carries over from one to the next.
 */
#include "startup.h"
#include "wrappingbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestWrappingButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keys_data();
    void keys();
    void heldReturnClicksOnce();
    void longCaptionWrapsInsideTheButton();
};

void TestWrappingButton::initTestCase()
{
    installProgramFonts();
}

void TestWrappingButton::init()
{
    // A passing test is a quiet one: any warning Qt prints fails the test that caused it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
}

void TestWrappingButton::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // Enter on the keypad arrives with a modifier of its own, which must not block the click as
    // Control does in the next row.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("a letter") << int(Qt::Key_D) << Qt::KeyboardModifiers() << 0;
}

void TestWrappingButton::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    WrappingButton button(QStringLiteral("Disable all sounds"));
    QSignalSpy clicked(&button, &QPushButton::clicked);

    QTest::keyClick(&button, Qt::Key(key), modifiers);

    QCOMPARE(clicked.count(), clicks);
}

void TestWrappingButton::heldReturnClicksOnce()
{
    WrappingButton button(QStringLiteral("Restore all"));
    QSignalSpy clicked(&button, &QPushButton::clicked);

    // One real press and then three repeats, as a held key sends them. Were repeats to click, the
    // count would be more than 1.
    for (bool autoRepeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&button, &press);
    }
    // Sent as well, so that a second click made on release would be counted.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&button, &release);

    QCOMPARE(clicked.count(), 1);
}

// The caption is inked on several lines, centred in the button.
void TestWrappingButton::longCaptionWrapsInsideTheButton()
{
    WrappingButton button(QStringLiteral("Alert to desktop when plimo drops"));
    button.resize(97, 41);
    const QImage image = button.grab().toImage();
    const QRect area = button.captionRect();
    // Clear of the bevel, whose dark edges are not ink.
    const QRect inside = button.rect().adjusted(3, 3, -3, -3);

    // Uniting one-pixel rectangles grows this into the bounding box of all dark pixels; it stays
    // empty when there are none.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 110 && inside.contains(x, y))
                ink |= QRect(x, y, 1, 1);

    QVERIFY(!ink.isEmpty());
    // Ink taller than one line of the font can only come from a wrapped caption.
    QVERIFY2(ink.height() > button.fontMetrics().height(),
             qPrintable(QStringLiteral("ink is %1 px high").arg(ink.height())));
    QVERIFY2(qAbs(ink.center().x() - area.center().x()) <= 2, "caption not centred across");
    QVERIFY2(qAbs(ink.center().y() - area.center().y()) <= 3, "caption not centred down");
}

QTEST_MAIN(TestWrappingButton)
#include "wrappingbutton_test.moc"
