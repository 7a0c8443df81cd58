#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Which language the player reads: the system's preferences, best first, and the first of them
// that the program has a catalog of. Languages are named as gettext names catalogs: the
// language, and the territory where it matters ("de", "pt_BR", "zh_CN"). Chinese is named by
// its script on either system: Simplified as "zh_CN", Traditional as "zh_TW", whichever
// territory or script the system names ("zh_SG", "zh-Hans-SG", "zh_HK", "zh-Hant").
namespace description {

// The language the program is written in, which needs no catalog.
inline constexpr std::string_view englishLanguage = "en";

// The value of an environment variable, or nothing where it is not set.
using EnvironmentVariable = std::function<const char *(const char *name)>;

// As gettext reads them: the first of LC_ALL, LC_MESSAGES and LANG that is set names the
// locale; where that is "C" or "POSIX" the player asked for the untranslated program, and the
// answer is English. Otherwise LANGUAGE, a list separated by colons, comes first where it is
// set, and the locale only where it is not. Where none of the three is set, LANGUAGE still
// counts: gettext takes the locale to be "C" then, for programs whose output a terminal in the
// C locale could not show, but the window shows every language whatever the locale. Codesets
// and modifiers are dropped: "de_DE.UTF-8" and "de_DE@euro" are both "de_DE". "C" inside
// LANGUAGE is English too.
std::vector<std::string> languagesFromEnvironment(const EnvironmentVariable &variable);

// Windows' names of the user's preferred UI languages, best first ("de-DE", "zh-Hans-CN"),
// in gettext's form ("de_DE", "zh_CN").
std::vector<std::string> languagesFromWindowsNames(const std::vector<std::string> &names);

// The first of preferred that the program has a catalog of, or English, which it always has.
// "de_AT" is read from "de" where there is no "de_AT", but "pt" is not read from "pt_BR":
// gettext's rule, which keeps a territory's own words to those who asked for them.
std::string_view catalogLanguageFor(const std::vector<std::string> &preferred,
                                    const std::vector<std::string_view> &available);

// The system's own list: the environment on Linux, the user's preferred UI languages on
// Windows.
std::vector<std::string> systemLanguages();

} // namespace description
