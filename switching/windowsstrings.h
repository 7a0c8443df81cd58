#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace switching {

// Past MAX_PATH the wide calls take a path only in its verbatim form, which the system passes
// on as it stands: absolute, with backslashes, and nothing left to normalise. Every absolute
// path goes that way, so a short path and a long one take the same road.
std::wstring verbatimPath(const std::filesystem::path &path);

// The path as people and the shell know it, "C:\..." or "\\server\...", where the system
// answered with the verbatim form; any other path as it stands.
std::wstring plainPath(const std::wstring &path);

// The program speaks UTF-8; the wide Windows calls, UTF-16. The C library's own texts are in
// the ANSI code page.
std::string utf8FromWide(std::wstring_view wide);
std::wstring wideFromUtf8(std::string_view utf8);
std::wstring wideFromAnsiCodePage(std::string_view text);

} // namespace switching
