/*
 * Checks the translations carried in the program against the files they were made from, and how
 * the report falls back to English. Two readers take the English texts from the gettext template
 * and the language names from po/LINGUAS; the first test holds the embedded catalogs against both.
 * The report language is a setting shared by the whole program, so the tests switch it through
 * InLanguage, whose destructor puts English back for the tests that follow.
 */
#include "catalogs.h"
#include "language.h"
#include "mainwindow.h"
#include "sentence.h"
#include "translation.h"

#include <doctest/doctest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using description::catalogs;
using description::translated;

namespace {

// A msgid of the template, its escapes undone, as the program writes it.
std::string unescaped(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        // Takes the escaped character along with its backslash, so that an escaped backslash
        // followed by n gives a backslash and an n, not a line break.
        const char next = text[++i];
        result += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return result;
}

// Every English text of the template that xgettext made from the sources.
std::vector<std::string> templateTexts()
{
    std::ifstream file(CATALOG_TEMPLATE);
    REQUIRE(file);
    std::vector<std::string> texts;
    std::string line;
    std::string *growing = nullptr;
    bool obsolete = false;
    while (std::getline(file, line)) {
        if (line.starts_with("msgid \"")) {
            // Cuts off the 7 characters before the text and the closing quote: a line of 12
            // characters holding Exit leaves 12 - 8 = 4.
            texts.push_back(unescaped(line.substr(7, line.size() - 8)));
            growing = &texts.back();
        } else if (line.starts_with("\"") && growing != nullptr) {
            *growing += unescaped(line.substr(1, line.size() - 2));
        } else {
            // Any other line ends the msgid, so the quoted lines that follow a msgstr are not
            // added to the English text.
            growing = nullptr;
            obsolete = obsolete || line.starts_with("#~");
        }
    }
    CHECK_FALSE(obsolete);
    REQUIRE_FALSE(texts.empty());
    CHECK(texts.front().empty()); // the header
    // The header is no text to translate; without it the count can be compared with the catalogs'
    // entries.
    texts.erase(texts.begin());
    return texts;
}

// The languages po/LINGUAS lists, separated by spaces and lines, after its comments.
std::set<std::string> listedLanguages()
{
    std::ifstream file(CATALOG_LANGUAGES);
    REQUIRE(file);
    std::set<std::string> languages;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("#"))
            continue;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            languages.insert(word);
    }
    return languages;
}

// A multiset lets a translation put its placeholders in another order, but not drop, add or repeat
// one.
std::multiset<std::string> placeholders(std::string_view text)
{
    static const std::regex placeholder(R"(%[0-9]+\$s)");
    std::multiset<std::string> found;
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
        // If the language is refused, REQUIRE ends the test here, and the destructor does not run
        // for the unfinished object.
        REQUIRE(description::setReportLanguage(language));
    }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
    InLanguage(InLanguage &&) = delete;
    InLanguage &operator=(InLanguage &&) = delete;
    ~InLanguage() { description::setReportLanguage(description::englishLanguage); }
};

} // namespace

TEST_CASE("the program carries every catalog whole, each text of the template once")
{
    const std::vector<std::string> texts = templateTexts();
    const std::set<std::string> languages = listedLanguages();
    // Without a lower bound, the comparison at the end would pass with no language on either side.
    CHECK(languages.size() >= 8);
    std::set<std::string> carried;
    for (const description::Catalog &catalog : catalogs()) {
        CAPTURE(catalog.language);
        carried.insert(std::string(catalog.language));
        CHECK(catalog.entries.size() == texts.size());
        for (const std::string &english : texts) {
            CAPTURE(english);
            // Counting instead of stopping at the first match also finds an entry carried twice.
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
    const std::string english = description::reportTitle();
    CHECK(english == "Plimo Sound Beta 0.1: the switch was not made");
    for (const description::Catalog &catalog : catalogs()) {
        CAPTURE(catalog.language);
        // Lives for one round of the loop, so English is back before the next language is set.
        const InLanguage language(catalog.language);
        CHECK(description::reportLanguage() == catalog.language);
        const std::string title = description::reportTitle();
        CHECK(title.starts_with(description::caption));
        CHECK(title.find("%1$s") == std::string::npos);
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
    CHECK_FALSE(description::setReportLanguage("it"));
    CHECK(description::reportLanguage() == description::englishLanguage);
    CHECK(translated(description::openGameFolderCaption) == "Open game folder");

    const InLanguage german("de");
    CHECK(translated("A sentence no catalog has.") == "A sentence no catalog has.");
    CHECK(description::sentence("No catalog has %1$s.", {"\"sound\""}) ==
          R"(No catalog has "sound".)");
    // Shows that German was in force, so the English above came from the missing entries.
    CHECK(translated(description::openGameFolderCaption) == "Spielordner öffnen");
}
