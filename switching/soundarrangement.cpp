/*
 * Answers questions about a snapshot of the three names without touching the disk. Each array
 * holds one slot per name, reached through the enumerator's value. The copying methods build a
 * changed snapshot and leave the original as it was, so a lookup can add spellings and mount
 * points step by step before known() sorts the result.
 */
#include "soundarrangement.h"

#include "switches.h"

#include <cstddef>
#include <utility>

namespace switching {

namespace {

std::size_t at(FolderName name)
{
    // Sound, Sound1 and Sound2 give 0, 1 and 2, the order in which the constructor fills kinds_;
    // reordering the enumerators would mix up the slots.
    return static_cast<std::size_t>(name);
}

} // namespace

SoundArrangement::SoundArrangement(EntryKind sound, EntryKind sound1, EntryKind sound2)
    : kinds_{sound, sound1, sound2}
{}

EntryKind SoundArrangement::operator[](FolderName name) const
{
    return kinds_.at(at(name));
}

std::string SoundArrangement::nameOnDisk(FolderName name) const
{
    const std::vector<std::string> &spelling = spellings_.at(at(name));
    if (spelling.size() == 1)
        return spelling.front();
    // No spelling recorded, or several: the name itself is the answer.
    return std::string(folderLiteral(name));
}

std::vector<std::string> SoundArrangement::sameNameEntries(FolderName name) const
{
    const std::vector<std::string> &spelling = spellings_.at(at(name));
    return spelling.size() > 1 ? spelling : std::vector<std::string>{};
}

std::vector<EntryKind> SoundArrangement::sameNameKinds(FolderName name) const
{
    return sameNameEntries(name).empty() ? std::vector<EntryKind>{} : sameNameKinds_.at(at(name));
}

bool SoundArrangement::mountPoint(FolderName name) const
{
    return mountPoints_.at(at(name));
}

SoundArrangement SoundArrangement::spelled(FolderName name, std::vector<std::string> entries,
                                           std::vector<EntryKind> kinds) const
{
    SoundArrangement changed = *this;
    // The plain spelling is stored as none, so that this arrangement still equals one built
    // without spellings.
    if (entries.size() == 1 && entries.front() == folderLiteral(name))
        entries.clear();
    changed.spellings_.at(at(name)) = std::move(entries);
    changed.sameNameKinds_.at(at(name)) = std::move(kinds);
    return changed;
}

SoundArrangement SoundArrangement::mountedOn(FolderName name) const
{
    SoundArrangement changed = *this;
    changed.mountPoints_.at(at(name)) = true;
    return changed;
}

SoundArrangement::Known SoundArrangement::known() const
{
    for (const std::vector<std::string> &spelling : spellings_) {
        if (spelling.size() > 1)
            return Known::Other;
    }
    // An empty folder holds no set, so it plays no role.
    const bool sound = holdsSomething(kinds_[0]);
    const bool sound1 = holdsSomething(kinds_[1]);
    const bool sound2 = holdsSomething(kinds_[2]);
    // Absence is tested apart from emptiness: Folder, Folder, EmptyFolder is Other, not Normal,
    // because the empty sound2 still occupies its name.
    const bool absent1 = kinds_[1] == EntryKind::Absent;
    const bool absent2 = kinds_[2] == EntryKind::Absent;
    if (sound && sound1 && absent2)
        return Known::Normal;
    if (kinds_[0] == EntryKind::Absent && sound1 && sound2)
        return Known::Silent;
    if (sound && absent1 && sound2)
        return Known::PlimoOnly;
    return Known::Other;
}

} // namespace switching
