// Tells the top-level window with the given caption that it is now on a monitor of another
// dpi, as Windows does when the window is dragged from a 200 % monitor to a 100 % one: the
// new dpi, and the rectangle the window is asked to take, its size scaled to it, in the
// window's own process as the system's message carries it.
// usage: changedpi DPI CAPTION

#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    std::wstring words(commandLine);
    const std::size_t space = words.find(L' ');
    if (space == std::wstring::npos)
        return 2;
    const int dpi = std::stoi(words.substr(0, space));
    std::wstring caption = words.substr(space + 1);
    if (caption.size() >= 2 && caption.front() == L'"' && caption.back() == L'"')
        caption = caption.substr(1, caption.size() - 2);
    HWND window = FindWindowW(nullptr, caption.c_str());
    if (window == nullptr)
        return 1;
    // Aware of each monitor's dpi, it sees the window's real size, and its dpi, unscaled.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    RECT now{};
    GetWindowRect(window, &now);
    const int oldDpi = static_cast<int>(GetDpiForWindow(window));
    const RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, oldDpi),
                         now.top + MulDiv(now.bottom - now.top, dpi, oldDpi)};
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, owner);
    if (process == nullptr)
        return 3;
    void *there = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE,
                                 PAGE_READWRITE);
    int status = 4;
    if (there != nullptr &&
        WriteProcessMemory(process, there, &suggested, sizeof suggested, nullptr) != FALSE) {
        DWORD_PTR answer = 0;
        status = SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                     reinterpret_cast<LPARAM>(there), // NOLINT(*-reinterpret-cast)
                                     SMTO_ABORTIFHUNG, 10000, &answer) != 0
                     ? 0
                     : 5;
    }
    if (there != nullptr)
        VirtualFreeEx(process, there, 0, MEM_RELEASE);
    CloseHandle(process);
    return status;
}
