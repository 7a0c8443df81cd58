// The anchor for the Windows program: a bare top-level window with the same client size and an
// idle timer at the same 10 ms, and nothing else; with "--no-timer", not even the timer; with
// "--label", one line of text as well: what any text at all costs at start-up.

#include "dpi.h"
#include "mainwindow.h"

#include <windows.h>

#include <string_view>

namespace {

LRESULT CALLBACK bareProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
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
