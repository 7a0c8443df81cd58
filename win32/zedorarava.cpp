#include "zedorarava.h"

#include "dpi.h"
#include "failuredialog.h"
#include "mainwindow.h"
#include "resource.h"
#include "windowsstrings.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cwchar>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

using description::Kind;
using description::Role;

constexpr const wchar_t *windowClass = L"ZedorArava";
constexpr const wchar_t *creditsFrameClass = L"PlimoCreditsFrame";
constexpr UINT_PTR scrollTimer = 1;
// Control ids start clear of IDOK and IDCANCEL, which the dialog manager sends for Return
// and Escape.
constexpr int firstControlId = 100;
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

HBRUSH colourBrush(int systemColour)
{
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(systemColour + 1)); // NOLINT
}

int idFor(Role role)
{
    return firstControlId + static_cast<int>(role);
}

const wchar_t *classFor(Kind kind)
{
    switch (kind) {
    case Kind::PushButton:
        return WC_BUTTONW;
    case Kind::PictureBox:
        return creditsFrameClass;
    case Kind::Label:
    case Kind::Image:
        break;
    case Kind::ScrollingLabel:
        return nullptr; // drawn by its frame
    }
    return WC_STATICW;
}

DWORD styleFor(const description::Control &row)
{
    DWORD style = WS_CHILD | WS_VISIBLE;
    switch (row.kind) {
    case Kind::PushButton:
        return style | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER;
    case Kind::PictureBox:
        return style | WS_TABSTOP | WS_CLIPCHILDREN;
    case Kind::Image:
        return style | SS_OWNERDRAW;
    case Kind::Label:
    case Kind::ScrollingLabel:
        break;
    }
    // Static text wraps at word boundaries by itself; & is no access key here.
    return style | SS_NOPREFIX |
           (row.alignment == description::Alignment::Centre ? SS_CENTER : SS_LEFT);
}

// A control's window text is also its name to a screen reader.
std::string_view windowTextOf(const description::Control &row)
{
    // The frame draws the credits, which have no window of their own: it is known by their
    // text.
    if (row.kind == Kind::PictureBox)
        return description::control(Role::Credits).text;
    return row.text.empty() ? row.accessibleName : row.text;
}

} // namespace

ZedorArava::ZedorArava(HINSTANCE instance, switching::AppFolderQuery appFolder)
    : instance_(instance)
    , model_(std::move(appFolder), description::WindowModel::Clock::now())
{}

ZedorArava::~ZedorArava()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
    for (const auto &[wanted, font] : controlFonts_)
        DeleteObject(font);
    if (picture_ != nullptr)
        DeleteObject(picture_);
}

bool ZedorArava::create(int showCommand)
{
    WNDCLASSEXW main{};
    main.cbSize = sizeof main;
    main.lpfnWndProc = windowProcedure;
    main.hInstance = instance_;
    main.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_PLIMO)); // NOLINT(*-cstyle-cast)
    main.hIconSm = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_PLIMO), // NOLINT
                                                 IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    main.hCursor = LoadCursorW(nullptr, IDC_ARROW); // NOLINT(*-pro-type-cstyle-cast)
    // A system colour's index plus one, as the class brush, is no brush the program holds: the
    // system paints with the colour as it is at that moment, so a change of scheme is followed.
    main.hbrBackground = colourBrush(static_cast<int>(description::windowBackground));
    main.lpszClassName = windowClass;
    WNDCLASSEXW frame = main;
    frame.lpfnWndProc = creditsFrameProcedure;
    frame.hIcon = nullptr;
    frame.hIconSm = nullptr;
    frame.hbrBackground =
        colourBrush(static_cast<int>(*description::control(Role::CreditsFrame).background));
    frame.lpszClassName = creditsFrameClass;
    // A device context of its own, which each tick takes as it was left, visible region and
    // all, rather than one from the shared cache that must be fitted to the frame again.
    frame.style = CS_OWNDC;
    if (RegisterClassExW(&main) == 0 || RegisterClassExW(&frame) == 0)
        return false;

    dpi_ = dpi::ofSystem();
    const twips::Size client = twips::toPixels(description::clientSize, dpi_);
    const SIZE outer = dpi::windowSizeFor(client.width, client.height, windowStyle, 0, dpi_);
    window_ = CreateWindowExW(0, windowClass, switching::wideFromUtf8(description::caption).c_str(),
                              windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy,
                              nullptr, nullptr, instance_, this);
    if (window_ == nullptr)
        return false;
    // On a monitor of its own dpi the window was laid out at that one; its frame follows.
    if (dpi_ != dpi::ofSystem()) {
        const twips::Size scaled = twips::toPixels(description::clientSize, dpi_);
        const SIZE resized = dpi::windowSizeFor(scaled.width, scaled.height, windowStyle, 0, dpi_);
        SetWindowPos(window_, nullptr, 0, 0, resized.cx, resized.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window_, showCommand);
    SetFocus(controlFor(description::tabChain().front()));
    return true;
}

bool ZedorArava::handleDialogKeys(MSG &message)
{
    if (window_ == nullptr)
        return false;
    // Held down, Return repeats; one press is one click, as with Space.
    constexpr LPARAM wasDown = 1 << 30;
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && (message.lParam & wasDown))
        return true;
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT CALLBACK ZedorArava::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lParam); // NOLINT
        auto *self = static_cast<ZedorArava *>(creation->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self)); // NOLINT
    }
    auto *self = reinterpret_cast<ZedorArava *>(GetWindowLongPtrW(window, GWLP_USERDATA)); // NOLINT
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT CALLBACK ZedorArava::creditsFrameProcedure(HWND window, UINT message, WPARAM wParam,
                                                   LPARAM lParam)
{
    auto *self = reinterpret_cast<ZedorArava *>(GetWindowLongPtrW(window, GWLP_USERDATA)); // NOLINT
    switch (message) {
    case WM_GETOBJECT:
        if (self != nullptr)
            self->annotateControls();
        break;
    case WM_PAINT:
        if (self == nullptr)
            break;
        self->paintCreditsFrame(window);
        return 0;
    case WM_ERASEBKGND:
        // The paint covers every pixel itself, so a move never flashes the background.
        return self != nullptr ? 1 : DefWindowProcW(window, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ZedorArava::paintCreditsFrame(HWND frame) const
{
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(frame, &paint);
    paintCredits(context, paint.rcPaint);
    if (showsFocusCue(frame)) {
        RECT inside{};
        GetClientRect(frame, &inside);
        InflateRect(&inside, -1, -1);
        // Drawn by inverting: the paint's own clip keeps it to the pixels just painted.
        DrawFocusRect(context, &inside);
    }
    EndPaint(frame, &paint);
}

// The credits where they stand and the background around them, within area alone.
void ZedorArava::paintCredits(HDC context, const RECT &area) const
{
    const int left = twips::toPixels(description::control(Role::Credits).rect.left, dpi_);
    credits_.show(context, {left, creditsTop_}, area);
    const SIZE label = credits_.size();
    const int saved = SaveDC(context);
    ExcludeClipRect(context, left, creditsTop_, left + label.cx, creditsTop_ + label.cy);
    FillRect(context, &area,
             GetSysColorBrush(static_cast<int>(*description::control(Role::Credits).background)));
    RestoreDC(context, saved);
}

bool ZedorArava::showsFocusCue(HWND frame) const
{
    const auto cues = static_cast<LRESULT>(SendMessageW(frame, WM_QUERYUISTATE, 0, 0));
    return GetFocus() == frame && (cues & UISF_HIDEFOCUS) == 0;
}

LRESULT ZedorArava::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_GETOBJECT:
        annotateControls();
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_TIMER:
        if (wParam == scrollTimer)
            wakeCredits();
        return 0;
    case WM_SIZE:
        followWatched(wParam != SIZE_MINIMIZED && IsWindowVisible(window_));
        return 0;
    case WM_SHOWWINDOW:
        // Sent before the window is shown or hidden.
        followWatched(wParam != FALSE && !IsIconic(window_));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>( // NOLINT(*-reinterpret-cast)
            onColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))); // NOLINT
    case WM_DRAWITEM:
        drawPicture(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)); // NOLINT
        return TRUE;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SYSCOLORCHANGE:
        // The controls read the system colours again when they next paint.
        for (HWND control : controls_)
            if (control != nullptr)
                SendMessageW(control, message, wParam, lParam);
        drawCreditsPicture();
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam)); // NOLINT
        return 0;
    case WM_DESTROY:
        followWatched(false);
        names_.forgetAll();
        // The messages that still come, WM_NCDESTROY last, go to the system's own handling.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void ZedorArava::createControls()
{
    dpi_ = dpi::ofWindow(window_);
    picture_ = static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(IDB_PLIMO), // NOLINT
                                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // Each control is made where it stays, with the text it keeps: every move or rename after
    // its creation is another round of messages before the window can be shown.
    for (const description::Control &row : description::controls()) {
        if (classFor(row.kind) == nullptr)
            continue;
        HWND parent = row.parent ? controlFor(*row.parent) : window_;
        const twips::Rect rect = twips::toPixels(row.rect, dpi_);
        HWND made = CreateWindowExW(
            row.kind == Kind::PictureBox ? WS_EX_CLIENTEDGE : 0, classFor(row.kind),
            switching::wideFromUtf8(windowTextOf(row)).c_str(), styleFor(row), rect.left, rect.top,
            rect.width, rect.height, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(idFor(row.role))), // NOLINT
            instance_, nullptr);
        controls_.at(static_cast<std::size_t>(row.role)) = made;
    }
    SetWindowLongPtrW(controlFor(Role::CreditsFrame), GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(this)); // NOLINT(*-reinterpret-cast)
    chainTabOrder();
    createFonts();
    creditsTop_ = model_.creditsTop(dpi_);
}

// The names and descriptions beyond the controls' texts go to the accessibility service, and
// that needs COM: both wait until a screen reader or another such client first asks the
// window about itself. Where the service took a name of none, the next question tries again;
// the controls keep the names their texts give meanwhile.
void ZedorArava::annotateControls()
{
    if (annotated_ || annotationTries_ == 0)
        return;
    --annotationTries_;
    bool taken = true;
    for (const description::Control &row : description::controls()) {
        HWND control = controlFor(row.role);
        if (row.kind == Kind::PictureBox)
            // What the frame is, its own name, describes it.
            taken = names_.name(control, description::control(Role::Credits).text,
                                row.accessibleName) &&
                    taken;
        else if (control != nullptr &&
                 (!row.accessibleName.empty() || !row.accessibleDescription.empty()))
            taken = names_.name(control, row.accessibleName, row.accessibleDescription) && taken;
    }
    annotated_ = taken;
}

void ZedorArava::chainTabOrder()
{
    // The dialog manager tabs through the controls that take the focus in their z-order, and
    // screen readers read every control in it: the labels take their places in it too.
    HWND previous = HWND_TOP;
    for (const Role role : description::keyboardOrder()) {
        SetWindowPos(controlFor(role), previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = controlFor(role);
    }
}

void ZedorArava::createFonts()
{
    // The old fonts go only once no control draws with them any more.
    std::vector<FontMade> old = std::exchange(controlFonts_, {});
    for (const description::Control &row : description::controls()) {
        HWND control = controlFor(row.role);
        if (control == nullptr)
            continue;
        const description::Font &wanted = description::fontOf(row);
        auto made = std::ranges::find(controlFonts_, &wanted, &FontMade::first);
        if (made == controlFonts_.end()) {
            controlFonts_.emplace_back(&wanted, fonts_.make(wanted, dpi_));
            made = std::prev(controlFonts_.end());
        }
        // Before the window is first shown nothing has been drawn that would need drawing again.
        SendMessageW(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(made->second), // NOLINT(*-reinterpret-cast)
                     IsWindowVisible(window_));
    }
    for (const auto &[wanted, font] : old)
        DeleteObject(font);
    drawCreditsPicture();
}

void ZedorArava::drawCreditsPicture()
{
    const description::Control &row = description::control(Role::Credits);
    credits_.draw(row.text, fonts_, description::fontOf(row), dpi_, GetSysColor(COLOR_BTNTEXT),
                  GetSysColor(static_cast<int>(*row.background)));
    if (IsWindowVisible(window_))
        InvalidateRect(controlFor(Role::CreditsFrame), nullptr, FALSE);
}

void ZedorArava::layOut()
{
    creditsTop_ = model_.creditsTop(dpi_);
    for (const description::Control &row : description::controls()) {
        if (controlFor(row.role) == nullptr)
            continue;
        const twips::Rect rect = twips::toPixels(row.rect, dpi_);
        // The old pixels, drawn at another size, are never copied to the new place.
        SetWindowPos(controlFor(row.role), nullptr, rect.left, rect.top, rect.width, rect.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
}

// Each wake takes the ticks due and arms the timer for the next that moves the credits by a
// pixel; while the window is hidden or minimised nothing wakes at all.
void ZedorArava::wakeCredits()
{
    drawCredits(model_.wake(description::WindowModel::Clock::now(), dpi_), Redraw::Moved);
}

void ZedorArava::followWatched(bool watched)
{
    if (const auto credits = model_.watch(watched, description::WindowModel::Clock::now(), dpi_))
        // Whatever the frame showed before it was hidden is no guide to what it shows now.
        drawCredits(*credits, Redraw::Whole);
}

void ZedorArava::drawCredits(const description::WindowModel::Credits &credits, Redraw redraw)
{
    // A tick that leaves the credits on the same pixel repaints nothing.
    if (credits.top != creditsTop_) {
        const int oldTop = std::exchange(creditsTop_, credits.top);
        if (redraw == Redraw::Moved)
            moveCredits(oldTop, creditsTop_);
        else
            InvalidateRect(controlFor(Role::CreditsFrame), nullptr, FALSE);
    }
    if (!credits.nextWake) {
        KillTimer(window_, scrollTimer);
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*credits.nextWake);
    SetTimer(window_, scrollTimer,
             std::max<UINT>(USER_TIMER_MINIMUM, static_cast<UINT>(wait.count())), nullptr);
}

// The frame's pixels go up with the credits, and only the strip they uncover at the bottom is
// painted, there and then: a pixel's move costs one row, and no round of invalidating and
// painting. A tick comes only once nothing of the thread's windows waits to be painted, so
// every pixel moved is one drawn as it should be. Where another window hides part of the
// frame, the scroll says what else it could not move, and that is painted as well.
void ZedorArava::moveCredits(int oldTop, int newTop)
{
    HWND frame = controlFor(Role::CreditsFrame);
    RECT inside{};
    GetClientRect(frame, &inside);
    const int height = credits_.size().cy;
    const auto seen = [&inside, height](int top) {
        return top < inside.bottom && top + height > 0;
    };
    if (!seen(oldTop) && !seen(newTop))
        return; // the frame shows its background only, before and after
    const int moved = newTop - oldTop;
    // Once round from the top to below the frame, or further than the frame is high; or the
    // focus cue, which stays where it is, drawn over the credits.
    if (moved > 0 || -moved >= inside.bottom || showsFocusCue(frame)) {
        InvalidateRect(frame, nullptr, FALSE);
        return;
    }
    HDC context = GetDC(frame);
    if (context == nullptr)
        return;
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    RECT bounds{};
    if (ScrollDC(context, 0, moved, &inside, &inside, uncovered, nullptr) == FALSE) {
        InvalidateRect(frame, nullptr, FALSE);
    } else if (GetRgnBox(uncovered, &bounds) != NULLREGION) {
        SelectClipRgn(context, uncovered);
        paintCredits(context, bounds);
        SelectClipRgn(context, nullptr);
    }
    DeleteObject(uncovered);
    ReleaseDC(frame, context);
}

void ZedorArava::onCommand(int id, int code)
{
    if (id == IDOK) {
        // Return, from the dialog manager: the focused button is clicked, as Space does.
        HWND focused = GetFocus();
        const description::Control *row = rowFor(focused);
        if (row != nullptr && row->kind == Kind::PushButton)
            SendMessageW(focused, BM_CLICK, 0, 0);
        return;
    }
    if (code != BN_CLICKED)
        return;
    for (const description::Control &row : description::controls()) {
        if (id == idFor(row.role)) {
            press(row.role);
            return;
        }
    }
}

void ZedorArava::onActivate(bool active)
{
    // The focus comes back to the control that had it, as in a dialog.
    if (!active) {
        focusBeforeDeactivation_ = GetFocus();
    } else if (focusBeforeDeactivation_ != nullptr && IsChild(window_, focusBeforeDeactivation_)) {
        SetFocus(focusBeforeDeactivation_);
    }
}

void ZedorArava::onDpiChanged(int newDpi, const RECT &suggested)
{
    dpi_ = newDpi;
    createFonts();
    layOut();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    // Every pixel was drawn at the old dpi: the whole window and every control paint afresh.
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

HBRUSH ZedorArava::onColour(HDC context, HWND control)
{
    const description::Control *row = rowFor(control);
    // Around a themed button's rounded corners shows the window's own colour.
    const int colour = row == nullptr || row->kind == Kind::PushButton || !row->background
                           ? static_cast<int>(description::windowBackground)
                           : static_cast<int>(*row->background);
    SetBkColor(context, GetSysColor(colour));
    SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
    return GetSysColorBrush(colour);
}

void ZedorArava::drawPicture(const DRAWITEMSTRUCT &item) const
{
    BITMAP size{};
    GetObjectW(picture_, sizeof size, &size);
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ previous = SelectObject(source, picture_);
    // At 96 dpi one to one; at any other the picture grows with the control, its pixels
    // repeated rather than blended, as Qt scales it on a high-density screen.
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right - item.rcItem.left,
               item.rcItem.bottom - item.rcItem.top, source, 0, 0, size.bmWidth, size.bmHeight,
               SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

void ZedorArava::press(Role role)
{
    const description::WindowModel::Pressed pressed = model_.press(role);
    bool startedElevated = false;
    if (pressed.report)
        startedElevated =
            FailureDialog::show(window_, *pressed.report) == FailureDialog::Closed::StartedElevated;
    // The elevated copy takes over; two windows on one folder would only confuse.
    if (pressed.exit || startedElevated)
        DestroyWindow(window_);
}

const description::Control *ZedorArava::rowFor(HWND control) const
{
    for (const description::Control &row : description::controls())
        if (controlFor(row.role) == control)
            return &row;
    return nullptr;
}
