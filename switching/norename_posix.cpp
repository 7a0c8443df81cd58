#include "norename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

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

// Some network and FUSE filesystems know no atomic no-replace rename. Looking first (without
// following links) leaves a race with another program, but rename(2) replaces only an empty
// folder, so the worst that race can do is lose an empty folder, never a sound set.
std::error_code lookThenRename(const char *from, const char *to)
{
    struct stat existing = {};
    if (::lstat(to, &existing) == 0)
        return std::make_error_code(std::errc::file_exists);
    if (errno != ENOENT)
        return lastError();
    if (std::rename(from, to) != 0)
        return lastError();
    return {};
}

} // namespace

namespace detail {

std::error_code renameNoReplaceWith(AtomicRename atomicRename, const std::filesystem::path &from,
                                    const std::filesystem::path &to)
{
    if (atomicRename(from.c_str(), to.c_str()) == 0)
        return {};
    const int error = errno;
    if (refusedByFilesystem(error))
        return lookThenRename(from.c_str(), to.c_str());
    return {error, std::system_category()};
}

} // namespace detail

std::error_code renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    return detail::renameNoReplaceWith(atomicNoReplace, from, to);
}

} // namespace switching
