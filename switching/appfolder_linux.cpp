#include "appfolder.h"

#include <climits>

namespace switching {

std::filesystem::path applicationFolder(std::error_code &error)
{
    // The kernel's own link, read afresh: it names the executable's present place, and fails
    // with ENAMETOOLONG where that is longer than the kernel will spell out.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return executable.parent_path();
}

std::size_t longestProgramPath()
{
    return PATH_MAX - 1;
}

} // namespace switching
