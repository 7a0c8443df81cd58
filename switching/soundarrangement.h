#pragma once

#include "switchoutcome.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace switching {

// The three names as they stand in the game folder, and which of the arrangements the switches
// move between they make, if any.
class SoundArrangement
{
public:
    enum class Known {
        Normal,    // sound, sound1: the game hears every sound
        Silent,    // sound1, sound2: the game hears nothing, its full set kept in sound2
        PlimoOnly, // sound, sound2: only plimos, the full set kept in sound2
        Other,
    };

    SoundArrangement(EntryKind sound, EntryKind sound1, EntryKind sound2);

    // Looks at the names in the folder without opening anything but folders, each listed
    // only as far as its first entry, to tell whether it is empty. Where names are
    // case-sensitive, an entry whose name differs from one of the three only in case stands
    // for it, as it does for the game, which looks for its folders without regard to case.
    static SoundArrangement lookAt(const std::filesystem::path &folder);

    // The folder itself is no longer there: moved, renamed, or its drive removed.
    static bool folderIsGone(const std::filesystem::path &folder);

    // What stands at one path, looked at as the three names are.
    static EntryKind kindOf(const std::filesystem::path &entry);

    [[nodiscard]] EntryKind operator[](FolderName name) const;
    [[nodiscard]] Known known() const;

    // The entry under a name as the disk spells it: the name itself, or the one entry that
    // differs from it only in case.
    [[nodiscard]] std::string nameOnDisk(FolderName name) const;
    // The entries that stand for one name when there are more than one, as the disk spells
    // them; empty otherwise.
    [[nodiscard]] std::vector<std::string> sameNameEntries(FolderName name) const;
    // What each of those entries is, in the same order; empty where they were not looked at.
    [[nodiscard]] std::vector<EntryKind> sameNameKinds(FolderName name) const;
    // Something of another drive or share is mounted on the entry.
    [[nodiscard]] bool mountPoint(FolderName name) const;

    // The same, with the entries under a name spelled as given, or marked as a mount point.
    [[nodiscard]] SoundArrangement spelled(FolderName name, std::vector<std::string> entries,
                                           std::vector<EntryKind> kinds = {}) const;
    [[nodiscard]] SoundArrangement mountedOn(FolderName name) const;

    bool operator==(const SoundArrangement &) const = default;

private:
    std::array<EntryKind, 3> kinds_;
    // The spellings on the disk where they are not the name itself.
    std::array<std::vector<std::string>, 3> spellings_;
    std::array<std::vector<EntryKind>, 3> sameNameKinds_;
    std::array<bool, 3> mountPoints_{};
};

#ifdef _WIN32
namespace detail {
// What an entry is, by the attributes and the reparse tag that the system lists for it.
EntryKind kindFromListing(unsigned long attributes, unsigned long reparseTag);
} // namespace detail
#endif

} // namespace switching
