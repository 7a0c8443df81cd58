#include "systemtext.h"

#include "windowserrorcategory.h"
#include "windowsstrings.h"

#include <string>
#include <windows.h>

namespace description {

std::string systemText(const std::error_code &error)
{
    std::string message = error.message();
    // Windows' own descriptions come from FormatMessageW, in UTF-16, already made UTF-8; the C
    // library's are in the ANSI code page.
    if (error.category() == switching::WindowsErrorCategory::instance() || message.empty())
        return message;
    const int wideSize = MultiByteToWideChar(CP_ACP, 0, message.data(),
                                             static_cast<int>(message.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_ACP, 0, message.data(), static_cast<int>(message.size()), wide.data(),
                        wideSize);
    return switching::utf8FromWide(wide);
}

} // namespace description
