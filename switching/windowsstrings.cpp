#include "windowsstrings.h"

#include <windows.h>

namespace switching {

std::wstring verbatimPath(const std::filesystem::path &path)
{
    std::wstring text = path.lexically_normal().make_preferred().wstring();
    if (!path.is_absolute() || text.starts_with(LR"(\\?\)"))
        return text;
    if (text.starts_with(LR"(\\)"))
        return LR"(\\?\UNC\)" + text.substr(2);
    return LR"(\\?\)" + text;
}

namespace {

std::wstring wideFrom(std::string_view text, UINT codePage)
{
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), size);
    return wide;
}

} // namespace

std::wstring wideFromUtf8(std::string_view utf8)
{
    return wideFrom(utf8, CP_UTF8);
}

std::wstring wideFromAnsiCodePage(std::string_view text)
{
    return wideFrom(text, CP_ACP);
}

std::string utf8FromWide(std::wstring_view wide)
{
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace switching
