#pragma once

#include "catalogs.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace description {

// The bytes of one entry in the unpacked catalogs: its English, then its translation.
struct EntryLengths
{
    std::uint16_t english;
    std::uint16_t translated;
};

// One language's entries, by their lengths.
struct PackedCatalog
{
    std::string_view language;
    std::span<const EntryLengths> entries;
};

// The catalogs as the program carries them: every entry's English and translation, one after
// another, language after language, deflated. The English of each message comes once for each
// language; deflated, the repeats take almost nothing.
class UnpackedCatalogs
{
public:
    // No catalogs at all where deflated does not hold what the lengths say.
    UnpackedCatalogs(std::span<const unsigned char> deflated,
                     std::span<const PackedCatalog> packed);

    UnpackedCatalogs(const UnpackedCatalogs &) = delete;
    UnpackedCatalogs &operator=(const UnpackedCatalogs &) = delete;
    UnpackedCatalogs(UnpackedCatalogs &&) = delete;
    UnpackedCatalogs &operator=(UnpackedCatalogs &&) = delete;
    ~UnpackedCatalogs() = default;

    [[nodiscard]] std::span<const Catalog> catalogs() const { return catalogs_; }

private:
    std::string text_;
    std::vector<std::vector<Translation>> entries_;
    std::vector<Catalog> catalogs_;
};

} // namespace description
