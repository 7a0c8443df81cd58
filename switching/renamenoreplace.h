#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace switching {

// Renames an entry within its parent folder and fails, rather than replacing it, when
// anything at all already exists under the new name: a folder (even an empty one), a file
// or a symbolic link, broken or not.
std::error_code renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to);

#ifndef _WIN32
namespace detail {

// A system call taking two paths: 0 on success, otherwise -1 with errno set.
using PathCall = int (*)(const char *from, const char *to);

// The calls a rename is made of, replaceable so that the fallback for filesystems that
// refuse the atomic no-replace rename, and its races, can be exercised anywhere.
struct RenameCalls
{
    PathCall atomicRename;                // the kernel's atomic no-replace rename
    PathCall hardLink = nullptr;          // a second name for a file or link; linkat by default
    std::function<void()> afterLook = {}; // runs between the fallback's look and its rename
};

std::error_code renameNoReplaceWith(const RenameCalls &calls, const std::filesystem::path &from,
                                    const std::filesystem::path &to);

} // namespace detail
#endif

} // namespace switching
