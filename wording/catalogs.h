#pragma once

#include <span>
#include <string_view>

namespace description {

// One entry of a catalog: the English as the program writes it, and its translation.
struct Translation
{
    std::string_view english;
    std::string_view translated;
};

// The translated entries of one language, named as gettext names catalogs: "de", "pt_BR".
struct Catalog
{
    std::string_view language;
    std::span<const Translation> entries;
};

// Every catalog the program carries, made at build time from po/*.po.
std::span<const Catalog> catalogs();

} // namespace description
