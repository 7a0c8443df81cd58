#include "norename.h"

#include <string>
#include <windows.h>

namespace switching {

namespace {

// Windows' own error numbers, described in the system's words and mapped onto the portable
// conditions so that callers can compare them with std::errc.
class WindowsErrorCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "windows"; }

    std::string message(int code) const override
    {
        wchar_t *buffer = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
        if (length == 0 || buffer == nullptr)
            return "Windows error " + std::to_string(code);
        std::wstring text(buffer, length);
        LocalFree(buffer);
        while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' ||
                                 text.back() == L' ' || text.back() == L'.'))
            text.pop_back();
        const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                            size, nullptr, nullptr);
        return utf8;
    }

    std::error_condition default_error_condition(int code) const noexcept override
    {
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return std::errc::no_such_file_or_directory;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return std::errc::file_exists;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return std::errc::permission_denied;
        case ERROR_WRITE_PROTECT:
            return std::errc::read_only_file_system;
        default:
            return {code, *this};
        }
    }
};

const std::error_category &windowsCategory()
{
    static const WindowsErrorCategory category;
    return category;
}

} // namespace

std::error_code renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails whenever the new name is taken.
    if (MoveFileExW(from.c_str(), to.c_str(), 0))
        return {};
    return {static_cast<int>(GetLastError()), windowsCategory()};
}

} // namespace switching
