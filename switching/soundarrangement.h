#pragma once

#include "switchoutcome.h"

#include <array>
#include <filesystem>

namespace switching {

// The three names as they stand in the game folder, and which of the arrangements the switches
// move between they make, if any.
class SoundArrangement
{
public:
    enum class Known {
        Normal,    // sound, sound1: the game hears every sound
        Silent,    // sound1, sound2: the game hears nothing, its full set parked in sound2
        PlimoOnly, // sound, sound2: only plimos, the full set parked in sound2
        Other,
    };

    SoundArrangement(EntryKind sound, EntryKind sound1, EntryKind sound2);

    // Looks at the names in the folder without opening anything.
    static SoundArrangement lookAt(const std::filesystem::path &folder);

    [[nodiscard]] EntryKind operator[](FolderName name) const;
    [[nodiscard]] Known known() const;

    bool operator==(const SoundArrangement &) const = default;

private:
    static EntryKind kindOf(const std::filesystem::path &entry);

    std::array<EntryKind, 3> kinds_;
};

#ifdef _WIN32
namespace detail {
// What an entry is, by the attributes and the reparse tag that the system lists for it.
EntryKind kindFromListing(unsigned long attributes, unsigned long reparseTag);
} // namespace detail
#endif

} // namespace switching
