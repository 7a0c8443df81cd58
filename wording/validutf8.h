#pragma once

#include <string>
#include <string_view>

namespace description {

// The text as it is where it is valid UTF-8; each byte that is not part of a valid sequence,
// such as a folder name's Latin-1 "ä", shown as \xE4, so that no report holds broken text.
std::string validUtf8(std::string_view bytes);

} // namespace description
