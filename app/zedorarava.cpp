/*
 * Builds the program's window, scrolls its credits and hands button clicks to the switching
 * functions. The constructor places the controls, fills in texts and colours, chains the focus
 * order and connects the signals before Form_Load() starts the scrolling, which needs the frame's
 * final height. From then on each timer tick moves lblMsg up by one step or sends it back below
 * the frame. The switch buttons pass on the stored folder query and give the result to
 * reportFailure(), which stays silent on success. The controls belong to their Qt parents, so
 * nothing here deletes them.
 */
#include "zedorarava.h"

#include "failurereport.h"
#include "twips.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStyle>

namespace {

const QString caption = QStringLiteral("Plimo Sound Beta 0.1");

constexpr int clientWidth = 5475;
constexpr int clientHeight = 3780;

// Positions are relative to the parent: lblMsg to picHolderArea, the others to the window. The
// values are multiples of 15, so toPixels() drops no remainder; picHolder comes to 145 by 49
// pixels at 216, 200.
constexpr twips::Rect picHolderRect{3240, 3000, 2175, 735};
constexpr twips::Rect lblMsgRect{0, 0, 2055, 1815};
constexpr twips::Rect PlimoalertRect{1680, 360, 1455, 615};
constexpr twips::Rect RestoreRect{1680, 1080, 1455, 615};
constexpr twips::Rect BtnexitRect{4200, 2280, 855, 375};
constexpr twips::Rect DisablecmdRect{0, 1080, 1455, 615};
constexpr twips::Rect EnablecmdRect{0, 360, 1455, 615};
constexpr twips::Rect Label2Rect{0, 2520, 3135, 1215};
constexpr twips::Rect Image1Rect{3600, 0, 1665, 1890};
constexpr twips::Rect Label1Rect{3480, 1920, 1815, 255};

// Form_Load() replaces this interval before the event loop can deliver a tick.
constexpr int createdInterval = 500;
constexpr int scrollInterval = 10;
// In twips: two thirds of a pixel a tick, or about 67 pixels a second at 10 ms.
constexpr float scrollStep = 10.0f;

// A sunken three-dimensional border, two pixels on each side.
constexpr int picHolderBorder = 2;

QString resourceText(const QString &name)
{
    QFile file(QStringLiteral(":/texts/") + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QFont creditLineFont()
{
    // Where "Ondine" is not installed, installProgramFonts() names a calligraphic face for it.
    QFont font(QStringLiteral("Ondine"));
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleHint(QFont::Cursive);
    return font;
}

} // namespace

ZedorArava::ZedorArava(switching::AppFolderQuery appFolder, QWidget *parent)
    : QWidget(parent)
    , appFolder_(std::move(appFolder))
{
    setObjectName(QStringLiteral("ZedorArava"));
    setWindowTitle(caption);
    setWindowIcon(style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    resize(twips::toPixels(clientWidth), twips::toPixels(clientHeight));

    tmrScroll->setObjectName(QStringLiteral("tmrScroll"));
    tmrScroll->setTimerType(Qt::PreciseTimer);
    tmrScroll->start(createdInterval);

    placeControls();
    setTexts();
    setColours();
    chainTabOrder();
    connectHandlers();
    Enablecmd->setFocus();

    Form_Load();
}

switching::AppFolderQuery ZedorArava::executableFolder()
{
    return [] {
#ifdef __linux__
        // Qt remembers the executable's path from the first time it is asked; the kernel's
        // answer follows the game folder when it is moved while the program runs.
        std::error_code error;
        // The error_code overload does not throw when the link cannot be read, so control falls
        // through to Qt's answer below.
        const std::filesystem::path executable =
            std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error)
            return executable.parent_path();
#endif
        // Going through UTF-16 keeps non-ASCII folder names intact whatever the narrow encoding
        // is.
        return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
    };
}

void ZedorArava::placeControls()
{
    const auto place = [](QWidget *control, const char *name, twips::Rect rect) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(twips::toPixels(rect));
    };
    // picHolder must have its size before picHolderArea is derived from its rect() below: 145 by
    // 49 less the border leaves 141 by 45.
    place(picHolder, "picHolder", picHolderRect);
    place(lblMsg, "lblMsg", lblMsgRect);
    place(Plimoalert, "Plimoalert", PlimoalertRect);
    place(Restore, "Restore", RestoreRect);
    place(Btnexit, "Btnexit", BtnexitRect);
    place(Disablecmd, "Disablecmd", DisablecmdRect);
    place(Enablecmd, "Enablecmd", EnablecmdRect);
    place(Label2, "Label2", Label2Rect);
    place(Image1, "Image1", Image1Rect);
    place(Label1, "Label1", Label1Rect);

    picHolder->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picHolder->setFocusPolicy(Qt::StrongFocus);
    // The credits move inside the border and are clipped to it, never drawn over it.
    picHolderArea->setGeometry(picHolder->rect().adjusted(picHolderBorder, picHolderBorder,
                                                          -picHolderBorder, -picHolderBorder));

    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(creditLineFont());
}

void ZedorArava::setTexts()
{
    lblMsg->setText(resourceText(QStringLiteral("credits.txt")));

    for (QLabel *label : {Label2, Label1}) {
        // Without this, QLabel guesses the format and could read markup in the text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    Label2->setText(resourceText(QStringLiteral("instructions.txt")));
    Label1->setText(resourceText(QStringLiteral("creditline.txt")));
    Label2->setAccessibleName(Label2->text());
    Label1->setAccessibleName(Label1->text());

    Image1->setPixmap(QPixmap(QStringLiteral(":/plimo.bmp")));
    Image1->setAccessibleName(tr("Plimo"));
    Image1->setAccessibleDescription(
        tr("A plimo, the item of the game whose sound this program lets through"));
    picHolder->setAccessibleName(tr("Credits"));
}

void ZedorArava::setColours()
{
    // Roles rather than colours, so that the window follows the user's colour scheme. Push
    // buttons already paint with the face colour, QPalette::Button.
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    // The list type is spelled out because the elements have different pointer types. A background
    // role on a child paints nothing until auto-fill is on.
    for (QWidget *faced : std::initializer_list<QWidget *>{picHolder, picHolderArea, Label2}) {
        faced->setBackgroundRole(QPalette::Button);
        faced->setAutoFillBackground(true);
    }
    // Without a role of its own a widget takes its parent's, here the window's.
    Label1->setBackgroundRole(QPalette::Window);
    Label1->setAutoFillBackground(true);
    takeMenuColour();
}

void ZedorArava::takeMenuColour()
{
    // Starts from the label's own palette and replaces one role, so its text colour stays. The
    // change goes to Label1 and not to the window, so it does not set off changeEvent() again.
    QPalette menuColoured = Label1->palette();
    menuColoured.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    Label1->setPalette(menuColoured);
}

void ZedorArava::chainTabOrder()
{
    // Each call puts its second control after its first, so the pairs must overlap and run in this
    // order.
    QWidget::setTabOrder(Enablecmd, Disablecmd);
    QWidget::setTabOrder(Disablecmd, Btnexit);
    QWidget::setTabOrder(Btnexit, Restore);
    QWidget::setTabOrder(Restore, Plimoalert);
    QWidget::setTabOrder(Plimoalert, picHolder);
}

void ZedorArava::connectHandlers()
{
    connect(tmrScroll, &QTimer::timeout, this, &ZedorArava::tmrScroll_Timer);
    connect(Enablecmd, &QPushButton::clicked, this, &ZedorArava::Enablecmd_Click);
    connect(Disablecmd, &QPushButton::clicked, this, &ZedorArava::Disablecmd_Click);
    connect(Restore, &QPushButton::clicked, this, &ZedorArava::Restore_Click);
    connect(Btnexit, &QPushButton::clicked, this, &ZedorArava::Btnexit_Click);
}

void ZedorArava::changeEvent(QEvent *event)
{
    // The menu colour of the credit line is not a role of the window's palette, so it is
    // looked up again whenever the palette changes: queued, because a new theme sets the
    // palette of menus only after the application's.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        QMetaObject::invokeMethod(this, &ZedorArava::takeMenuColour, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

void ZedorArava::Form_Load()
{
    // The top is measured in picHolderArea, whose 45 pixels are fewer than picHolder's 49, so the
    // text starts fully out of sight.
    lblMsg->setTop(picHolderHeightInTwips());
    tmrScroll->setInterval(scrollInterval);
    tmrScroll->start();
}

void ZedorArava::tmrScroll_Timer()
{
    const float height = lblMsg->heightInTwips();
    const float top = lblMsg->top();
    // With a height of 1815 the top goes from 735 down by 10 a tick and reaches -1815 after 255
    // ticks; -1815 < -1815 is false, so the next tick starts over at 735.
    if (-height < top)
        lblMsg->setTop(lblMsg->top() - scrollStep);
    else
        lblMsg->setTop(picHolderHeightInTwips());
}

float ZedorArava::picHolderHeightInTwips() const
{
    return static_cast<float>(twips::fromPixels(picHolder->height()));
}

// This button reads "Disable all sounds" and Disablecmd reads "Enable only plimo sound", so go by
// the labels and not by the names.
void ZedorArava::Enablecmd_Click()
{
    reportFailure(switching::Enablecmd_Click(appFolder_));
}

void ZedorArava::Disablecmd_Click()
{
    reportFailure(switching::Disablecmd_Click(appFolder_));
}

void ZedorArava::Restore_Click()
{
    reportFailure(switching::Restore_Click(appFolder_));
}

void ZedorArava::Btnexit_Click()
{
    QCoreApplication::exit(0);
}

void ZedorArava::reportFailure(const switching::SwitchResult &result)
{
    // The box is modal but runs its own event loop: this call returns once it is dismissed, and
    // the credits keep scrolling meanwhile.
    if (!result.succeeded())
        QMessageBox::critical(this, caption, failureReport(result));
}
