/*
 * Works the program's window as a player would, with real clicks and keys, and checks the folders
 * on disk, the reports shown and what the window looks like. Before each test a new game folder is
 * made and a window that is told to look in it; a test lays out the sound folders, presses a
 * control and reads back the folder's state. Dialogs brought up on the way are recorded and closed
 * by an event filter on the application, and a test that expects one must collect it, since
 * whatever is left over fails the test when it is cleaned up. Expected places, names and texts
 * come from the same description the window is built from. Palette, font, report language,
 * environment and URL handlers belong to the whole process, so a test that changes them puts them
 * back for the next one.
 */
#include "catalogs.h"
#include "creditslabel.h"
#include "creditsscroller.h"
#include "failuredialog.h"
#include "gamefolder.h"
#include "language.h"
#include "mainwindow.h"
#include "qtstring.h"
#include "startup.h"
#include "statewords.h"
#include "texts.h"
#include "translation.h"
#include "wrappingbutton.h"
#include "zedorarava.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// Some tests hand data() of these to QString, which reads on to a terminating zero, so each must
// view a whole string literal and never a part of one.
constexpr std::string_view normal = GameFolder::normal;
constexpr std::string_view silent = GameFolder::silent;
constexpr std::string_view plimoOnly = GameFolder::plimoOnly;

using description::Role;

// Where the window must put a control, in pixels at 15 twips a pixel: the credits stand where
// the load puts them, just below their frame.
QRect expectedGeometry(const description::Control &row)
{
    const twips::Rect drawn = twips::toPixels(row.rect);
    // A scroller just made has not ticked yet, so its position is the one at load; the top in the
    // credits' own row is not used.
    const int top = row.kind == description::Kind::ScrollingLabel
                        ? description::CreditsScroller().topInPixels()
                        : drawn.top;
    return {drawn.left, top, drawn.width, drawn.height};
}

// Where a control stands: for the credits, the label inside the area they move through.
QRect placed(const QWidget *widget)
{
    // The widget of the credits fills the area it is seen through and stays put while the text
    // moves, so its geometry() would tell nothing about where the text stands.
    if (const auto *credits = qobject_cast<const CreditsLabel *>(widget))
        return credits->labelGeometry();
    return widget->geometry();
}

// Finds a control by the object name its row gives it. A missing one ends the whole run through
// qFatal, so callers use the result without a null check. The window is a parameter because some
// tests make one of their own beside the member.
QWidget *controlIn(const QWidget *window, Role role)
{
    auto *found = window->findChild<QWidget *>(qtString(description::control(role).name));
    if (!found)
        qFatal("no control for the role %d", int(role));
    return found;
}

// Closes every report and message box as soon as it is shown and keeps what it said, so that
// a box no test expected fails that test at once instead of waiting for a click that never
// comes. A test can act on the next one while it is shown.
class ReportCatcher : public QObject
{
public:
    // What one dialog said, copied while it was shown, so it outlives the dialog. The flag tells
    // the program's own failure report from a plain message box.
    struct Report
    {
        QString title;
        QString text;
        bool isFailureReport = false;
    };

    // A filter on the application object sees the events of every widget, also of dialogs made
    // later, which no test could reach beforehand. The application must exist by now.
    ReportCatcher() { qApp->installEventFilter(this); }

    // The reports shown since the last call.
    QList<Report> take() { return std::exchange(reports_, {}); }
    // Serves one dialog only: the next one shown, of whatever kind. What the function captures by
    // reference must live until then, and a second call before that replaces the first.
    void whileNextIsShown(std::function<void(QDialog *)> act) { act_ = std::move(act); }

protected:
    // Works in two steps. The words are recorded while the Show event is on its way to the dialog;
    // the test's function and the closing wait for the next turn of the event loop, when the
    // dialog is up and can take clicks and keys.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        // A dialog that is neither of the two kinds below is not recorded, but it is still handed
        // to the waiting function and closed, so it cannot hold up the run.
        if (dialog && event->type() == QEvent::Show) {
            if (auto *report = qobject_cast<FailureDialog *>(dialog)) {
                // Summary first and details last, with an empty line between: tests that look at
                // the start of the text read the summary, those that look at its end read the
                // details.
                reports_.append({report->windowTitle(),
                                 labelText(report, "summary") + QStringLiteral("\n\n") +
                                     labelText(report, "details"),
                                 true});
            } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                reports_.append({box->windowTitle(), box->text(), false});
            }
            // With the dialog as its context, the call is dropped if the dialog is destroyed
            // before the timer fires, so the captured pointer is not used after that.
            QTimer::singleShot(0, dialog, [this, dialog] {
                // Emptied before it is called: when the function's own click opens a second
                // dialog, that one finds nothing to run and is simply recorded and closed, instead
                // of starting the same function again.
                if (auto act = std::exchange(act_, {}))
                    act(dialog);
                // The function may have closed the dialog already, as a test pressing Return does.
                if (dialog->isVisible())
                    dialog->accept();
            });
        }
        // The event is let through, so the dialog is really shown and laid out; swallowing it here
        // would leave the tests nothing to click or measure.
        return QObject::eventFilter(watched, event);
    }

private:
    // A missing label gives an empty text rather than a crash, and the test then fails on the
    // phrase it looks for.
    static QString labelText(QDialog *dialog, const char *name)
    {
        auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

    QList<Report> reports_;
    // Empty when no test is waiting for a dialog.
    std::function<void(QDialog *)> act_;
};

// Takes the URLs that would go to the desktop's file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this by the name "open" given to setUrlHandler, so it must stay a
    // slot of that name taking one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// A system whose descriptions hold the inserts of a format string, as Windows' texts do.
class InsertsCategory : public std::error_category
{
public:
    [[nodiscard]] const char *name() const noexcept override { return "inserts"; }
    // The text is the same for every error number. A report that put it in first and then filled
    // in further arguments would replace its %1 and %2, and the test comparing the whole sentence
    // would see it.
    [[nodiscard]] std::string message(int) const override { return "The file %1 is used by %2"; }
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the one named without it. init() and cleanup() go round every row, not just every
// function, so no row sees the folders or the window another has changed.
class TestZedorArava : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIdentity();
    void screenReadersReadTheControlsInKeyboardOrder();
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
    void failureIsReportedAndTheWindowLivesOn_data();
    void failureIsReportedAndTheWindowLivesOn();
    void noFolderIsRenamedWhenTheProgramsFolderIsUnknown();
    void tooDeepAFolderIsSaidToBeTooDeep();
    void reportOpensTheGameFolderAndReturnDismissesIt();
    void reportOpensAFolderWhoseNameIsNotUtf8();
    void reportInThePlayersLanguage();
    void reportInEveryLanguage_data();
    void reportInEveryLanguage();
    void reportSaysWhereTheGameFolderIsWhenNothingOpensIt();
    void resizeMovesNothing();
    void coloursFollowTheTheme();
    // Last: QCoreApplication::exit() leaves every later event loop of this process unable to run.
    void exitEndsTheEventLoop();

private:
    // The control of the member window, as the widget class the test needs. A wrong class ends the
    // run like a missing control, so the result is never null. For a window made inside a test,
    // use controlIn().
    template <typename T = QWidget> [[nodiscard]] T *control(Role role) const
    {
        auto *found = qobject_cast<T *>(controlIn(window.get(), role));
        if (!found)
            qFatal("the control for the role %d is not of the kind asked for", int(role));
        return found;
    }

    // Lives as long as the test object, so dialogs are caught in every test, also those of windows
    // a test makes itself.
    ReportCatcher catcher;
    std::unique_ptr<GameFolder> game;
    // Made with a query that comes from the game folder, hence declared after it and destroyed
    // before it.
    std::unique_ptr<ZedorArava> window;
};

void TestZedorArava::initTestCase()
{
    // Once, ahead of the first window: the text tests need every letter to be found in the
    // control's own font.
    installProgramFonts();
}

void TestZedorArava::init()
{
    // A passing test is a quiet one: any warning Qt prints fails the test that caused it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    // The folder comes first, as the window is given the folder's query to find out where it is.
    game = std::make_unique<GameFolder>();
    window = std::make_unique<ZedorArava>(game->query());
    window->show();
    // Active, not merely exposed: QApplication::focusWidget() is null until the window has the
    // focus, and the keyboard tests send their keys to it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Still credits, back where the load put them, keep every geometry steady; the
    // scroller's own tests watch them move.
    window->findChild<QTimer *>(QStringLiteral("tmrScroll"))->stop();
    // The timer may have run while the window was awaited and moved the label up already. It is
    // stopped first, so that no tick can follow this placing.
    control<CreditsLabel>(Role::Credits)
        ->setTop(expectedGeometry(description::control(Role::Credits)).top());
}

void TestZedorArava::cleanup()
{
    // The window goes before the folder it looks in.
    window.reset();
    game.reset();
    // Taking the list also empties it, so a stray report fails the test that caused it and not the
    // following ones too. value(0) gives an empty report where there is none.
    const QList<ReportCatcher::Report> unexpected = catcher.take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("a message box no one expected: ") +
                                              unexpected.value(0).text));
}

void TestZedorArava::windowIdentity()
{
    QCOMPARE(window->objectName(), qtString(description::windowName));
    QCOMPARE(window->windowTitle(), qtString(description::caption));
    const QSize client(twips::toPixels(description::clientSize.width),
                       twips::toPixels(description::clientSize.height));
    QCOMPARE(window->size(), client);
    // The plimo, at the sizes desktops ask for, each an image of its own.
    QList<int> iconSizes;
    // Each size must be square, so one number stands for it; they are sorted below because their
    // order does not matter here.
    for (const QSize size : window->windowIcon().availableSizes()) {
        QCOMPARE(size.width(), size.height());
        iconSizes << size.width();
    }
    std::ranges::sort(iconSizes);
    QCOMPARE(iconSizes, (QList<int>{16, 24, 32, 48, 64}));
    // The window must be free to grow beyond its starting width, which resizeMovesNothing() relies
    // on.
    QVERIFY(window->minimumSize().width() <= client.width() &&
            window->maximumSize().width() > client.width());
}

// Made in the table's order, read in the keyboard's: the window is a frame to a screen reader,
// whose children are the window's own controls, each once, as the description orders them.
void TestZedorArava::screenReadersReadTheControlsInKeyboardOrder()
{
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), qtString(description::caption));

    QList<QObject *> read;
    for (int index = 0; index < frame->childCount(); ++index) {
        QAccessibleInterface *child = frame->child(index);
        QVERIFY(child != nullptr);
        // The tree has to agree with itself in both directions, from index to child and back, and
        // from child to parent, since a reader may walk it either way.
        QCOMPARE(frame->indexOfChild(child), index);
        QCOMPARE(child->parent(), frame);
        read << child->object();
    }
    QList<QObject *> expected;
    // Compared as lists of objects, so a control missing, listed twice or out of place fails, as
    // does a child that is no control at all.
    for (const Role role : description::keyboardOrder())
        expected << control(role);
    QCOMPARE(read, expected);
}

void TestZedorArava::controlTable_data()
{
    // Roles travel through the data tables as int and are cast back in the test.
    QTest::addColumn<int>("role");
    for (const description::Control &row : description::controls())
        QTest::newRow(row.name.data()) << int(row.role);
}

// Each control made from its row: its parent, place, name for screen readers and caption.
void TestZedorArava::controlTable()
{
    QFETCH(int, role);
    const description::Control &row = description::control(Role(role));

    QWidget *widget = control(row.role);
    // A row without a parent belongs to the window. The check asks for an ancestor rather than the
    // direct parent, so another widget may lie between a frame and the control in it.
    QWidget *parentWidget = row.parent ? control(*row.parent) : window.get();
    QVERIFY(parentWidget->isAncestorOf(widget));
    QCOMPARE(placed(widget), expectedGeometry(row));
    QVERIFY(!widget->accessibleName().isEmpty());
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), qtString(row.text));
        QCOMPARE(button->accessibleName(), qtString(row.text));
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(button->isEnabled());
    }
}

void TestZedorArava::controlsCreatedInOrderAndLaidOutApart()
{
    QStringList created;
    // children() lists objects in the order they were made. Unnamed ones and those whose names
    // start with "qt_" are left out, as they are not from the table.
    for (QObject *child : window->children())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
            created << child->objectName();
    // The timer is expected before all the controls, although it has no row in the table.
    QStringList expected{qtString(description::timerName)};
    // Rows with a parent are skipped here and below: they are children of another control, and
    // their geometry is counted from that control, not from the window.
    for (const description::Control &row : description::controls())
        if (!row.parent)
            expected << qtString(row.name);
    QCOMPARE(created, expected);

    for (const description::Control &one : description::controls()) {
        if (one.parent)
            continue;
        QVERIFY2(window->rect().contains(control(one.role)->geometry()), one.name.data());
        // Controls may touch without overlapping: one at left 0 and 100 wide covers columns 0 to
        // 99, so a neighbour at left 100 does not intersect it.
        for (const description::Control &other : description::controls())
            if (&one != &other && !other.parent)
                QVERIFY2(!control(one.role)->geometry().intersects(control(other.role)->geometry()),
                         qPrintable(qtString(one.name) + QStringLiteral(" overlaps ") +
                                    qtString(other.name)));
    }
}

// The labels show the window's texts byte for byte, the credits included.
void TestZedorArava::texts()
{
    QCOMPARE(control<QLabel>(Role::Instructions)->text(),
             qtString(description::texts::instructions()));
    QCOMPARE(control<QLabel>(Role::CreditLine)->text(), qtString(description::texts::creditLine()));
    QCOMPARE(control<CreditsLabel>(Role::Credits)->text(), qtString(description::texts::credits()));
    QCOMPARE(control<QLabel>(Role::Instructions)->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(control<QLabel>(Role::CreditLine)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(control<QLabel>(Role::CreditLine)->font().pointSizeF(),
             double(description::fontOf(description::control(Role::CreditLine)).points));
    QCOMPARE(control<QLabel>(Role::Instructions)->font().pointSizeF(),
             double(description::defaultFont().points));

    const QImage picture = control<QLabel>(Role::Picture)->pixmap().toImage();
    // A width of 111 pixels is a telling one: at 3 bytes each a row takes 333 bytes, which a BMP
    // file pads to 336. A reader that forgot the 3 bytes would slant the picture, and the
    // comparison with Qt's reader below would fail.
    QCOMPARE(picture.size(), QSize(111, 126));
    QCOMPARE(picture.depth(), 32); // Qt holds a 24-bit bitmap as RGB32
    // Read by hand, it is the bitmap as Qt's own image reader reads it.
    QCOMPARE(picture, QImage(QStringLiteral(":/plimo.bmp")).convertToFormat(picture.format()));
    QVERIFY(!control(Role::Picture)->accessibleDescription().isEmpty());
}

// When a desktop's platform theme sets the application's font: qt6ct sets it once the
// application runs, after the window is made; a theme of Qt's own, before.
enum class ThemeFont { None, BeforeTheWindow, AfterTheWindow };

void TestZedorArava::noTextIsCut_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<ThemeFont>("themeFont");
    const std::array<std::pair<ThemeFont, const char *>, 3> themes{{
        {ThemeFont::None, ""},
        {ThemeFont::BeforeTheWindow, ", a theme's font set before the window is made"},
        {ThemeFont::AfterTheWindow, ", a theme's font set after the window is made"},
    }};
    // Each control with a text is tried three times, once per theme; those without one, such as
    // the picture, have nothing to cut. The first theme adds nothing to the row's name.
    for (const auto &[theme, said] : themes)
        for (const description::Control &row : description::controls())
            if (!row.text.empty())
                QTest::addRow("%s%s", row.name.data(), said) << int(row.role) << theme;
}

// Each text fits its control in the font it was measured with, whatever font the application
// has: a bigger one of another face and style, as a theme gives, changes none of the window's.
void TestZedorArava::noTextIsCut()
{
    QFETCH(int, role);
    QFETCH(ThemeFont, themeFont);
    const QFont programFont = QApplication::font();
    // The checks below leave the function when they fail, so the font is put back by a guard and
    // not by a last line.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(programFont); });
    // Differs from the program's font in several ways at once, so that any property leaking into a
    // control shows in the comparison of fonts or in the room the text needs.
    QFont themes(QStringLiteral("DejaVu Sans"), 10);
    themes.setStyleName(QStringLiteral("Book"));
    themes.setLetterSpacing(QFont::PercentageSpacing, 110);
    if (themeFont == ThemeFont::BeforeTheWindow) {
        QApplication::setFont(themes);
        // The window from init() was made under the old font, so this case needs a new one, which
        // takes its place.
        window = std::make_unique<ZedorArava>(game->query());
        window->findChild<QTimer *>(QStringLiteral("tmrScroll"))->stop();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    } else if (themeFont == ThemeFont::AfterTheWindow) {
        // The window already shown is kept here: what is tested is that the change does not reach
        // its controls.
        QApplication::setFont(themes);
    }
    QWidget *widget = control(Role(role));
    QCOMPARE(widget->font(), windowFontFor(description::fontOf(description::control(Role(role)))));
    // Each kind of control has its own area for text and its own flags. They must be those it
    // paints with, or the measurement says nothing about what is seen. A new kind of control with
    // a text needs a branch here.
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
        // The whole label, not the widget: the part seen at one time is only 45 pixels high and
        // the label 121, and scrolling brings all of it into view. Only the size counts, so it is
        // laid at the origin.
        area = QRect(QPoint(), credits->labelGeometry().size());
        text = credits->text();
        flags = credits->textFlags();
    }

    // No other face stands in for a letter the window's face lacks: each must be its own.
    for (const char32_t letter : text.toUcs4())
        if (!QChar::isSpace(letter))
            QVERIFY2(widget->fontMetrics().inFontUcs4(letter),
                     qPrintable(QStringLiteral("U+%1 is not in %2")
                                    .arg(uint(letter), 4, 16, QLatin1Char('0'))
                                    .arg(QFontInfo(widget->font()).family())));

    // Lines are broken at the area's width, but nothing is clipped: a text too long comes back as
    // a rectangle taller than the area, and one word too wide as a wider one.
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
    const std::vector<Role> chain = description::tabChain();
    QCOMPARE(chain.front(), Role::DisableAllButton);
    QCOMPARE(QApplication::focusWidget(), control(chain.front()));

    // One step more than there are links after the first, to see the focus come back: in a chain
    // of four, next runs from 1 to 4, and 4 % 4 is 0, the button it started from.
    for (std::size_t next = 1; next <= chain.size(); ++next) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(chain.at(next % chain.size())));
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
    game->lay(normal);

    // Goes to whatever has the focus, with no click before it: the test fails if the window starts
    // with the focus on any other button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(game->state(), silent);
}

void TestZedorArava::switchButtonsRunTheirOperation_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The three rows follow one another round the cycle, normal to silent to plimo only and back
    // to normal, but each starts from a layout of its own and can be run alone.
    QTest::newRow("Disable all sounds")
        << int(Role::DisableAllButton) << QString(normal.data()) << silent.data();
    QTest::newRow("Enable only plimo sound")
        << int(Role::EnableOnlyPlimoButton) << QString(silent.data()) << plimoOnly.data();
    QTest::newRow("Restore all") << int(Role::RestoreAllButton) << QString(plimoOnly.data())
                                 << normal.data();
}

void TestZedorArava::switchButtonsRunTheirOperation()
{
    QFETCH(int, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    game->lay(before.toStdString());

    QTest::mouseClick(control(Role(button)), Qt::LeftButton);

    QCOMPARE(QString::fromStdString(game->state()), after);
}

void TestZedorArava::plimoAlertChangesNothing()
{
    game->lay(normal);
    // One line per widget of the window: name, place, size and whether it is visible, so a
    // difference shows which one changed.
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

    QTest::mouseClick(control(Role::AlertButton), Qt::LeftButton);
    // Lets calls the click may have queued run before the second look. A message box would be
    // caught as well, and reported by cleanup().
    QCoreApplication::processEvents();

    QCOMPARE(game->state(), normal);
    QCOMPARE(snapshot(), controlsBefore);
}

void TestZedorArava::failureIsReportedAndTheWindowLivesOn_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("button");
    // Every phrase must occur in the report; the wording between them is left open.
    QTest::addColumn<QStringList>("phrases");
    // The click that then works, and where it leaves the folders; none where -1.
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("afterNext");

    // In the silent layout there is no "sound" left to rename to "sound2".
    QTest::newRow("disable all twice")
        << QString(silent.data()) << int(Role::DisableAllButton)
        << QStringList{"All sounds are off: ", "All sounds are off already",
                       R"(Renaming the folder "sound" to "sound2" failed: )"}
        << int(Role::EnableOnlyPlimoButton) << QString(plimoOnly.data());
    // The first step renames "sound" to "sound1", the second finds no "sound2", and the first is
    // put back. So the folder must read "sound=full" again, and "Disable all sounds" then works on
    // it.
    QTest::newRow("restore all that cannot finish")
        << "sound=full" << int(Role::RestoreAllButton)
        << QStringList{"Nothing was changed. ",
                       R"(There is no folder "sound2" to bring back into "sound": there is )"
                       R"(nothing )",
                       R"(Renaming the folder "sound2" to "sound" failed: )"}
        << int(Role::DisableAllButton) << "sound2=full";
    QTest::newRow("a file is never renamed to sound")
        << "sound1=file sound2=full" << int(Role::EnableOnlyPlimoButton)
        << QStringList{R"(Nothing was renamed: "sound1" is a file, not a folder.)",
                       R"(Move "sound1" out of the game folder)"}
        << -1 << QString();
    // Nothing is laid out at all. The path in the last phrase differs for every row, so a
    // placeholder stands for it until the test knows the folder.
    QTest::newRow("a program beside none of the names")
        << "" << int(Role::DisableAllButton)
        << QStringList{R"(The folder this program is in holds none of the folders "sound", )"
                       R"("sound1" or )",
                       R"(This program must be in the game's installation folder, the one that )"
                       R"(holds the folder "sound", and it is in "{game folder}": put it there)"}
        << -1 << QString();
}

// The report names the folder it looked at, which is the one the click renamed in.
void TestZedorArava::failureIsReportedAndTheWindowLivesOn()
{
    QFETCH(QString, before);
    QFETCH(int, button);
    QFETCH(QStringList, phrases);
    QFETCH(int, next);
    QFETCH(QString, afterNext);
    game->lay(before.toStdString());
    const QString folder = QFile::decodeName(game->path().c_str());

    QTest::mouseClick(control(Role(button)), Qt::LeftButton);

    const QList<ReportCatcher::Report> reports = catcher.take();
    // Checked before reports[0] is used, since a failed comparison leaves the function.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].title, QStringLiteral("Plimo Sound Beta 0.1: the switch was not made"));
    QVERIFY(reports[0].isFailureReport);
    // By value, because the placeholder is replaced in the phrase itself.
    for (QString phrase : phrases) {
        phrase.replace(QStringLiteral("{game folder}"), folder);
        QVERIFY2(reports[0].text.contains(phrase), qPrintable(reports[0].text));
    }
    QVERIFY2(reports[0].text.endsWith(QStringLiteral("\nGame folder: ") + folder),
             qPrintable(reports[0].text));
    // A failed switch must leave the folders as they were, whether no rename took place or one was
    // put back.
    QCOMPARE(QString::fromStdString(game->state()), before);

    QVERIFY(window->isVisible());
    if (next < 0)
        return;
    // This click must succeed without a report: one would still be in the list when cleanup()
    // looks.
    QTest::mouseClick(control(Role(next)), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(game->state()), afterNext);
}

void TestZedorArava::noFolderIsRenamedWhenTheProgramsFolderIsUnknown()
{
    // An error_code keeps only a pointer to its category, so the category must outlive every code
    // made from it.
    static const InsertsCategory inserts;
    game->lay(normal);
    ZedorArava lost([](std::error_code &error) {
        error = {7, inserts};
        return std::filesystem::path();
    });
    const std::filesystem::path started = std::filesystem::current_path();
    // The query returns an empty path, and an empty path joined with "sound" is just "sound",
    // looked up in the current folder. Made current here, the game folder would be renamed if the
    // program carried on with that path, and the last check would notice.
    std::filesystem::current_path(game->path());

    QTest::mouseClick(controlIn(&lost, Role::DisableAllButton), Qt::LeftButton);

    // Put back before the first check that can leave the function.
    std::filesystem::current_path(started);
    const QList<ReportCatcher::Report> reports = catcher.take();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].text.startsWith(QStringLiteral(
                 "Nothing was renamed: the system could not tell which folder this program is in")),
             qPrintable(reports[0].text));
    // The system's words go in as they are, inserts and all.
    QVERIFY2(reports[0].text.endsWith(
                 QStringLiteral("could not be found: The file %1 is used by %2 (error\u00a07).")),
             qPrintable(reports[0].text));
    QCOMPARE(game->state(), normal);
}

void TestZedorArava::tooDeepAFolderIsSaidToBeTooDeep()
{
    ZedorArava deep([](std::error_code &error) {
        // This one error gets advice of its own, as it is one the player can do something about.
        // No folders are laid out, since the program never learns of any.
        error = std::make_error_code(std::errc::filename_too_long);
        return std::filesystem::path();
    });

    QTest::mouseClick(controlIn(&deep, Role::RestoreAllButton), Qt::LeftButton);

    const QList<ReportCatcher::Report> reports = catcher.take();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].text.contains(QStringLiteral("Move the game to a folder with a shorter "
                                                     "path, then start the program there again.")),
             qPrintable(reports[0].text));
}

void TestZedorArava::reportOpensTheGameFolderAndReturnDismissesIt()
{
    UrlCatcher desktop;
    // While this is set, opening a file URL calls the catcher and starts no file manager.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    game->lay(normal);
    // QVERIFY inside the function below leaves only that function, so what it finds is kept in
    // these and checked once the click has returned. They start as false, so a function that never
    // ran fails the test too.
    bool stayedOpen = false;
    bool returnClosed = false;
    bool plimoIcon = false;
    catcher.whileNextIsShown([&](QDialog *report) {
        // Equal cache keys mean one and the same icon, not just two that look alike.
        plimoIcon = report->windowIcon().cacheKey() == window->windowIcon().cacheKey();
        auto *open = report->findChild<QPushButton *>(QStringLiteral("openGameFolder"));
        QVERIFY(open);
        QVERIFY(!open->isDefault());
        QTest::mouseClick(open, Qt::LeftButton);
        stayedOpen = report->isVisible();
        // Sent to the report itself and not to one of its buttons: the button that opens the
        // folder is not the default one, so Return has to dismiss the report.
        QTest::keyClick(report, Qt::Key_Return);
        returnClosed = !report->isVisible();
    });

    // The normal layout has no "sound2" to bring back, so this is certain to fail and show a
    // report.
    QTest::mouseClick(control(Role::RestoreAllButton), Qt::LeftButton);

    // Before the checks, any of which may return while the handler still points at a local object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.take().size(), 1);
    QCOMPARE(desktop.opened,
             QList<QUrl>{QUrl::fromLocalFile(QFile::decodeName(game->path().c_str()))});
    QVERIFY(stayedOpen);
    QVERIFY(returnClosed);
    QVERIFY(plimoIcon);
    QCOMPARE(game->state(), normal);
}

// In German the report's title and its own button are German; the window's buttons it quotes
// keep the captions the window shows.
void TestZedorArava::reportInThePlayersLanguage()
{
    QVERIFY(description::setReportLanguage("de"));
    game->lay(silent);
    QString button;
    catcher.whileNextIsShown([&](QDialog *report) {
        auto *open = report->findChild<QPushButton *>(QStringLiteral("openGameFolder"));
        QVERIFY(open);
        button = open->text();
    });

    QTest::mouseClick(control(Role::DisableAllButton), Qt::LeftButton);
    const QList<ReportCatcher::Report> reports = catcher.take();
    // Asked for while German is still set, since the quotation marks round the caption go by the
    // report's language.
    const QString nextButton =
        qtString(description::quoted(switching::Switch::EnableOnlyPlimoSound));
    // The language is shared by the whole process, so it is English again before any comparison
    // can leave the test.
    QVERIFY(description::setReportLanguage(description::englishLanguage));

    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].title, QStringLiteral("Plimo Sound Beta 0.1: Nicht umgeschaltet"));
    QCOMPARE(button, QStringLiteral("Spielordner öffnen"));
    QVERIFY2(reports[0].text.contains(QStringLiteral("Alle Sounds sind bereits ausgeschaltet; "
                                                     "klicken Sie auf ") +
                                      nextButton),
             qPrintable(reports[0].text));
    QVERIFY2(!reports[0].text.contains(QStringLiteral("already")), qPrintable(reports[0].text));
    QCOMPARE(game->state(), silent);
}

void TestZedorArava::reportInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // A string_view need not end in a zero, so the row's name goes through a std::string and the
    // value is given with its length.
    for (const description::Catalog &catalog : description::catalogs())
        QTest::newRow(std::string(catalog.language).c_str())
            << QString::fromUtf8(catalog.language.data(), qsizetype(catalog.language.size()));
}

// The report of "Restore all" in a silent folder, with its quotes and several sentences, as it
// is shown: the names quoted as the language's catalog quotes them, no straight quote left, no
// space after a full stop that needs none, and each text whole inside its label.
void TestZedorArava::reportInEveryLanguage()
{
    QFETCH(QString, language);
    QVERIFY(description::setReportLanguage(language.toStdString()));
    const auto english =
        qScopeGuard([] { description::setReportLanguage(description::englishLanguage); });
    // Only after the language is set, so that it carries that language's quotation marks.
    const QString quoted = qtString(description::quotedText("sound1"));
    game->lay(silent);
    QStringList texts;
    QStringList cut;
    // Measured while the report is shown: the labels have their final size then, and are gone once
    // it is closed.
    catcher.whileNextIsShown([&](QDialog *report) {
        for (const char *name : {"summary", "details"}) {
            auto *label = report->findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(label);
            texts << label->text();
            const QRect area = label->contentsRect();
            const QRect needed = label->fontMetrics().boundingRect(
                area, Qt::TextWordWrap | int(label->alignment()), label->text());
            if (!area.contains(needed))
                cut << QStringLiteral("%1 needs %2x%3 in %4x%5")
                           .arg(QString::fromLatin1(name))
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(area.width())
                           .arg(area.height());
        }
    });

    QTest::mouseClick(control(Role::RestoreAllButton), Qt::LeftButton);

    QCOMPARE(catcher.take().size(), 1);
    // Fewer than two means the function above gave up at a label it did not find.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].contains(quoted), qPrintable(texts[0]));
    // A language whose own quotation mark is the straight one is exempt.
    if (!quoted.startsWith(u'"'))
        QVERIFY2(!texts[0].contains(u'"'), qPrintable(texts[0]));
    for (const QString &text : texts)
        QVERIFY2(!text.contains(QStringLiteral("\u3002 ")), qPrintable(text));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QCOMPARE(game->state(), silent);
}

// Linux names a folder by bytes, and a game folder copied from elsewhere may hold some that are
// not UTF-8: "Open game folder" must still lead to that very folder.
void TestZedorArava::reportOpensAFolderWhoseNameIsNotUtf8()
{
    // In UTF-8 the byte e4 opens a sequence of three bytes, which the space after it cannot
    // continue, so this name has no valid reading as UTF-8.
    const std::filesystem::path folder = game->path() / std::string("Spiel \xe4 alt");
    std::filesystem::create_directory(folder);
    // Hides the member of the same name, hence controlIn() below. The folder is empty, so the
    // click fails and brings up the report.
    ZedorArava window([folder](std::error_code &) { return std::filesystem::path(folder); });
    UrlCatcher desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    catcher.whileNextIsShown([](QDialog *report) {
        QTest::mouseClick(report->findChild<QPushButton *>(QStringLiteral("openGameFolder")),
                          Qt::LeftButton);
    });

    QTest::mouseClick(controlIn(&window, Role::DisableAllButton), Qt::LeftButton);

    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.take().size(), 1);
    QCOMPARE(desktop.opened.size(), 1);
    QCOMPARE(desktop.opened[0].scheme(), QStringLiteral("file"));
    // Compared as bytes: the URL has to carry the odd byte as %E4, which decodes to the folder's
    // name again. A detour through QString would hide a byte lost on the way.
    QCOMPARE(QByteArray::fromPercentEncoding(desktop.opened[0].path(QUrl::FullyEncoded).toLatin1()),
             QByteArray(folder.c_str()));
}

// Where no file manager can be started (here: none on the PATH and no desktop named), "Open
// game folder" must say that it failed, and where the folder is, for the player to go by hand.
void TestZedorArava::reportSaysWhereTheGameFolderIsWhenNothingOpensIt()
{
    const QStringList desktopVariables{
        QStringLiteral("PATH"), QStringLiteral("XDG_CURRENT_DESKTOP"),
        QStringLiteral("DESKTOP_SESSION"), QStringLiteral("KDE_FULL_SESSION"),
        QStringLiteral("GNOME_DESKTOP_SESSION_ID")};
    // Holds only the variables that were set, so that one which was not stays unset afterwards
    // instead of becoming empty.
    QHash<QString, QByteArray> saved;
    for (const QString &name : desktopVariables) {
        if (qEnvironmentVariableIsSet(qPrintable(name)))
            saved.insert(name, qgetenv(qPrintable(name)));
        qunsetenv(qPrintable(name));
    }
    const QTemporaryDir nothingToRun;
    // An empty folder rather than no PATH at all, since a search without PATH may fall back on a
    // default list of folders.
    qputenv("PATH", QFile::encodeName(nothingToRun.path()));
    game->lay(normal);
    // Qt's own word for it, which the report now says to the player.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openDocument|launcher")));
    // A message box fixes its size only once it is shown, which the offscreen platform, unlike
    // a real one, cannot pass on to a window already made.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    bool reportStayed = false;
    catcher.whileNextIsShown([&](QDialog *report) {
        QTest::mouseClick(report->findChild<QPushButton *>(QStringLiteral("openGameFolder")),
                          Qt::LeftButton);
        // Read after the second box has come and gone: the report must still be there, so the
        // player can go on reading it.
        reportStayed = report->isVisible();
    });

    QTest::mouseClick(control(Role::RestoreAllButton), Qt::LeftButton);

    // Restored ahead of the checks, as later tests in this process share the environment.
    for (const QString &name : desktopVariables) {
        if (saved.contains(name))
            qputenv(qPrintable(name), saved.value(name));
    }
    const QList<ReportCatcher::Report> shown = catcher.take();
    // In the order they were shown: the failure report first, then the message box that its button
    // brought up.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].isFailureReport);
    QVERIFY(!shown[1].isFailureReport);
    QCOMPARE(shown[1].title, shown[0].title);
    const QString folder = QFile::decodeName(game->path().c_str());
    QVERIFY2(shown[1].text.contains(QStringLiteral("could not be shown")),
             qPrintable(shown[1].text));
    QVERIFY2(shown[1].text.contains(QStringLiteral("file manager")), qPrintable(shown[1].text));
    // The path comes last with nothing after it, not even a full stop that could be taken for a
    // part of it.
    QVERIFY2(shown[1].text.endsWith(folder), qPrintable(shown[1].text));
    QVERIFY(reportStayed);
    QCOMPARE(game->state(), normal);
}

void TestZedorArava::resizeMovesNothing()
{
    window->resize(600, 450);
    QTRY_COMPARE(window->size(), QSize(600, 450));

    for (const description::Control &row : description::controls())
        QCOMPARE(placed(control(row.role)), expectedGeometry(row));
    const QImage grabbed = window->grab().toImage();
    // The window starts out 365 by 252 pixels, so this point lies in the part gained by growing,
    // which must be filled with the background colour.
    QCOMPARE(grabbed.pixel(500, 400), window->palette().color(QPalette::Dark).rgb());
}

void TestZedorArava::coloursFollowTheTheme()
{
    const QPalette original = QApplication::palette();
    const QPalette originalMenu = QApplication::palette("QMenu");
    // Three colours that occur nowhere else, one to each palette role tested, so that a pixel
    // tells which role it was painted from.
    QPalette theme = original;
    theme.setColor(QPalette::Dark, QColor(10, 80, 20));
    theme.setColor(QPalette::Button, QColor(200, 190, 20));
    QPalette menuTheme = theme;
    menuTheme.setColor(QPalette::Window, QColor(150, 30, 160));
    // As a new theme does: setting the application's palette drops those of classes.
    QApplication::setPalette(theme);
    QApplication::setPalette(menuTheme, "QMenu");
    // The menu colour follows by a queued call.
    QTRY_COMPARE(control(Role::CreditLine)->palette().color(QPalette::Window),
                 QColor(150, 30, 160));

    // The picture is taken under the new theme and kept, so the palettes can go back before the
    // pixels are compared.
    const QImage grabbed = window->grab().toImage();
    QApplication::setPalette(original);
    QApplication::setPalette(originalMenu, "QMenu");

    // Pixels count from 0, so (364, 251) is the last one of a window 365 by 252.
    QCOMPARE(grabbed.pixel(364, 251), qRgb(10, 80, 20));   // the window, bottom right
    QCOMPARE(grabbed.pixel(208, 248), qRgb(200, 190, 20)); // Label2, bottom right
    QCOMPARE(grabbed.pixel(218, 202), qRgb(200, 190, 20)); // inside picHolder
    QCOMPARE(grabbed.pixel(233, 144), qRgb(150, 30, 160)); // Label1, bottom left
}

void TestZedorArava::exitEndsTheEventLoop()
{
    QEventLoop loop;
    // Clicked from inside the running loop, because an exit asked for before exec() would not end
    // it.
    QTimer::singleShot(0, [this] { QTest::mouseClick(control(Role::ExitButton), Qt::LeftButton); });
    // If the button does nothing, the loop ends after five seconds with 99, and the comparison
    // fails instead of the run hanging.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });

    QCOMPARE(loop.exec(), 0);
}

// Makes the application before the test object, which the event filter in the catcher's
// constructor needs.
QTEST_MAIN(TestZedorArava)
#include "zedorarava_test.moc"
