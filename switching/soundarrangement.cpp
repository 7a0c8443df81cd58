#include "soundarrangement.h"

#include <cstddef>

namespace switching {

SoundArrangement::SoundArrangement(EntryKind sound, EntryKind sound1, EntryKind sound2)
    : kinds_{sound, sound1, sound2}
{}

SoundArrangement SoundArrangement::lookAt(const std::filesystem::path &folder)
{
    return {kindOf(folder / "sound"), kindOf(folder / "sound1"), kindOf(folder / "sound2")};
}

EntryKind SoundArrangement::operator[](FolderName name) const
{
    return kinds_.at(static_cast<std::size_t>(name));
}

SoundArrangement::Known SoundArrangement::known() const
{
    const bool sound = isFolder(kinds_[0]);
    const bool sound1 = isFolder(kinds_[1]);
    const bool sound2 = isFolder(kinds_[2]);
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
