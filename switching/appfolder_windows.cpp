#include "appfolder.h"

#include "windowserrorcategory.h"
#include "windowsstrings.h"

#include <string>
#include <windows.h>

namespace switching {

namespace {

// Paths may be far longer than MAX_PATH, up to this many characters with the final null.
constexpr DWORD longestPath = 32768;

// Where the system says the program was started from, which it keeps when the file is moved.
std::filesystem::path startedFrom(std::error_code &error)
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

// The program's own file, opened as the program starts and held to its end, with every share
// mode, so that nothing is kept from moving, renaming or replacing it: the handle goes with
// the file, wherever on its drive the player moves it.
HANDLE heldProgramFile()
{
    static const HANDLE held = [] {
        std::error_code lost;
        const std::filesystem::path started = startedFrom(lost);
        if (lost)
            return INVALID_HANDLE_VALUE;
        return CreateFileW(verbatimPath(started).c_str(), FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    }();
    return held;
}

// Before any click: asked for later, the path the program started from may already name
// another file.
[[maybe_unused]] const HANDLE openedAtStart = heldProgramFile();

// Whether the path names the file the handle holds. A file server, and wine, may answer with
// the name the file was opened by, though it has been moved since; acting on that name would
// switch the folders of the game the program was moved away from.
bool names(const std::wstring &path, HANDLE held)
{
    HANDLE named = CreateFileW(verbatimPath(path).c_str(), FILE_READ_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION there{};
    BY_HANDLE_FILE_INFORMATION ours{};
    const bool same = GetFileInformationByHandle(named, &there) != FALSE &&
                      GetFileInformationByHandle(held, &ours) != FALSE &&
                      there.dwVolumeSerialNumber == ours.dwVolumeSerialNumber &&
                      there.nFileIndexHigh == ours.nFileIndexHigh &&
                      there.nFileIndexLow == ours.nFileIndexLow;
    CloseHandle(named);
    return same;
}

} // namespace

std::filesystem::path applicationFolder(std::error_code &error)
{
    return programFile(error).parent_path();
}

std::filesystem::path programFile(std::error_code &error)
{
    HANDLE held = heldProgramFile();
    if (held == INVALID_HANDLE_VALUE)
        return startedFrom(error);
    // Where the file is now, asked once.
    std::wstring path(longestPath, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(held, path.data(), longestPath, FILE_NAME_NORMALIZED);
    if (length == 0) {
        error = lastWindowsError();
        return {};
    }
    if (length >= longestPath) {
        error = std::make_error_code(std::errc::filename_too_long);
        return {};
    }
    path.resize(length);
    if (!names(path, held)) {
        // Where the program is now cannot be told: no guess.
        error = std::error_code(ERROR_FILE_NOT_FOUND, WindowsErrorCategory::instance());
        return {};
    }
    error.clear();
    // People and the shell know the path without its verbatim prefix.
    return plainPath(path);
}

std::size_t longestProgramPath()
{
    return longestPath - 1;
}

} // namespace switching
