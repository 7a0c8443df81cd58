/*
 * Drives the program's window with simulated clicks and keys, and checks its layout, texts and
 * colours and the folder renames its buttons make. Each test gets a fresh GameFolder and a window
 * that asks that folder for its path. A switching test lays the folders out from a string, clicks
 * a button and compares the string that state() gives back. A message box holds up the click that
 * opened it, so a MessageBoxCatcher has to be armed before the click. The lookups go by object
 * name, and the controls table supplies both the names and the rectangles expected of them.
 */
#include "gamefolder.h"
#include "startup.h"
#include "zedorarava.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

namespace {

// Folder layouts as name=content pairs, in the notation that lay() takes and state() returns.
// Disabling all sounds leads from normal to silent, enabling only plimo from silent to itemOnly,
// and restoring from itemOnly back to normal.
constexpr std::string_view normal = "sound=full sound1=plimo";
constexpr std::string_view silent = "sound1=plimo sound2=full";
constexpr std::string_view itemOnly = "sound=plimo sound2=full";

// The controls as the layout draws them, in pixels at 15 twips a pixel.
struct Control
{
    // Object name by which control() finds the widget; it is also the tag of the control's data
    // row.
    const char *name = nullptr;
    // Must not be null, since ownedByWindow() builds a string_view from it.
    const char *parent = nullptr;
    // Relative to the direct parent, as QWidget::geometry() is: lblMsg's top of 49 counts from
    // inside picHolder, not from the window's edge.
    QRect geometry;
    // Compared for push buttons only, so the labels leave it empty and have their wording checked
    // in texts().
    const char *caption = nullptr;

    // Picks the controls whose rectangles share the window's coordinates and can therefore be
    // compared with one another.
    [[nodiscard]] bool ownedByWindow() const { return std::string_view(parent) == "ZedorArava"; }
};
// The count has to change with the rows: one row too few would leave a last entry whose name and
// parent are null.
constexpr std::array<Control, 10> controls = {{
    {"picHolder", "ZedorArava", {216, 200, 145, 49}, ""},
    // Inside the border; Form_Load has already put it just below the visible area.
    {"lblMsg", "picHolder", {0, 49, 137, 121}, ""},
    {"Plimoalert", "ZedorArava", {112, 24, 97, 41}, "Alert to desktop when plimo drops"},
    {"Restore", "ZedorArava", {112, 72, 97, 41}, "Restore all"},
    {"Btnexit", "ZedorArava", {280, 152, 57, 25}, "Exit"},
    {"Disablecmd", "ZedorArava", {0, 72, 97, 41}, "Enable only plimo sound"},
    {"Enablecmd", "ZedorArava", {0, 24, 97, 41}, "Disable all sounds"},
    {"Label2", "ZedorArava", {0, 168, 209, 81}, ""},
    {"Image1", "ZedorArava", {240, 0, 111, 126}, ""},
    {"Label1", "ZedorArava", {232, 128, 121, 17}, ""},
}};

// Accepts the next message box once it is up and hands back what it said. As a QObject it
// takes its pending polls with it when a test ends without any box.
class MessageBoxCatcher : public QObject
{
public:
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Stays false until a box has been closed. A test that expects no box must let the event loop
    // run for a while before it reads this.
    bool seen = false;

    // The first poll waits for the event loop, so it runs inside the loop of the box that the next
    // click opens. One call covers one box, because nothing is scheduled again after a box was
    // found.
    void arm() { QTimer::singleShot(0, this, &MessageBoxCatcher::poll); }

private:
    void poll()
    {
        // Any other modal widget, or none at all, gives null here and counts as a box that is not
        // up yet.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, this, &MessageBoxCatcher::poll);
            return;
        }
        seen = true;
        // Copied before accept(), because the code that opened the box is free to destroy it as
        // soon as it closes.
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    }
};

} // namespace

// QtTest runs the private slots in the order declared here, with init() and cleanup() around every
// data row as well as every plain test. A slot ending in _data fills the table for the test of the
// same name.
class TestZedorArava : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIdentity();
    void controlTable_data();
    void controlTable();
    void controlsCreatedInOrderAndLaidOutApart();
    void texts();
    void noTextIsCut_data();
    void noTextIsCut();
    void focusStartsOnDisableAllAndTabsRound();
    void keyOnFocusedButtonAtStartDisablesAllSounds_data();
    void keyOnFocusedButtonAtStartDisablesAllSounds();
    void switchButtonsRunTheirOperation_data();
    void switchButtonsRunTheirOperation();
    void plimoAlertChangesNothing();
    void failureIsReportedAndTheWindowLivesOn();
    void restoreAllThatCannotFinishSaysNothingChanged();
    void resizeMovesNothing();
    void coloursFollowTheTheme();
    // Last: QCoreApplication::exit() leaves every later event loop of this process unable to run.
    void exitEndsTheEventLoop();

private:
    // Searches all descendants of the window, so lblMsg inside picHolder is found too. A missing
    // name or a wrong type ends the whole run through qFatal(), which is why callers use the
    // result unchecked.
    template <typename T = QWidget> T *control(const char *name) const
    {
        auto *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    // Declared before the window, so that it is destroyed after it: the window's callback points
    // to this object.
    std::unique_ptr<GameFolder> game;
    std::unique_ptr<ZedorArava> window;
};

void TestZedorArava::initTestCase()
{
    installProgramFonts();
}

void TestZedorArava::init()
{
    game = std::make_unique<GameFolder>();
    // Captures the plain pointer, not the unique_ptr, so the callback is valid only until
    // cleanup() resets game.
    window = std::make_unique<ZedorArava>([folder = game.get()] { return folder->path(); });
    // Still credits keep every geometry steady; the scroller's own tests drive the ticks.
    window->findChild<QTimer *>(QStringLiteral("tmrScroll"))->stop();
    window->show();
    // The focus and key tests need the active window. When this check fails, QtTest does not run
    // the test function.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestZedorArava::cleanup()
{
    window.reset();
    game.reset();
}

void TestZedorArava::windowIdentity()
{
    QCOMPARE(window->objectName(), QStringLiteral("ZedorArava"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Plimo Sound Beta 0.1"));
    QCOMPARE(window->size(), QSize(365, 252));
    QVERIFY(window->isWindow());
    QVERIFY(!window->windowIcon().isNull());
    // The opening width must lie within the limits with room above it, so that the window can
    // still be widened.
    QVERIFY(window->minimumSize().width() <= 365 && window->maximumSize().width() > 365);
}

void TestZedorArava::controlTable_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    for (const Control &row : controls)
        QTest::newRow(row.name) << row.parent << row.geometry << row.caption;
}

void TestZedorArava::controlTable()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    QWidget *widget = control(QTest::currentDataTag());
    // findChild() looks only below the window and could not return the window itself, hence the
    // separate case.
    QWidget *parentWidget =
        parent == QLatin1String("ZedorArava") ? window.get() : control(qPrintable(parent));
    QVERIFY(parentWidget->isAncestorOf(widget));
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(!widget->accessibleName().isEmpty());
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        // An ampersand in a caption would make Qt give the button a shortcut, which this would
        // reveal.
        QVERIFY(button->shortcut().isEmpty());
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(button->isEnabled());
    }
}

void TestZedorArava::controlsCreatedInOrderAndLaidOutApart()
{
    // children() keeps the order of creation as long as no widget is raised or lowered. Names
    // beginning with qt_ are left out as Qt's own.
    QStringList created;
    for (QObject *child : window->children())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
            created << child->objectName();
    // lblMsg is absent because it belongs to picHolder.
    QCOMPARE(created, (QStringList{"tmrScroll", "picHolder", "Plimoalert", "Restore", "Btnexit",
                                   "Disablecmd", "Enablecmd", "Label2", "Image1", "Label1"}));

    // Checks each pair of the window's own controls. Label2 ends at x 208 and picHolder starts at
    // x 216, so the two stay apart although both cover y 200 to 248.
    for (const Control &one : controls) {
        if (!one.ownedByWindow())
            continue;
        QVERIFY2(window->rect().contains(control(one.name)->geometry()), one.name);
        for (const Control &other : controls)
            if (&one != &other && other.ownedByWindow())
                QVERIFY2(!control(one.name)->geometry().intersects(control(other.name)->geometry()),
                         qPrintable(QStringLiteral("%1 overlaps %2").arg(one.name, other.name)));
    }
}

void TestZedorArava::texts()
{
    QCOMPARE(control<QLabel>("Label2")->text(),
             QStringLiteral("Firstly Disable all sounds, then enable plimo sounds to hear only the "
                            "sound of plimos, to restore all sounds click on restore. Remember "
                            "this is only testing one of the features. Plimo alert and more "
                            "added soon. author@example.org to contact me =)"));
    QVERIFY(control<QLabel>("Label1")->text().startsWith(QStringLiteral("Created By ")));

    // Runs of spaces, not line breaks, put each part of the credits on a line of its own.
    static const QRegularExpression credits(
        QStringLiteral("^ {14}-Credits- {19}\\S[^ ]*( [^ ]+)* \\( mad respect\\) for beta testing"
                       " {34}\\S[^ ]*( [^ ]+)* and [^ ]+( [^ ]+)* for the support"
                       " {24}and to [^ ]+( [^ ]+)* \\(beta testing\\)"
                       " {6}\\.\\.\\. don't forget many more functions to be added soon =\\)$"));
    // The expression is anchored at both ends and counts the runs of spaces exactly, but accepts
    // any names whose words are separated by single spaces.
    const QString text = control<CreditsLabel>("lblMsg")->text();
    QVERIFY2(credits.match(text).hasMatch(), qPrintable(text));

    const QImage picture = control<QLabel>("Image1")->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(111, 126));
    QCOMPARE(picture.depth(), 32); // Qt holds a 24-bit bitmap as RGB32
    QVERIFY(!control("Image1")->accessibleDescription().isEmpty());
}

void TestZedorArava::noTextIsCut_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Plimoalert", "Restore", "Btnexit", "Disablecmd", "Enablecmd",
                             "Label2", "Label1", "lblMsg"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestZedorArava::noTextIsCut()
{
    QFETCH(QString, name);
    QWidget *widget = control(qPrintable(name));
    QRect area;
    QString text;
    int flags = Qt::TextWordWrap;
    if (auto *button = qobject_cast<WrappingButton *>(widget)) {
        area = button->captionRect();
        text = button->text();
        flags |= Qt::AlignCenter;
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        area = label->contentsRect();
        text = label->text();
        flags |= int(label->alignment());
    } else {
        auto *credits = qobject_cast<CreditsLabel *>(widget);
        area = credits->rect();
        text = credits->text();
        // Replaces the word wrap flag instead of adding to it, because the credits label states
        // its full set of flags itself.
        flags = credits->textFlags();
    }

    // The result can reach beyond the area it was given. A centred caption 45 pixels high in an
    // area of 41 would start 2 pixels above it and fail the check below.
    const QRect needed = widget->fontMetrics().boundingRect(area, flags, text);

    QVERIFY2(area.contains(needed), qPrintable(QStringLiteral("needs %1x%2 at (%3,%4) in %5x%6")
                                                   .arg(needed.width())
                                                   .arg(needed.height())
                                                   .arg(needed.x())
                                                   .arg(needed.y())
                                                   .arg(area.width())
                                                   .arg(area.height())));
}

void TestZedorArava::focusStartsOnDisableAllAndTabsRound()
{
    QCOMPARE(QApplication::focusWidget(), control("Enablecmd"));

    // Six presses for six stops, so the last name is the starting one again. Each press goes to
    // whichever widget has the focus by then.
    for (const char *next :
         {"Disablecmd", "Btnexit", "Restore", "Plimoalert", "picHolder", "Enablecmd"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void TestZedorArava::keyOnFocusedButtonAtStartDisablesAllSounds_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

void TestZedorArava::keyOnFocusedButtonAtStartDisablesAllSounds()
{
    QFETCH(int, key);
    // Laid out after the window was built, so the operation has to go by what is on the disk when
    // the key is pressed.
    game->lay(normal);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(game->state(), silent);
}

void TestZedorArava::switchButtonsRunTheirOperation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The views are passed on through data(), which works because each covers a whole string
    // literal and so ends at its null. Each row starts from the layout the row before it ended
    // with.
    QTest::newRow("Disable all sounds") << "Enablecmd" << QString(normal.data()) << silent.data();
    QTest::newRow("Enable only plimo sound") << "Disablecmd" << silent.data() << itemOnly.data();
    QTest::newRow("Restore all") << "Restore" << itemOnly.data() << normal.data();
}

void TestZedorArava::switchButtonsRunTheirOperation()
{
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    game->lay(before.toStdString());
    MessageBoxCatcher catcher;
    catcher.arm();

    QTest::mouseClick(control(qPrintable(button)), Qt::LeftButton);
    // Leaves time for several of the catcher's 10 ms polls, so that a box opened a little after
    // the click is noticed as well.
    QTest::qWait(50);

    QCOMPARE(QString::fromStdString(game->state()), after);
    QVERIFY2(!catcher.seen, qPrintable(catcher.text));
}

void TestZedorArava::plimoAlertChangesNothing()
{
    game->lay(normal);
    // One line for each widget, so that a failed comparison points to the entry that changed.
    auto snapshot = [this] {
        QStringList controls;
        for (QWidget *widget : window->findChildren<QWidget *>())
            controls << QStringLiteral("%1 %2,%3 %4x%5 %6")
                            .arg(widget->objectName())
                            .arg(widget->x())
                            .arg(widget->y())
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(widget->isVisible());
        return controls;
    };
    const QStringList controlsBefore = snapshot();
    MessageBoxCatcher catcher;
    catcher.arm();

    QTest::mouseClick(control("Plimoalert"), Qt::LeftButton);
    QTest::qWait(50);

    QCOMPARE(game->state(), normal);
    QCOMPARE(snapshot(), controlsBefore);
    QVERIFY(!catcher.seen);
}

void TestZedorArava::failureIsReportedAndTheWindowLivesOn()
{
    // The silent layout has no sound left to rename and its sound2 is already taken, so disabling
    // once more has to fail.
    game->lay(silent);
    MessageBoxCatcher catcher;
    catcher.arm();

    QTest::mouseClick(control("Enablecmd"), Qt::LeftButton);

    // Needs no wait: the click returns only after the catcher has closed the box.
    QVERIFY(catcher.seen);
    QCOMPARE(catcher.title, QStringLiteral("Plimo Sound Beta 0.1"));
    QCOMPARE(catcher.icon, QMessageBox::Critical);
    QVERIFY2(catcher.text.contains(
                 QStringLiteral("The folder \"sound\" could not be renamed to \"sound2\"")),
             qPrintable(catcher.text));
    QVERIFY(catcher.text.contains(QStringLiteral("Nothing was changed.")));
    QCOMPARE(game->state(), silent);

    QVERIFY(window->isVisible());
    // A switch that works from the same layout shows that the failure left both the window and the
    // folders usable.
    QTest::mouseClick(control("Disablecmd"), Qt::LeftButton);
    QCOMPARE(game->state(), itemOnly);
}

void TestZedorArava::restoreAllThatCannotFinishSaysNothingChanged()
{
    // Here sound could move to sound1, but there is no sound2 to take its place. The click must
    // therefore leave sound where it was.
    game->lay("sound=full");
    MessageBoxCatcher catcher;
    catcher.arm();

    QTest::mouseClick(control("Restore"), Qt::LeftButton);

    QVERIFY(catcher.seen);
    QVERIFY2(catcher.text.contains(QStringLiteral("so nothing was changed")),
             qPrintable(catcher.text));
    QCOMPARE(game->state(), "sound=full");
}

void TestZedorArava::resizeMovesNothing()
{
    window->resize(600, 450);
    QTest::qWait(20);

    for (const Control &one : controls)
        QCOMPARE(control(one.name)->geometry(), one.geometry);
    const QImage grabbed = window->grab().toImage();
    // The point lies outside the opening size of 365 by 252, in the area that the resize added.
    QCOMPARE(grabbed.pixel(500, 400), window->palette().color(QPalette::Dark).rgb());
}

void TestZedorArava::coloursFollowTheTheme()
{
    // Palettes belong to the application and would outlive this test's window, so both are kept to
    // be put back.
    const QPalette original = QApplication::palette();
    const QPalette originalMenu = QApplication::palette("QMenu");
    QPalette theme = original;
    theme.setColor(QPalette::Dark, QColor(10, 80, 20));
    theme.setColor(QPalette::Button, QColor(200, 190, 20));
    QPalette menuTheme = theme;
    menuTheme.setColor(QPalette::Window, QColor(150, 30, 160));
    // As a new theme does: setting the application's palette drops those of classes.
    QApplication::setPalette(theme);
    QApplication::setPalette(menuTheme, "QMenu");
    QTest::qWait(20);

    // The picture is taken under the new theme and the palettes go back before any comparison,
    // because a failed QCOMPARE returns at once and would leave the theme to later tests.
    const QImage grabbed = window->grab().toImage();
    QApplication::setPalette(original);
    QApplication::setPalette(originalMenu, "QMenu");

    QCOMPARE(grabbed.pixel(364, 251), qRgb(10, 80, 20));   // the window, bottom right
    // Label2 starts at 0,168 and measures 209 by 81, so its last pixel is 208,248. Label1 starts
    // at 232,128 and is 17 high, which puts its bottom row at 144.
    QCOMPARE(grabbed.pixel(208, 248), qRgb(200, 190, 20)); // Label2, bottom right
    QCOMPARE(grabbed.pixel(218, 202), qRgb(200, 190, 20)); // inside picHolder
    QCOMPARE(grabbed.pixel(233, 144), qRgb(150, 30, 160)); // Label1, bottom left
}

void TestZedorArava::exitEndsTheEventLoop()
{
    QEventLoop loop;
    // Queued so that the click comes while the loop is running; an exit requested before exec()
    // would not end it.
    QTimer::singleShot(0, [this] { QTest::mouseClick(control("Btnexit"), Qt::LeftButton); });
    // A button that does nothing gives 99 after five seconds instead of a test that hangs.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });

    QCOMPARE(loop.exec(), 0);
}

// Supplies a main() that creates the QApplication first. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestZedorArava)
#include "zedorarava_test.moc"
