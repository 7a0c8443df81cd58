#include "appfolder.h"

#include "windowserrorcategory.h"

#include <string>
#include <windows.h>

namespace switching {

namespace {

// Paths may be far longer than MAX_PATH, up to this many characters with the final null.
constexpr DWORD longestPath = 32768;

} // namespace

std::filesystem::path applicationFolder(std::error_code &error)
{
    return programFile(error).parent_path();
}

std::filesystem::path programFile(std::error_code &error)
{
    // A full buffer means the answer was cut short.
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
            // Wine names a program started from a share "UNC\server\share\...", its own
            // form with the "\??\" cut off; the system never answers with a relative path.
            constexpr std::wstring_view wineShare = L"UNC\\";
            if (executable.starts_with(wineShare))
                executable.replace(0, wineShare.size(), L"\\\\");
            return executable;
        }
    }
    error = std::make_error_code(std::errc::filename_too_long);
    return {};
}

std::size_t longestProgramPath()
{
    return longestPath - 1;
}

} // namespace switching
