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

int idFor(Role role)
{
    return firstControlId + static_cast<int>(role);
}

bool fontInstalled(const std::wstring &face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM seen) -> int {
            *reinterpret_cast<bool *>(seen) = true; // NOLINT(*-reinterpret-cast,*-int-to-ptr)
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0); // NOLINT(*-reinterpret-cast)
    ReleaseDC(nullptr, screen);
    return found;
}

HFONT makeFont(const std::wstring &face, const description::Font &wanted, int dpi)
{
    return CreateFontW(-twips::pointsToPixels(wanted.points, dpi), 0, 0, 0, wanted.weight,
                       wanted.italic ? TRUE : FALSE, wanted.underline ? TRUE : FALSE,
                       wanted.strikeOut ? TRUE : FALSE, static_cast<DWORD>(wanted.charset),
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

const wchar_t *classFor(Kind kind)
{
    switch (kind) {
    case Kind::PushButton:
        return WC_BUTTONW;
    case Kind::PictureBox:
        return creditsFrameClass;
    case Kind::Label:
    case Kind::ScrollingLabel:
    case Kind::Image:
        break;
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

} // namespace

ZedorArava::ZedorArava(HINSTANCE instance, switching::AppFolderQuery appFolder)
    : instance_(instance)
    , model_(std::move(appFolder), description::WindowModel::Clock::now())
{}

ZedorArava::~ZedorArava()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
    for (const auto &[wanted, font] : fonts_)
        DeleteObject(font);
    if (picture_ != nullptr)
        DeleteObject(picture_);
    if (carriedFont_ != nullptr)
        RemoveFontMemResourceEx(carriedFont_);
}

bool ZedorArava::create(int showCommand)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW main{};
    main.cbSize = sizeof main;
    main.lpfnWndProc = windowProcedure;
    main.hInstance = instance_;
    main.hIcon = LoadIconW(nullptr, IDI_APPLICATION); // NOLINT(*-pro-type-cstyle-cast)
    main.hCursor = LoadCursorW(nullptr, IDC_ARROW);   // NOLINT(*-pro-type-cstyle-cast)
    // A system colour as the class brush follows the user's scheme by itself.
    main.hbrBackground = GetSysColorBrush(static_cast<int>(description::windowBackground));
    main.lpszClassName = windowClass;
    WNDCLASSEXW frame = main;
    frame.lpfnWndProc = creditsFrameProcedure;
    frame.hIcon = nullptr;
    frame.hbrBackground =
        GetSysColorBrush(static_cast<int>(*description::control(Role::CreditsFrame).background));
    frame.lpszClassName = creditsFrameClass;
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
    switch (message) {
    case WM_CTLCOLORSTATIC:
        // The credits label asks its parent, the frame; the window colours every control.
        return SendMessageW(GetParent(window), message, wParam, lParam);
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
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
            SendMessageW(control, message, wParam, lParam);
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam)); // NOLINT
        return 0;
    case WM_DESTROY:
        followWatched(false);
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
    for (const description::Control &row : description::controls()) {
        HWND parent = row.parent ? controlFor(*row.parent) : window_;
        HWND made = CreateWindowExW(
            row.kind == Kind::PictureBox ? WS_EX_CLIENTEDGE : 0, classFor(row.kind),
            switching::wideFromUtf8(row.text).c_str(), styleFor(row), 0, 0, 0, 0, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(idFor(row.role))), // NOLINT
            instance_, nullptr);
        controls_.at(static_cast<std::size_t>(row.role)) = made;
    }
    chainTabOrder();
    createFonts();
    layOut();
}

void ZedorArava::chainTabOrder()
{
    // The dialog manager tabs through the controls in their z-order.
    HWND previous = HWND_TOP;
    for (const Role role : description::tabChain()) {
        SetWindowPos(controlFor(role), previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = controlFor(role);
    }
}

void ZedorArava::createFonts()
{
    // The old fonts go only once no control draws with them any more.
    std::vector<FontMade> old = std::exchange(fonts_, {});
    for (const description::Control &row : description::controls()) {
        const description::Font &wanted = description::fontOf(row);
        auto made = std::ranges::find(fonts_, &wanted, &FontMade::first);
        if (made == fonts_.end()) {
            fonts_.emplace_back(&wanted, makeFont(faceFor(wanted), wanted, dpi_));
            made = std::prev(fonts_.end());
        }
        SendMessageW(controlFor(row.role), WM_SETFONT,
                     reinterpret_cast<WPARAM>(made->second), // NOLINT(*-reinterpret-cast)
                     TRUE);
    }
    for (const auto &[wanted, font] : old)
        DeleteObject(font);
}

// The face itself, or the first stand-in that is installed; where none is, the one the program
// carries, or else the face, for the system to match.
std::wstring ZedorArava::faceFor(const description::Font &wanted)
{
    std::wstring face = switching::wideFromUtf8(wanted.face);
    if (fontInstalled(face))
        return face;
    for (const std::string_view standIn : wanted.standIns) {
        if (fontInstalled(switching::wideFromUtf8(standIn)))
            return switching::wideFromUtf8(standIn);
    }
    if (!wanted.carried || wanted.standIns.empty())
        return face;
    if (carriedFont_ == nullptr) {
        HRSRC found = FindResourceW(instance_, MAKEINTRESOURCEW(IDR_CREDIT_LINE_FONT), // NOLINT
                                    RT_RCDATA); // NOLINT(*-pro-type-cstyle-cast)
        HGLOBAL loaded = found != nullptr ? LoadResource(instance_, found) : nullptr;
        DWORD fonts = 0;
        if (loaded != nullptr)
            carriedFont_ = AddFontMemResourceEx(LockResource(loaded),
                                                SizeofResource(instance_, found), nullptr, &fonts);
    }
    return switching::wideFromUtf8(wanted.standIns.front());
}

void ZedorArava::layOut()
{
    for (const description::Control &row : description::controls()) {
        twips::Rect rect = twips::toPixels(row.rect, dpi_);
        if (row.kind == Kind::ScrollingLabel)
            rect.top = model_.creditsTop(dpi_);
        SetWindowPos(controlFor(row.role), nullptr, rect.left, rect.top, rect.width, rect.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Each wake takes the ticks due and arms the timer for the next that moves the credits by a
// pixel; while the window is hidden or minimised nothing wakes at all.
void ZedorArava::wakeCredits()
{
    drawCredits(model_.wake(description::WindowModel::Clock::now(), dpi_));
}

void ZedorArava::followWatched(bool watched)
{
    if (const auto credits = model_.watch(watched, description::WindowModel::Clock::now(), dpi_))
        drawCredits(*credits);
}

void ZedorArava::drawCredits(const description::WindowModel::Credits &credits)
{
    // SetWindowPos moves and repaints nothing for a top on the same pixel as before.
    SetWindowPos(controlFor(Role::Credits), nullptr,
                 twips::toPixels(description::control(Role::Credits).rect.left, dpi_), credits.top,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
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
    if (pressed.report)
        FailureDialog::show(window_, *pressed.report);
    if (pressed.exit)
        DestroyWindow(window_);
}

const description::Control *ZedorArava::rowFor(HWND control) const
{
    for (const description::Control &row : description::controls())
        if (controlFor(row.role) == control)
            return &row;
    return nullptr;
}
