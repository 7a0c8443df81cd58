#include "systemlibrary.h"

#include <string>

namespace systemlibrary {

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
