// The least window program: a class, a window with the program's caption, and a message loop.
// What the system loads into it, it loads into any program.
//   bare_window [--load NAME.dll] [--no-window]
// --load loads NAME as a careless program would, by the old search order that looks beside the
// program first; --no-window ends before any window is made. The window, made or not, is what
// gives the program the imports of any window program, and with them what the loader takes.
#include "mainwindow.h"
#include "windowsstrings.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace {

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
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
    std::wstring_view words(commandLine);
    constexpr std::wstring_view load = L"--load ";
    if (const std::size_t at = words.find(load); at != std::wstring_view::npos) {
        std::wstring library(words.substr(at + load.size()));
        library.resize(library.find(L' ') == std::wstring::npos ? library.size()
                                                                : library.find(L' '));
        LoadLibraryW(library.c_str());
    }
    if (words.find(L"--no-window") != std::wstring_view::npos)
        return 0;
    WNDCLASSEXW bare{};
    bare.cbSize = sizeof bare;
    bare.lpfnWndProc = procedure;
    bare.hInstance = instance;
    bare.hCursor = LoadCursorW(nullptr, IDC_ARROW); // NOLINT(*-pro-type-cstyle-cast)
    bare.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1); // NOLINT
    bare.lpszClassName = L"BareWindow";
    RegisterClassExW(&bare);
    HWND window =
        CreateWindowExW(0, L"BareWindow", switching::wideFromUtf8(description::caption).c_str(),
                        WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr,
                        nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
