/*
 * Lets std::error_code carry, describe and compare Windows error numbers. lastWindowsError ties
 * the calling thread's last error to the one shared category; message then fetches the system's
 * text for it, and default_error_condition decides which std::errc it equals.
 */
#include "windowserrorcategory.h"

#include "windowsstrings.h"

#include <string>
#include <windows.h>

namespace switching {

std::string WindowsErrorCategory::message(int code) const
{
    wchar_t *buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is where the system leaves the
    // address of the text it allocated.
    auto *allocated = reinterpret_cast<wchar_t *>(&buffer); // NOLINT(*-reinterpret-cast)
    // No arguments are passed for inserts, so marks such as %1 must stay in the text unfilled.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, allocated, 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return "Windows error " + std::to_string(code);
    std::wstring text(buffer, length);
    LocalFree(buffer);
    // The report adds its own full stop.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    return utf8FromWide(text);
}

std::error_condition WindowsErrorCategory::default_error_condition(int code) const noexcept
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
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INSUFFICIENT_BUFFER:
        return std::errc::filename_too_long;
    default:
        // A number without a portable counterpart keeps this category, so it equals no std::errc
        // value.
        return {code, *this};
    }
}

const WindowsErrorCategory &WindowsErrorCategory::instance()
{
    // Categories are compared by address, so everyone must share this one object.
    static const WindowsErrorCategory category;
    return category;
}

std::error_code lastWindowsError()
{
    // Braces evaluate left to right, so the error is read before instance() runs.
    return {static_cast<int>(GetLastError()), WindowsErrorCategory::instance()};
}

} // namespace switching
