#pragma once

#include <string>
#include <system_error>

namespace switching {

// The system's description of an error, in the user's language, as UTF-8. The C library
// describes its errors in the encoding of the locale, which need not be UTF-8.
std::string systemText(const std::error_code &error);

} // namespace switching
