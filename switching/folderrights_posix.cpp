#include "folderrights.h"

#include <sys/stat.h>
#include <unistd.h>

namespace switching {

// Renaming within a folder takes writing to it and passing through it; in a folder whose
// sticky bit is set, also owning the folder or the entry. Where these allow it and the rename
// was still refused, something else refused it: a file in use, or the server of the folder.
RenameRights renameRights(const std::filesystem::path &folder, const std::filesystem::path &entry)
{
    struct stat self = {};
    if (::stat(folder.c_str(), &self) != 0)
        return RenameRights::Unknown;
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return RenameRights::Denied;
    const uid_t user = ::geteuid();
    if ((self.st_mode & S_ISVTX) == 0 || user == 0 || self.st_uid == user)
        return RenameRights::Allowed;
    struct stat itself = {};
    if (::lstat((folder / entry).c_str(), &itself) != 0)
        return RenameRights::Unknown;
    return itself.st_uid == user ? RenameRights::Allowed : RenameRights::Denied;
}

} // namespace switching
