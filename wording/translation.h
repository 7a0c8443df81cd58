#pragma once

#include <string_view>

namespace description {

// Marks an English text for the catalogs where it is written, for one that is translated
// where it is shown rather than where it is written; it stays English until translated() is
// asked.
constexpr const char *translatable(const char *english)
{
    return english;
}

// The language the reports are worded in, as its catalog is named ("de", "pt_BR"), or "en":
// chosen once, at the first call, from the languages the player prefers.
std::string_view reportLanguage();

// Words the reports in language from now on, for the tests that try every language. False,
// and English, where the program has no catalog of it.
bool setReportLanguage(std::string_view language);

// english in the report's language; english itself where the catalog has no entry for it.
std::string_view translated(std::string_view english);

} // namespace description
