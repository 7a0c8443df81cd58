#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace switching {

// Past MAX_PATH the wide calls take a path only in its verbatim form, which the system passes
// on as it stands: absolute, with backslashes, and nothing left to normalise. Every absolute
// path goes that way, so a short path and a long one take the same road.
std::wstring verbatimPath(const std::filesystem::path &path);

// The system's UTF-16, as the UTF-8 that the rest of the program speaks.
std::string utf8FromWide(std::wstring_view wide);

} // namespace switching
