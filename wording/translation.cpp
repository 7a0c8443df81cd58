/*
 * Words texts from one chosen catalog, where a null pointer means English. The choice is a static
 * shared by the functions here: the first use settles it from the system's languages, and
 * setReportLanguage writes over it through the returned reference.
 */
#include "translation.h"

#include "catalogs.h"
#include "language.h"

#include <algorithm>
#include <vector>

namespace description {

namespace {

const Catalog *catalogOf(std::string_view language)
{
    const std::span<const Catalog> all = catalogs();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Catalog &catalog) {
        return catalog.language == language;
    });
    // chosenCatalog keeps this pointer, so the catalogs must stay in place as long as texts are
    // looked up.
    return found == all.end() ? nullptr : &*found;
}

// Nothing for English.
const Catalog *&chosenCatalog()
{
    static const Catalog *chosen = [] {
        std::vector<std::string_view> available;
        for (const Catalog &catalog : catalogs())
            available.push_back(catalog.language);
        return catalogOf(catalogLanguageFor(systemLanguages(), available));
    }();
    return chosen;
}

} // namespace

std::string_view reportLanguage()
{
    const Catalog *chosen = chosenCatalog();
    return chosen == nullptr ? englishLanguage : chosen->language;
}

bool setReportLanguage(std::string_view language)
{
    chosenCatalog() = catalogOf(language);
    // A null pointer counts as success only for "en".
    return chosenCatalog() != nullptr || language == englishLanguage;
}

std::string_view translated(std::string_view text)
{
    const Catalog *chosen = chosenCatalog();
    if (chosen == nullptr)
        return text;
    const auto found =
        std::find_if(chosen->entries.begin(), chosen->entries.end(),
                     [&](const Translation &entry) { return entry.english == text; });
    // Without a match the result views the caller's own characters and lasts only as long as they
    // do.
    return found == chosen->entries.end() ? text : found->translated;
}

} // namespace description
