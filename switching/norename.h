#pragma once

#include <filesystem>
#include <system_error>

namespace switching {

// Renames an entry within its parent folder and fails, rather than replacing it, when
// anything at all already exists under the new name: a folder (even an empty one), a file
// or a symbolic link, broken or not.
std::error_code renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to);

#ifndef _WIN32
namespace detail {

// The kernel's atomic no-replace rename: 0 on success, otherwise -1 with errno set.
using AtomicRename = int (*)(const char *from, const char *to);

// renameNoReplace with the atomic call given, so the fallback for filesystems that
// refuse it can be exercised anywhere.
std::error_code renameNoReplaceWith(AtomicRename atomicRename, const std::filesystem::path &from,
                                    const std::filesystem::path &to);

} // namespace detail
#endif

} // namespace switching
