/*
 * Wraps greedily in one pass over the words: a line takes words until the next would make it wider
 * than width. The lines are views into the caller's text, which must outlive them.
 */
#include "creditslines.h"

#include <algorithm>
#include <optional>

namespace description {

std::vector<std::string_view> wrapLines(std::string_view text, int width, const TextWidth &widthOf)
{
    std::vector<std::string_view> lines;
    std::size_t lineStart = 0;
    std::optional<std::size_t> lineEnd; // past the line's last word; none before its first
    for (std::size_t wordStart = text.find_first_not_of(' '); wordStart != std::string_view::npos;
         wordStart = text.find_first_not_of(' ', *lineEnd)) {
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        // With one unit a character and width 5, "aa bb cc" gives "aa bb" and "cc".
        if (lineEnd && widthOf(text.substr(lineStart, wordEnd - lineStart)) > width) {
            lines.push_back(text.substr(lineStart, *lineEnd - lineStart));
            lineStart = wordStart;
        }
        lineEnd = wordEnd;
    }
    // Empty text, or only spaces, yields no lines.
    if (lineEnd)
        lines.push_back(text.substr(lineStart, *lineEnd - lineStart));
    return lines;
}

} // namespace description
