/*
 * Checks how wrapLines splits text into lines no wider than a limit, first on small made-up rows,
 * then on the real credits. Both cases pass the same measuring function, so widths are plain byte
 * counts and no font is needed.
 */
#include "creditslines.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <string>
#include <string_view>
#include <vector>

using description::wrapLines;

namespace {

// One unit per byte, so a character of several bytes would count more than once.
int oneACharacter(std::string_view piece)
{
    return static_cast<int>(piece.size());
}

} // namespace

TEST_CASE("lines break at spaces, and the spaces at a break belong to neither line")
{
    struct Row
    {
        const char *name;
        std::string_view text;
        int width;
        std::vector<std::string_view> lines;
    };
    // With width 6, "   ab" takes 5 and adding " cd" would make 8, so "cd" moves down.
    const std::initializer_list<Row> rows = {
        {"what fits stays one line", "ab cd", 5, {"ab cd"}},
        {"a run of spaces too wide starts a new part", "ab      cd", 5, {"ab", "cd"}},
        {"spaces that open the text stay", "   ab cd", 8, {"   ab cd"}},
        {"opening spaces count towards the width", "   ab cd", 6, {"   ab", "cd"}},
        {"a word wider than a line has one of its own", "a abcdefgh b", 4, {"a", "abcdefgh", "b"}},
        {"spaces at the end are not drawn", "ab cd    ", 5, {"ab cd"}},
        {"a line exactly as wide as the label fits", "abc de", 6, {"abc de"}},
        {"nothing but spaces is no line", "     ", 3, {}},
        {"nothing is no line", "", 3, {}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(wrapLines(row.text, row.width, oneACharacter) == row.lines);
    }
}

TEST_CASE("the credits break into their parts where their runs of spaces are")
{
    // About the width of the label, in characters of an average width.
    const std::vector<std::string_view> lines =
        wrapLines(description::texts::credits(), 34, oneACharacter);
    // front() and back() below need at least one line.
    REQUIRE_FALSE(lines.empty());
    CHECK(lines.front().find("-Credits-") != std::string_view::npos);
    CHECK(lines.back().ends_with("=)"));
    std::string joined;
    for (const std::string_view line : lines) {
        // Holds only while no word of the credits exceeds 34, as such a word gets its own overlong
        // line.
        CHECK(line.size() <= 34);
        CHECK_FALSE(line.ends_with(' '));
        joined += line;
    }
    // Breaks drop spaces, so both sides are compared without them; a lost, repeated or reordered
    // word still shows.
    std::string words(description::texts::credits());
    std::erase(words, ' ');
    std::erase(joined, ' ');
    CHECK(joined == words);
}
