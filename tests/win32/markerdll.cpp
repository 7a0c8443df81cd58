// A DLL planted in the game folder under the name of a system one, as a mod loader's or a
// patch's would be: loaded, it leaves NAME.dll.loaded beside itself. It exports nothing, so a
// program that took it for the system's DLL would also find nothing in it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID /*reserved*/)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    constexpr DWORD longest = 32768;
    static wchar_t path[longest + 8];
    const DWORD length = GetModuleFileNameW(self, path, longest);
    if (length == 0 || length >= longest)
        return TRUE;
    lstrcatW(path, L".loaded");
    HANDLE seen = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (seen != INVALID_HANDLE_VALUE)
        CloseHandle(seen);
    return TRUE;
}
