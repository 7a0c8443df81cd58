#include "windowsstrings.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace switching {

namespace {

bool separator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool driveLetter(std::wstring_view text)
{
    return text.size() >= 2 && text[1] == L':' &&
           ((text[0] >= L'A' && text[0] <= L'Z') || (text[0] >= L'a' && text[0] <= L'z'));
}

// The path's components after its root, with "." dropped and ".." taking the one before it,
// never the root: what the system itself does to a path that is not yet verbatim.
std::wstring normalisedTail(std::wstring_view tail)
{
    std::vector<std::wstring_view> parts;
    std::size_t start = 0;
    while (start <= tail.size()) {
        std::size_t end = start;
        while (end < tail.size() && !separator(tail[end]))
            ++end;
        const std::wstring_view part = tail.substr(start, end - start);
        if (part == L"..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::wstring text;
    for (const std::wstring_view part : parts) {
        if (!text.empty())
            text += L'\\';
        text += part;
    }
    return text;
}

} // namespace

// Its own grammar rather than std::filesystem's, which in this toolchain takes no "\\server"
// for a root and folds the leading "\\" of a network path into one.
std::wstring verbatimPath(const std::filesystem::path &path)
{
    const std::wstring &text = path.native();
    // Verbatim and device paths go to the system as they stand.
    if (text.starts_with(LR"(\\?\)") || text.starts_with(LR"(\\.\)") ||
        text.starts_with(LR"(\??\)"))
        return text;
    if (text.size() > 2 && separator(text[0]) && separator(text[1])) {
        // \\server\share\rest: the server and the share are the root, which ".." never
        // leaves.
        const std::wstring_view unc = std::wstring_view(text).substr(2);
        std::size_t rootEnd = 0;
        for (int part = 0; part < 2 && rootEnd < unc.size(); ++part) {
            while (rootEnd < unc.size() && separator(unc[rootEnd]))
                ++rootEnd;
            while (rootEnd < unc.size() && !separator(unc[rootEnd]))
                ++rootEnd;
        }
        const std::wstring root = normalisedTail(unc.substr(0, rootEnd));
        const std::wstring tail = normalisedTail(unc.substr(rootEnd));
        return LR"(\\?\UNC\)" + root + (tail.empty() ? L"" : L"\\" + tail);
    }
    if (driveLetter(text) && text.size() >= 3 && separator(text[2])) {
        const std::wstring tail = normalisedTail(std::wstring_view(text).substr(3));
        return LR"(\\?\)" + text.substr(0, 2) + L'\\' + tail;
    }
    // Relative, or relative to a drive or to the current drive's root: only the system knows
    // where that is, so it gets it as it is.
    return text;
}

std::wstring plainPath(const std::wstring &path)
{
    constexpr std::wstring_view share = LR"(\\?\UNC\)";
    constexpr std::wstring_view local = LR"(\\?\)";
    if (path.starts_with(share))
        return LR"(\\)" + path.substr(share.size());
    if (path.starts_with(local) && driveLetter(std::wstring_view(path).substr(local.size())))
        return path.substr(local.size());
    return path;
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
