// A program planted in a game folder under the name of a system one, as explorer.exe: run, it
// leaves NAME.ran beside itself and ends. It imports nothing but kernel32, so that it runs
// wherever it is started from.
#include <windows.h>

extern "C" void WINAPI markerMain()
{
    constexpr DWORD longest = 32768;
    static wchar_t path[longest + 8];
    const DWORD length = GetModuleFileNameW(nullptr, path, longest);
    if (length != 0 && length < longest) {
        lstrcatW(path, L".ran");
        HANDLE seen = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (seen != INVALID_HANDLE_VALUE)
            CloseHandle(seen);
    }
    ExitProcess(0);
}
