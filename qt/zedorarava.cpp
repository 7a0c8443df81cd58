#include "zedorarava.h"

#include "creditslabel.h"
#include "failuredialog.h"
#include "mainwindow.h"
#include "picture.h"
#include "programicon.h"
#include "qtstring.h"
#include "startup.h"
#include "windowaccessible.h"
#include "wrappingbutton.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace {

using description::Role;

QRect pixels(twips::Rect rect)
{
    const twips::Rect drawn = twips::toPixels(rect);
    return {drawn.left, drawn.top, drawn.width, drawn.height};
}

Qt::Alignment alignmentFor(description::Alignment alignment)
{
    return (alignment == description::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
           Qt::AlignTop;
}

// Palette roles rather than colours, so that the window follows the user's colour scheme.
// The menu background is not a role of a widget's palette; it is taken from the palette of
// menus (takeMenuColour).
QPalette::ColorRole paletteRoleFor(description::SystemColour colour)
{
    switch (colour) {
    case description::SystemColour::ButtonFace:
        return QPalette::Button;
    case description::SystemColour::ButtonShadow:
        return QPalette::Dark;
    case description::SystemColour::MenuBackground:
        // Window serves until takeMenuColour overwrites that role in the widget's own palette.
        break;
    }
    return QPalette::Window;
}

} // namespace

ZedorArava::ZedorArava(switching::AppFolderQuery appFolder, QWidget *parent)
    : QWidget(parent)
    , model_(std::move(appFolder), description::WindowModel::Clock::now())
    , scrollTimer_(new QTimer(this))
{
    WindowAccessible::install();
    setObjectName(qtString(description::windowName));
    setWindowTitle(qtString(description::caption));
    setWindowIcon(programIcon());
    // The layout is measured in twips for these faces: set on the window, not left to the
    // application, whose font a desktop's theme replaces.
    setFont(windowFontFor(description::defaultFont()));
    resize(twips::toPixels(description::clientSize.width),
           twips::toPixels(description::clientSize.height));
    setBackgroundRole(paletteRoleFor(description::windowBackground));
    setAutoFillBackground(true);

    scrollTimer_->setObjectName(qtString(description::timerName));
    scrollTimer_->setTimerType(Qt::PreciseTimer);
    // Each wake arms the next; while nobody can see the credits nothing wakes at all.
    scrollTimer_->setSingleShot(true);

    createControls();
    takeMenuColour();
    chainTabOrder();
    connectHandlers();
    // The load: the credits just below the frame.
    credits_->setTop(model_.creditsTop(twips::standardDpi));
}

void ZedorArava::createControls()
{
    for (const description::Control &row : description::controls()) {
        // The frame's children live in the area inside its border, which clips them.
        QWidget *parent = row.parent ? creditsArea_ : this;
        QWidget *made = createControl(row, parent);
        made->setObjectName(qtString(row.name));
        // The credits cover the area they move through; the row places the label inside it.
        if (made == credits_)
            credits_->place(pixels(row.rect), parent->rect());
        else
            made->setGeometry(pixels(row.rect));
        if (!row.accessibleName.empty())
            made->setAccessibleName(qtString(row.accessibleName));
        if (!row.accessibleDescription.empty())
            made->setAccessibleDescription(qtString(row.accessibleDescription));
        if (row.font)
            made->setFont(windowFontFor(*row.font));
        // Push buttons paint their own face.
        if (row.background && row.kind != description::Kind::PushButton) {
            made->setBackgroundRole(paletteRoleFor(*row.background));
            // The credits paint every pixel of their own.
            made->setAutoFillBackground(!made->testAttribute(Qt::WA_OpaquePaintEvent));
            if (*row.background == description::SystemColour::MenuBackground)
                menuColoured_ << made;
        }
        controls_.at(static_cast<std::size_t>(row.role)) = made;
    }
}

QWidget *ZedorArava::createControl(const description::Control &row, QWidget *parent)
{
    const QString text = qtString(row.text);
    switch (row.kind) {
    case description::Kind::PushButton:
        return new WrappingButton(text, parent);
    case description::Kind::PictureBox: {
        auto *frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        frame->setFocusPolicy(Qt::StrongFocus);
        creditsArea_ = new QWidget(frame);
        const twips::Rect area = description::creditsFrameInside();
        creditsArea_->setGeometry(area.left, area.top, area.width, area.height);
        creditsArea_->setBackgroundRole(paletteRoleFor(*row.background));
        creditsArea_->setAutoFillBackground(true);
        return frame;
    }
    case description::Kind::Image: {
        auto *image = new QLabel(parent);
        image->setPixmap(windowPicture());
        return image;
    }
    case description::Kind::ScrollingLabel:
        credits_ = new CreditsLabel(parent);
        credits_->setText(text);
        credits_->setAlignment(alignmentFor(row.alignment));
        return credits_;
    case description::Kind::Label:
        break;
    }
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignmentFor(row.alignment));
    label->setText(text);
    label->setAccessibleName(text);
    return label;
}

QPushButton *ZedorArava::button(description::Role role) const
{
    return qobject_cast<QPushButton *>(controlFor(role));
}

void ZedorArava::chainTabOrder()
{
    // Links neighbours in order: roles A, B, C give A to B, then B to C. The chain needs at least
    // one role, since front() of an empty vector is undefined.
    const std::vector<Role> chain = description::tabChain();
    for (std::size_t next = 1; next < chain.size(); ++next)
        QWidget::setTabOrder(controlFor(chain[next - 1]), controlFor(chain[next]));
    controlFor(chain.front())->setFocus();
}

void ZedorArava::connectHandlers()
{
    connect(scrollTimer_, &QTimer::timeout, this, &ZedorArava::wakeCredits);
    for (const description::Control &row : description::controls()) {
        if (row.kind == description::Kind::PushButton)
            connect(button(row.role), &QPushButton::clicked, this,
                    [this, role = row.role] { press(role); });
    }
}

void ZedorArava::takeMenuColour()
{
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    // Each setPalette sends its PaletteChange to the child widget, not to this window, so
    // changeEvent does not queue another round.
    for (QWidget *widget : std::as_const(menuColoured_)) {
        QPalette coloured = widget->palette();
        coloured.setColor(QPalette::Window, menu);
        widget->setPalette(coloured);
    }
}

void ZedorArava::changeEvent(QEvent *event)
{
    // Queued, because a new theme sets the palette of menus only after the application's.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        QMetaObject::invokeMethod(this, &ZedorArava::takeMenuColour, Qt::QueuedConnection);
    if (event->type() == QEvent::WindowStateChange)
        followWatched();
    QWidget::changeEvent(event);
}

void ZedorArava::showEvent(QShowEvent *event)
{
    // Showing the window again installs the filter again; Qt then moves the filter rather than
    // adding a second, so an Expose still reaches eventFilter once.
    QWidget::showEvent(event);
    // Exposure is the window system's: covered, unmapped or minimised, a window is not exposed.
    if (QWindow *handle = windowHandle())
        handle->installEventFilter(this);
    followWatched();
}

void ZedorArava::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    followWatched();
}

bool ZedorArava::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose)
        followWatched();
    return QWidget::eventFilter(watched, event);
}

void ZedorArava::followWatched()
{
    const bool watched =
        isVisible() && !isMinimized() && windowHandle() != nullptr && windowHandle()->isExposed();
    // An empty answer leaves both the credits' place and the timer as they are.
    if (const auto credits =
            model_.watch(watched, description::WindowModel::Clock::now(), twips::standardDpi))
        drawCredits(*credits);
}

void ZedorArava::wakeCredits()
{
    drawCredits(model_.wake(description::WindowModel::Clock::now(), twips::standardDpi));
}

void ZedorArava::drawCredits(const description::WindowModel::Credits &credits)
{
    // A top on the same pixel as before moves and repaints nothing.
    credits_->setTop(credits.top);
    if (credits.nextWake)
        scrollTimer_->start(std::chrono::ceil<std::chrono::milliseconds>(*credits.nextWake));
    else
        scrollTimer_->stop();
}

void ZedorArava::press(Role role)
{
    const description::WindowModel::Pressed pressed = model_.press(role);
    if (pressed.report) {
        // exec() runs an event loop of its own until the dialog is dismissed, so timer wakes can
        // still move the credits meanwhile, and the exit below waits. The dialog is destroyed at
        // the end of this block, before the window that is its parent.
        FailureDialog report(*pressed.report, qtString(description::reportTitle()), this);
        report.exec();
    }
    if (pressed.exit)
        QCoreApplication::exit(0);
}
