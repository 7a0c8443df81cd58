/*
 * Checks that the catalogs built into the program agree with the gettext files in po/, and that
 * the report's title and buttons follow the language set. The expected texts and languages come
 * from the functions of catalogtemplate.h, which read the files while the test runs, so a catalog
 * that no longer fits them fails here. The language is a setting of the whole program; InLanguage
 * puts English back at the end of its scope, and the tests count on finding it so.
 */
#include "catalogs.h"
#include "catalogtemplate.h"
#include "language.h"
#include "mainwindow.h"
#include "sentence.h"
#include "translation.h"

#include <doctest/doctest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

using description::catalogs;
using description::translated;

namespace {

// Order is lost in a multiset but number is kept: %2$s before %1$s equals the reverse, while a
// %1$s used twice does not equal one.
std::multiset<std::string> placeholders(std::string_view text)
{
    static const std::regex placeholder(R"(%[0-9]+\$s)");
    std::multiset<std::string> found;
    // The regex iterators walk a std::string and need it to outlive the loop, hence a named copy
    // of the view.
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), placeholder);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Back to English whatever the test did.
struct InLanguage
{
    explicit InLanguage(std::string_view language)
    {
        REQUIRE(description::setReportLanguage(language));
    }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
    InLanguage(InLanguage &&) = delete;
    InLanguage &operator=(InLanguage &&) = delete;
    // Runs also when a failed REQUIRE leaves the test early by an exception.
    ~InLanguage() { description::setReportLanguage(description::englishLanguage); }
};

} // namespace

TEST_CASE("the program carries every catalog whole, each text of the template once")
{
    const std::vector<std::string> texts = catalogTemplateTexts();
    const std::set<std::string> languages = catalogLanguages();
    CHECK(languages.size() >= 8);
    std::set<std::string> carried;
    for (const description::Catalog &catalog : catalogs()) {
        CAPTURE(catalog.language);
        carried.insert(std::string(catalog.language));
        // Together with the count of one below, this rules out entries the template does not have.
        CHECK(catalog.entries.size() == texts.size());
        for (const std::string &english : texts) {
            CAPTURE(english);
            std::size_t times = 0;
            for (const description::Translation &entry : catalog.entries) {
                if (entry.english != english)
                    continue;
                ++times;
                CHECK_FALSE(entry.translated.empty());
                CHECK(placeholders(entry.translated) == placeholders(english));
            }
            CHECK(times == 1);
        }
    }
    CHECK(carried == languages);
}

TEST_CASE("the report's title and buttons in each language, the program's name first")
{
    // Taken before a language is set, to compare with in the loop and after it.
    const std::string english = description::reportTitle();
    CHECK(english == "Plimo Sound Beta 0.1: the switch was not made");
    for (const description::Catalog &catalog : catalogs()) {
        CAPTURE(catalog.language);
        const InLanguage language(catalog.language);
        CHECK(description::reportLanguage() == catalog.language);
        const std::string title = description::reportTitle();
        CHECK(title.starts_with(description::caption));
        CHECK(title.find("%1$s") == std::string::npos);
        // A title missing from the catalog would come out in English, so this finds the gap.
        CHECK(title != english);
        for (const std::string_view button :
             {description::openGameFolderCaption, description::startAsAdministratorCaption}) {
            CAPTURE(button);
            CHECK_FALSE(translated(button).empty());
            CHECK(translated(button) != button);
        }
    }
    CHECK(description::reportLanguage() == description::englishLanguage);
    CHECK(description::reportTitle() == english);
    CHECK(translated(description::openGameFolderCaption) == "Open game folder");
}

TEST_CASE("English stands in for a language without a catalog and for an entry a catalog lacks")
{
    // A refused language leaves the one in force, here English, as it was.
    CHECK_FALSE(description::setReportLanguage("it"));
    CHECK(description::reportLanguage() == description::englishLanguage);
    CHECK(translated(description::openGameFolderCaption) == "Open game folder");

    const InLanguage german("de");
    CHECK(translated("A sentence no catalog has.") == "A sentence no catalog has.");
    // The placeholder is filled even though the sentence itself fell back to English.
    CHECK(description::sentence("No catalog has %1$s.", {"\"sound\""}) ==
          R"(No catalog has "sound".)");
    CHECK(translated(description::openGameFolderCaption) == "Spielordner öffnen");
}
