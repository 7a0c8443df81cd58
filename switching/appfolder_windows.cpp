#include "appfolder.h"

#include "windowserrorcategory.h"

#include <string>
#include <windows.h>

namespace switching {

std::filesystem::path applicationFolder(std::error_code &error)
{
    // Paths may be far longer than MAX_PATH; a full buffer means the answer was cut short.
    constexpr DWORD longestPath = 32768;
    std::wstring executable;
    for (DWORD size = MAX_PATH; size <= 2 * longestPath; size *= 2) {
        executable.assign(size, L'\0');
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetModuleFileNameW(nullptr, executable.data(), size);
        if (length == 0) {
            error = lastWindowsError();
            return {};
        }
        if (length < size) {
            executable.resize(length);
            error.clear();
            return std::filesystem::path(executable).parent_path();
        }
    }
    error = std::make_error_code(std::errc::filename_too_long);
    return {};
}

} // namespace switching
