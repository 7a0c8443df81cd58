/*
 * Asks Windows for the user's preferred UI languages and splits the block of names into UTF-8
 * strings; a failed call gives an empty list.
 */
#include "language.h"

#include "windowsstrings.h"

#include <windows.h>

namespace description {

std::vector<std::string> systemLanguages()
{
    ULONG count = 0;
    ULONG size = 0;
    // Without a buffer, this call only reports the size the second one needs.
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) == FALSE ||
        size == 0)
        return {};
    std::wstring names(size, L'\0');
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size) == FALSE)
        return {};
    // One name after another, each ended by a null, the list by another.
    std::vector<std::string> found;
    // "de-DE\0en-US\0\0" gives names at 0 and 6, and stops at 12.
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = names.find(L'\0', start);
        found.push_back(
            switching::utf8FromWide(std::wstring_view(names).substr(start, end - start)));
        start = end + 1;
    }
    return languagesFromWindowsNames(found);
}

} // namespace description
