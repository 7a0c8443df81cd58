#pragma once

#include <string_view>

// The window's texts in UTF-8, byte for byte as they stand in resources/texts: their runs of
// spaces and the absent final newline matter.
namespace description::texts {

std::string_view instructions();
std::string_view creditLine();
std::string_view credits();

} // namespace description::texts
