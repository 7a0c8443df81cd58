#pragma once

#include <system_error>

namespace switching {

// Windows' own error numbers (GetLastError), described in the system's words and in the
// user's language, and mapped onto the portable conditions so that callers can compare them
// with std::errc.
class WindowsErrorCategory : public std::error_category
{
public:
    [[nodiscard]] const char *name() const noexcept override { return "windows"; }
    [[nodiscard]] std::string message(int code) const override;
    [[nodiscard]] std::error_condition default_error_condition(int code) const noexcept override;

    static const WindowsErrorCategory &instance();
};

std::error_code lastWindowsError();

} // namespace switching
