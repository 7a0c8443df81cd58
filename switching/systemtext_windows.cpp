#include "systemtext.h"

#include "windowserrorcategory.h"
#include "windowsstrings.h"

#include <string>

namespace switching {

std::string systemText(const std::error_code &error)
{
    std::string message = error.message();
    // Windows' own descriptions come from FormatMessageW, in UTF-16, already made UTF-8; the C
    // library's are in the ANSI code page.
    if (error.category() == WindowsErrorCategory::instance() || message.empty())
        return message;
    return utf8FromWide(wideFromAnsiCodePage(message));
}

} // namespace switching
