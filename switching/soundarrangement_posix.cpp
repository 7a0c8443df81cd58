#include "soundarrangement.h"

#include <cerrno>
#include <sys/stat.h>

namespace switching {

EntryKind SoundArrangement::kindOf(const std::filesystem::path &entry)
{
    struct stat found = {};
    if (::lstat(entry.c_str(), &found) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::Absent : EntryKind::Unreadable;
    if (S_ISLNK(found.st_mode))
        return EntryKind::Link;
    return S_ISDIR(found.st_mode) ? EntryKind::Folder : EntryKind::File;
}

} // namespace switching
