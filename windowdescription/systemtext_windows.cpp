#include "systemtext.h"

#include "windowserrorcategory.h"
#include "windowsstrings.h"

#include <string>

namespace description {

std::string systemText(const std::error_code &error)
{
    std::string message = error.message();
    // Windows' own descriptions come from FormatMessageW, in UTF-16, already made UTF-8; the C
    // library's are in the ANSI code page.
    if (error.category() == switching::WindowsErrorCategory::instance() || message.empty())
        return message;
    return switching::utf8FromWide(switching::wideFromAnsiCodePage(message));
}

} // namespace description
