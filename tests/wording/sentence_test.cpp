/*
 * Checks how sentence() fills numbered placeholders with values and how sentences() joins finished
 * sentences into one text, here with English in force.
 */
#include "sentence.h"

#include <doctest/doctest.h>

#include <initializer_list>
#include <string>

using description::sentence;
using description::sentences;

TEST_CASE("a sentence takes its values by number, wherever they stand")
{
    struct Row
    {
        const char *text;
        std::string expected;
    };
    // Values count from 1 and may be used twice or out of order. A doubled percent sign gives one,
    // and a number beyond the values, such as %3$s with two of them, is left standing.
    const std::initializer_list<Row> rows = {
        {"Click %1$s first, then %2$s.", R"(Click "a" first, then "b".)"},
        {"Erst %2$s, dann %1$s.", R"(Erst "b", dann "a".)"},
        {"%1$s and %1$s again", R"("a" and "a" again)"},
        {"100%% sure", "100% sure"},
        {"a value that is not there, %3$s, stays as written", "a value that is not there, %3$s, "
                                                              "stays as written"},
        {"a lone % and a trailing %", "a lone % and a trailing %"},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.text));
        CHECK(sentence(row.text, {"\"a\"", "\"b\""}) == row.expected);
    }
}

TEST_CASE("a value is put in as it is, never read as a placeholder")
{
    // A second pass over the result would take the value's own %2$s for a placeholder.
    CHECK(sentence("There is already a folder %1$s.", {"%2$s"}) ==
          "There is already a folder %2$s.");
}

TEST_CASE("sentences one after the other, in English with a space, leaving out an empty one")
{
    CHECK(sentences({}).empty());
    CHECK(sentences({"One."}) == "One.");
    CHECK(sentences({"One.", "", "Two.", "Three."}) == "One. Two. Three.");
    // An empty first sentence leaves no space in front.
    CHECK(sentences({"", "Two."}) == "Two.");
    CHECK(sentences({"%2$s", "%1$s"}) == "%2$s %1$s");
}
