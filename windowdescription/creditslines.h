#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace description {

// The width of a piece of text, in whatever unit the width it is wrapped to is in.
using TextWidth = std::function<int(std::string_view)>;

// The credits broken into lines no wider than width, at spaces, as a label's word wrap breaks
// them: a run of spaces that no longer fits starts the next part on a new line, and the
// spaces at a break are not part of either line. Spaces that open the text stay on the first
// line. A word wider than a line has a line of its own.
std::vector<std::string_view> wrapLines(std::string_view text, int width, const TextWidth &widthOf);

} // namespace description
