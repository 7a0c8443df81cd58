#include "zedorarava.h"

#include "classbrush.h"
#include "dpi.h"
#include "failuredialog.h"
#include "mainwindow.h"
#include "resource.h"
#include "windowsstrings.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

using description::Kind;
using description::Role;

constexpr const wchar_t *windowClass = L"ZedorArava";
constexpr UINT_PTR scrollTimer = 1;
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

} // namespace

ZedorArava::ZedorArava(HINSTANCE instance, switching::AppFolderQuery appFolder)
    : instance_(instance)
    , model_(std::move(appFolder), description::WindowModel::Clock::now())
{}

ZedorArava::~ZedorArava()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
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
    main.hbrBackground = classBrushFor(static_cast<int>(description::windowBackground));
    main.lpszClassName = windowClass;
    if (RegisterClassExW(&main) == 0 || !CreditsFrame::registerClass(instance_))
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
    SetFocus(controls_.of(description::tabChain().front()));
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

LRESULT ZedorArava::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_GETOBJECT:
        controls_.annotate();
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
        controls_.drawPicture(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)); // NOLINT
        return TRUE;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SYSCOLORCHANGE:
        onSysColourChange(wParam, lParam);
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam)); // NOLINT
        return 0;
    case WM_DESTROY:
        followWatched(false);
        controls_.forgetNames();
        // The messages that still come, WM_NCDESTROY last, go to the system's own handling.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void ZedorArava::onCreate()
{
    dpi_ = dpi::ofWindow(window_);
    controls_.create(window_, dpi_);
    creditsFrame_.attach(controls_.of(Role::CreditsFrame));
    createFonts();
    creditsFrame_.place(model_.creditsTop(dpi_));
}

void ZedorArava::createFonts()
{
    controls_.setFonts(dpi_);
    creditsFrame_.drawPicture(controls_.fonts(), dpi_);
}

void ZedorArava::layOut()
{
    creditsFrame_.place(model_.creditsTop(dpi_));
    controls_.layOut(dpi_);
}

// Each wake takes the ticks due and arms the timer for the next that moves the credits by a
// pixel; while the window is hidden or minimised nothing wakes at all.
void ZedorArava::wakeCredits()
{
    drawCredits(model_.wake(description::WindowModel::Clock::now(), dpi_),
                CreditsFrame::Redraw::Moved);
}

void ZedorArava::followWatched(bool watched)
{
    if (const auto credits = model_.watch(watched, description::WindowModel::Clock::now(), dpi_))
        // Whatever the frame showed before it was hidden is no guide to what it shows now.
        drawCredits(*credits, CreditsFrame::Redraw::Whole);
}

void ZedorArava::drawCredits(const description::WindowModel::Credits &credits,
                             CreditsFrame::Redraw redraw)
{
    creditsFrame_.follow(credits.top, redraw);
    if (!credits.nextWake) {
        KillTimer(window_, scrollTimer);
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*credits.nextWake);
    SetTimer(window_, scrollTimer,
             std::max<UINT>(USER_TIMER_MINIMUM, static_cast<UINT>(wait.count())), nullptr);
}

void ZedorArava::onCommand(int id, int code)
{
    if (id == IDOK) {
        // Return, from the dialog manager: the focused button is clicked, as Space does.
        HWND focused = GetFocus();
        const description::Control *row = controls_.rowFor(focused);
        if (row != nullptr && row->kind == Kind::PushButton)
            SendMessageW(focused, BM_CLICK, 0, 0);
        return;
    }
    if (code != BN_CLICKED)
        return;
    for (const description::Control &row : description::controls()) {
        if (id == WindowControls::idFor(row.role)) {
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

void ZedorArava::onSysColourChange(WPARAM wParam, LPARAM lParam)
{
    // The controls read the system colours again when they next paint.
    controls_.sendToEach(WM_SYSCOLORCHANGE, wParam, lParam);
    creditsFrame_.drawPicture(controls_.fonts(), dpi_);
    InvalidateRect(window_, nullptr, TRUE);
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
    const description::Control *row = controls_.rowFor(control);
    // Around a themed button's rounded corners shows the window's own colour.
    const int colour = row == nullptr || row->kind == Kind::PushButton || !row->background
                           ? static_cast<int>(description::windowBackground)
                           : static_cast<int>(*row->background);
    SetBkColor(context, GetSysColor(colour));
    SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
    return GetSysColorBrush(colour);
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
