/*
 * Inflates the catalogs into one string and cuts it into English and translation pairs, following
 * the length tables in order. The views point into text_, so the text is moved there before the
 * first is taken. When inflating fails, the constructor returns early and catalogs_ stays empty.
 */
#include "packedcatalogs.h"

#include "inflate.h"

namespace description {

UnpackedCatalogs::UnpackedCatalogs(std::span<const unsigned char> deflated,
                                   std::span<const PackedCatalog> packed)
{
    std::size_t size = 0;
    for (const PackedCatalog &catalog : packed)
        for (const EntryLengths &entry : catalog.entries)
            size += entry.english + entry.translated;
    std::optional<std::string> text = inflate(deflated, size);
    if (!text)
        return;
    text_ = std::move(*text);
    const std::string_view all(text_);
    std::size_t next = 0;
    entries_.reserve(packed.size());
    for (const PackedCatalog &catalog : packed) {
        std::vector<Translation> &entries = entries_.emplace_back();
        entries.reserve(catalog.entries.size());
        for (const EntryLengths &entry : catalog.entries) {
            const std::string_view english = all.substr(next, entry.english);
            const std::string_view translated = all.substr(next + entry.english, entry.translated);
            // Lengths {5, 6} take bytes 0 to 4 and 5 to 10, so the next entry starts at 11.
            next += entry.english + entry.translated;
            entries.push_back({english, translated});
        }
        catalogs_.push_back({catalog.language, entries});
    }
}

} // namespace description
