/*
 * Checks how the program chooses its language from what the user prefers. Names come either from
 * environment variables or from the list Windows gives; each source is turned into a list of names
 * as gettext writes them, best first, and catalogLanguageFor() takes the first that a catalog
 * serves, or English. Most of this runs on made-up variables and lists, so the results do not
 * depend on the machine; the test built for Windows alone compares the real list with a second
 * system call.
 */
#include "language.h"

#include <doctest/doctest.h>

#include <map>
#include <string>
#include <vector>

using description::catalogLanguageFor;
using description::languagesFromEnvironment;
using description::languagesFromWindowsNames;

namespace {

// The catalogs this program carries.
const std::vector<std::string_view> carried{"de", "fr", "es", "pt_BR", "ru", "pl", "zh_CN", "ja"};

// Takes the place of the process's environment: the lookup returns null for a variable that is not
// set and an empty string for one set to nothing, two cases the rows try separately. The pointers
// it returns lead into the map, which outlives the call.
std::string chosenFrom(const std::map<std::string, std::string> &environment)
{
    const std::vector<std::string> preferred =
        languagesFromEnvironment([&](const char *name) -> const char * {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        });
    return std::string(catalogLanguageFor(preferred, carried));
}

} // namespace

TEST_CASE("the language from the environment, as gettext reads it")
{
    struct Row
    {
        const char *what;
        std::map<std::string, std::string> environment;
        const char *chosen;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE goes before them all, unless
    // the locale they give is C or POSIX. In its list the first name with a catalog wins:
    // it:pt_BR:de passes over it and stops at pt_BR, while it:nl ends in English though LANG asks
    // for German. A name may lose its territory, de_AT giving de, but pt_PT does not become pt_BR.
    const std::vector<Row> rows{
        {"nothing set", {}, "en"},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"a codeset and a modifier", {{"LANG", "fr_FR.ISO-8859-15@euro"}}, "fr"},
        {"a territory without a catalog of its own", {{"LANG", "de_AT.UTF-8"}}, "de"},
        {"a language without a catalog", {{"LANG", "it_IT.UTF-8"}}, "en"},
        {"LC_MESSAGES before LANG",
         {{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         "es"},
        {"LC_ALL before LC_MESSAGES",
         {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         "ru"},
        {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
        {"LANGUAGE before the locale", {{"LANGUAGE", "ja"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
        {"LANGUAGE's first with a catalog",
         {{"LANGUAGE", "it:pt_BR:de"}, {"LANG", "it_IT.UTF-8"}},
         "pt_BR"},
        {"LANGUAGE with none that has a catalog gives English, not the locale's",
         {{"LANGUAGE", "it:nl"}, {"LANG", "de_DE.UTF-8"}},
         "en"},
        {"LANGUAGE with empty parts", {{"LANGUAGE", "::fr::"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"an empty LANGUAGE counts as unset", {{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {"LANGUAGE ignored where the locale is C",
         {{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}},
         "en"},
        {"LANGUAGE ignored where the locale is POSIX",
         {{"LANGUAGE", "de"}, {"LANG", "POSIX"}},
         "en"},
        {"LANGUAGE counts where the locale is C.UTF-8",
         {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}},
         "de"},
        {"LANGUAGE counts where no locale is set at all", {{"LANGUAGE", "de"}}, "de"},
        {"C inside LANGUAGE is English", {{"LANGUAGE", "C:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {"English asked for first", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {"Brazilian Portuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"European Portuguese has no catalog of its own", {{"LANG", "pt_PT.UTF-8"}}, "en"},
        {"Portuguese alone is not read as Brazilian",
         {{"LANGUAGE", "pt:fr"}, {"LANG", "pt_PT"}},
         "fr"},
        {"Simplified Chinese", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        {"Chinese as written in Taiwan has no catalog", {{"LANG", "zh_TW.UTF-8"}}, "en"},
        {"Chinese as written in Taiwan, then mainland China",
         {{"LANGUAGE", "zh_TW:zh_CN"}},
         "zh_CN"},
        {"GB18030", {{"LANG", "zh_CN.GB18030"}}, "zh_CN"},
        {"Singapore writes Simplified Chinese", {{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
        {"Simplified Chinese by its script", {{"LANGUAGE", "zh_Hans:ja"}}, "zh_CN"},
        {"Simplified Chinese by its script, in Singapore",
         {{"LANGUAGE", "zh_Hans_SG"}, {"LANG", "de_DE.UTF-8"}},
         "zh_CN"},
        {"Hong Kong writes Traditional Chinese, never read as Simplified",
         {{"LANGUAGE", "zh_HK:ja"}, {"LANG", "zh_HK.UTF-8"}},
         "ja"},
        {"Traditional Chinese by its script, never read as Simplified",
         {{"LANGUAGE", "zh_Hant:zh_Hant_TW:ja"}},
         "ja"},
        {"Japanese in EUC-JP", {{"LANG", "ja_JP.eucJP"}}, "ja"},
        {"the letters' case as some systems write it", {{"LANG", "PT_br.utf8"}}, "pt_BR"},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.what));
        CHECK(chosenFrom(row.environment) == row.chosen);
    }
}

TEST_CASE("the language from Windows' preferred UI languages")
{
    struct Row
    {
        std::vector<std::string> names;
        const char *chosen;
    };
    // For Chinese the script weighs more than the region: zh-Hans-HK gives zh_CN, and zh-Hant-CN
    // passes on to Japanese. English ends the search although it is not among the carried
    // catalogs, so en-US before de-DE gives en.
    const std::vector<Row> rows{
        {{}, "en"},
        {{"de-DE"}, "de"},
        {{"de-CH", "en-US"}, "de"},
        {{"en-US", "de-DE"}, "en"},
        {{"it-IT", "fr-FR"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "es-ES"}, "es"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-Hans-HK"}, "zh_CN"},
        {{"zh-Hans"}, "zh_CN"},
        {{"zh-Hans-SG"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},
        {{"zh-HK", "ja-JP"}, "ja"},
        {{"zh-Hant", "ja-JP"}, "ja"},
        {{"zh-TW", "ja-JP"}, "ja"},
        {{"zh-Hant-CN", "ja-JP"}, "ja"},
        {{"ru-RU"}, "ru"},
        {{"pl-PL"}, "pl"},
        {{"es-419"}, "es"},
        {{"sr-Latn-RS", "fr-CA"}, "fr"},
    };
    for (const Row &row : rows) {
        // Joins the row's names into one string, so that a failure shows which list was tried.
        std::string names;
        for (const std::string &name : row.names)
            names += name + " ";
        CAPTURE(names);
        CHECK(catalogLanguageFor(languagesFromWindowsNames(row.names), carried) == row.chosen);
    }
}

TEST_CASE("the names as gettext writes them")
{
    CHECK(languagesFromWindowsNames({"de-DE", "zh-Hant-TW", "es-419", "fr"}) ==
          std::vector<std::string>{"de_DE", "zh_TW", "es_419", "fr"});
    // The codeset after the dot and the modifier after the at sign are cut off. The other
    // variables are unset, so LANGUAGE alone makes the list.
    CHECK(languagesFromEnvironment([](const char *name) -> const char * {
              return std::string_view(name) == "LANGUAGE" ? "sr_RS@latin:de_DE.UTF-8:de" : nullptr;
          }) == std::vector<std::string>{"sr_RS", "de_DE", "de"});
    // Chinese by its script, the same from either system.
    CHECK(languagesFromWindowsNames({"zh-SG", "zh-Hans-SG", "zh-HK", "zh-Hant-MO", "zh"}) ==
          std::vector<std::string>{"zh_CN", "zh_CN", "zh_TW", "zh_TW", "zh"});
    // Doubles stay in the list, and a plain zh is left as it is, with no region added.
    CHECK(languagesFromEnvironment([](const char *name) -> const char * {
              return std::string_view(name) == "LANGUAGE" ? "zh_SG.UTF-8:zh_Hans_SG:zh_HK:zh_MO:zh"
                                                          : nullptr;
          }) == std::vector<std::string>{"zh_CN", "zh_CN", "zh_TW", "zh_TW", "zh"});
}

#ifdef _WIN32
#include <windows.h>

// The list read from the system, against the name of the one language Windows says the user
// sees first, asked for another way.
TEST_CASE("the system's preferred UI languages, first the one the user sees")
{
    std::wstring name(LOCALE_NAME_MAX_LENGTH, L'\0');
    const int length = LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT),
                                        name.data(), static_cast<int>(name.size()), 0);
    // The length includes the closing null and is 0 on failure, so anything above 1 means a name
    // was written.
    REQUIRE(length > 1);
    // Cuts off the closing null and the unused rest: de-DE comes back with length 6 and keeps 5
    // characters.
    name.resize(static_cast<std::size_t>(length - 1));
    const std::vector<std::string> languages = description::systemLanguages();
    REQUIRE_FALSE(languages.empty());
    // Sends the name through the same conversion, so both sides are in gettext's form. Locale
    // names are plain ASCII, so narrowing them character by character loses nothing.
    CHECK(languages.front() ==
          languagesFromWindowsNames({std::string(name.begin(), name.end())}).front());
}
#endif
