// Minimises the top-level window with the given title, as a click on its minimise button
// would: the window gets WM_SIZE with SIZE_MINIMIZED.
// usage: minimise_win32 TITLE

#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    // A title with spaces comes quoted.
    std::wstring title(commandLine);
    if (title.size() >= 2 && title.front() == L'"' && title.back() == L'"')
        title = title.substr(1, title.size() - 2);
    HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr)
        return 1;
    ShowWindow(window, SW_MINIMIZE);
    return IsIconic(window) ? 0 : 2;
}
