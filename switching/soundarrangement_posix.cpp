#include "soundarrangement.h"

#include <cerrno>
#include <sys/stat.h>

namespace switching {

namespace {

bool missing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

EntryKind SoundArrangement::kindOf(const std::filesystem::path &entry)
{
    struct stat found = {};
    if (::lstat(entry.c_str(), &found) != 0)
        return missing(errno) ? EntryKind::Absent : EntryKind::Unreadable;
    if (!S_ISLNK(found.st_mode))
        return S_ISDIR(found.st_mode) ? EntryKind::Folder : EntryKind::File;
    struct stat target = {};
    if (::stat(entry.c_str(), &target) != 0)
        return missing(errno) || errno == ELOOP ? EntryKind::LinkToNothing : EntryKind::Unreadable;
    return S_ISDIR(target.st_mode) ? EntryKind::LinkToFolder : EntryKind::LinkToFile;
}

} // namespace switching
