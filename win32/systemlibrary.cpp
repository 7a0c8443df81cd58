#include "systemlibrary.h"

#include <commctrl.h>

#include <string>

namespace systemlibrary {

bool searchSystemFolderOnly()
{
    // Kernel32 is loaded into every process: looking a function up there loads nothing.
    using SetDefaultDllDirectories = BOOL(WINAPI *)(DWORD);
    const auto restrict =
        function<SetDefaultDllDirectories>(L"kernel32.dll", "SetDefaultDllDirectories");
    // Without it, at least the working folder leaves the search.
    if (restrict == nullptr || restrict(LOAD_LIBRARY_SEARCH_SYSTEM32) == FALSE) {
        SetDllDirectoryW(L"");
        return false;
    }
    return true;
}

void loadDelayedBySystem()
{
    // The visual styles' drawing of translucent parts.
    load(L"msimg32.dll");
}

void loadCommonControls()
{
    using InitialiseControls = BOOL(WINAPI *)(const INITCOMMONCONTROLSEX *);
    if (const auto initialise =
            function<InitialiseControls>(L"comctl32.dll", "InitCommonControlsEx")) {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        initialise(&controls);
    }
}

void disableInputMethods()
{
    using DisableInputMethods = BOOL(WINAPI *)(DWORD);
    if (const auto disable = function<DisableInputMethods>(L"imm32.dll", "ImmDisableIME"))
        disable(static_cast<DWORD>(-1));
}

HMODULE load(const wchar_t *name)
{
    if (HMODULE loaded = GetModuleHandleW(name); loaded != nullptr)
        return loaded;
    HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module != nullptr || GetLastError() != ERROR_INVALID_PARAMETER)
        return module;
    // Windows 7 without its 2011 loader update knows no LOAD_LIBRARY_SEARCH_SYSTEM32.
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetSystemDirectoryW(path.data(), MAX_PATH));
    return LoadLibraryW((path + L"\\" + name).c_str());
}

} // namespace systemlibrary
