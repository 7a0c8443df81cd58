#include "renamenoreplace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace switching {

namespace {

std::error_code lastError()
{
    return {errno, std::system_category()};
}

int atomicNoReplace(const char *from, const char *to)
{
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#elif defined(__APPLE__)
    return ::renamex_np(from, to, RENAME_EXCL);
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

bool refusedByFilesystem(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// Where the filesystem has no hard links (FAT, some network and FUSE filesystems), or this one
// may not be made.
bool hardLinkRefused(int error)
{
    return refusedByFilesystem(error) || error == EPERM || error == EMLINK || error == EXDEV;
}

// A link is named itself, never the entry it points to.
int hardLinkItself(const char *from, const char *to)
{
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

// For filesystems without the atomic call: look first, without following links, then rename.
// A file or a link gets its new name as a second hard link, and loses the old one after; link
// fails rather than replace whatever another program put at the new name meanwhile. A folder
// cannot be hard-linked, and rename(2) replaces with a folder only an empty folder, so the
// worst such a race can do there is lose an empty folder. Only where the filesystem makes no
// hard links is a file or link renamed the same way, and there a file or link that appears
// at the new name between the look and the rename is replaced.
std::error_code lookThenRename(const detail::RenameCalls &calls, const char *from, const char *to)
{
    struct stat existing = {};
    if (::lstat(to, &existing) == 0)
        return std::make_error_code(std::errc::file_exists);
    if (errno != ENOENT)
        return lastError();
    struct stat source = {};
    if (::lstat(from, &source) != 0)
        return lastError();
    if (calls.afterLook)
        calls.afterLook();
    if (!S_ISDIR(source.st_mode)) {
        const detail::PathCall hardLink = calls.hardLink ? calls.hardLink : hardLinkItself;
        if (hardLink(from, to) == 0) {
            if (::unlink(from) == 0)
                return {};
            const std::error_code error = lastError();
            ::unlink(to);
            return error;
        }
        if (!hardLinkRefused(errno))
            return lastError();
    }
    if (std::rename(from, to) != 0)
        return lastError();
    return {};
}

} // namespace

namespace detail {

std::error_code renameNoReplaceWith(const RenameCalls &calls, const std::filesystem::path &from,
                                    const std::filesystem::path &to)
{
    if (calls.atomicRename(from.c_str(), to.c_str()) == 0)
        return {};
    const int error = errno;
    if (refusedByFilesystem(error))
        return lookThenRename(calls, from.c_str(), to.c_str());
    return {error, std::system_category()};
}

} // namespace detail

std::error_code renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    return detail::renameNoReplaceWith({atomicNoReplace}, from, to);
}

} // namespace switching
