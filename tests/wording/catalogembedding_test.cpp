// A catalog with what is hard to carry through a CMake script, made into C++ by the build as
// the program's own are: every byte arrives, and only what gettext would use is there.

#include "catalogs.h"

#include <doctest/doctest.h>

#include <map>
#include <string>

TEST_CASE("a catalog's entries reach the program byte for byte, and only the translated ones")
{
    REQUIRE(description::catalogs().size() == 1);
    const description::Catalog &catalog = description::catalogs().front();
    CHECK(catalog.language == "tricky");
    std::map<std::string, std::string> entries;
    for (const description::Translation &entry : catalog.entries)
        entries.emplace(entry.english, entry.translated);
    const std::map<std::string, std::string> expected{
        {"a; b [c] \\; d", "ä; ö [ü] \\; ß"},
        {"quotes \"and\" a new line\nin two strings",
         "«Anführungszeichen» \"und\" eine neue Zeile\nin zwei"},
        {"%1$s then %2$s\t100%%", "%2$s vor %1$s\t100%%"},
        {"a string whose end is a backslash \\", "世界 \\"},
    };
    CHECK(entries == expected);
    CHECK(catalog.entries.size() == expected.size());
}
