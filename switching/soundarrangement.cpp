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
    using enum EntryKind;
    if (kinds_ == std::array{Folder, Folder, Absent})
        return Known::Normal;
    if (kinds_ == std::array{Absent, Folder, Folder})
        return Known::Silent;
    if (kinds_ == std::array{Folder, Absent, Folder})
        return Known::ItemOnly;
    return Known::Other;
}

} // namespace switching
