// The anchor for the Windows program: a bare top-level window with the same client size and an
// idle timer at the same 10 ms, and nothing else; with "--no-timer", not even the timer; with
// "--label", one line of text as well: what any text at all costs at start-up; with
// "--painted", a frame that shows a slice of a bitmap drawn once, a pixel further on every
// 15 ms, as the least that scrolling text in a frame can cost.

#include "dpi.h"
#include "mainwindow.h"

#include <windows.h>

#include <string_view>

namespace {

struct Painted
{
    HWND frame = nullptr;
    HDC picture = nullptr;
    SIZE size{};
    int ticks = 0;
    int top = 0;
};
Painted painted; // NOLINT(*-avoid-non-const-global-variables): the one window this anchor has

void makePicture(HWND frame)
{
    painted.frame = frame;
    RECT inside{};
    GetClientRect(frame, &inside);
    painted.size = {inside.right, 3 * inside.bottom};
    HDC screen = GetDC(frame);
    painted.picture = CreateCompatibleDC(screen);
    SelectObject(painted.picture, CreateCompatibleBitmap(screen, painted.size.cx, painted.size.cy));
    ReleaseDC(frame, screen);
    RECT whole{0, 0, painted.size.cx, painted.size.cy};
    FillRect(painted.picture, &whole, GetSysColorBrush(COLOR_BTNFACE));
    SelectObject(painted.picture, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(painted.picture, TRANSPARENT);
    DrawTextW(painted.picture, L"Some lines of text\nthat scroll through\na frame of their own", -1,
              &whole, DT_CENTER);
}

// As the credits move: 10 twips a tick, 15 twips to a pixel.
void tick()
{
    ++painted.ticks;
    const int top = painted.size.cy / 3 - (painted.ticks * 10 / 15) % painted.size.cy;
    if (top == painted.top)
        return;
    painted.top = top;
    InvalidateRect(painted.frame, nullptr, FALSE);
}

LRESULT CALLBACK frameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC context = BeginPaint(window, &paint);
        RECT inside{};
        GetClientRect(window, &inside);
        BitBlt(context, 0, painted.top, painted.size.cx, painted.size.cy, painted.picture, 0, 0,
               SRCCOPY);
        ExcludeClipRect(context, 0, painted.top, painted.size.cx, painted.top + painted.size.cy);
        FillRect(context, &inside, GetSysColorBrush(COLOR_BTNFACE));
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK bareProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && painted.frame != nullptr) {
        tick();
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand)
{
    WNDCLASSEXW bare{};
    bare.cbSize = sizeof bare;
    bare.lpfnWndProc = bareProcedure;
    bare.hInstance = instance;
    bare.hCursor = LoadCursorW(nullptr, IDC_ARROW); // NOLINT(*-pro-type-cstyle-cast)
    bare.hbrBackground = GetSysColorBrush(COLOR_BTNSHADOW);
    bare.lpszClassName = L"BareWindow";
    RegisterClassExW(&bare);
    const int dotsPerInch = dpi::ofSystem();
    const twips::Size client = twips::toPixels(description::clientSize, dotsPerInch);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    const SIZE outer = dpi::windowSizeFor(client.width, client.height, style, 0, dotsPerInch);
    HWND window =
        CreateWindowExW(0, L"BareWindow", L"Bare window", style, CW_USEDEFAULT, CW_USEDEFAULT,
                        outer.cx, outer.cy, nullptr, nullptr, instance, nullptr);
    if (std::wstring_view(commandLine).find(L"--label") != std::wstring_view::npos)
        CreateWindowExW(0, L"STATIC", L"Plimo Sound", WS_CHILD | WS_VISIBLE, 10, 10, 120, 20,
                        window, nullptr, instance, nullptr);
    if (std::wstring_view(commandLine).find(L"--painted") != std::wstring_view::npos) {
        WNDCLASSEXW frame = bare;
        frame.lpfnWndProc = frameProcedure;
        frame.hbrBackground = nullptr;
        frame.lpszClassName = L"BareFrame";
        RegisterClassExW(&frame);
        const twips::Rect rect = twips::toPixels(
            description::control(description::Role::CreditsFrame).rect, dotsPerInch);
        makePicture(CreateWindowExW(WS_EX_CLIENTEDGE, L"BareFrame", nullptr, WS_CHILD | WS_VISIBLE,
                                    rect.left, rect.top, rect.width, rect.height, window, nullptr,
                                    instance, nullptr));
    }
    ShowWindow(window, showCommand);
    if (std::wstring_view(commandLine).find(L"--no-timer") == std::wstring_view::npos)
        SetTimer(window, 1, 10, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
