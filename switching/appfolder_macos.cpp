/*
 * Finds the running executable's folder through dyld, asking a second time with a buffer of the
 * reported length when 1024 bytes are too few.
 */
#include "appfolder.h"

#include <climits>

#include <cerrno>
#include <cstdint>
#include <mach-o/dyld.h>
#include <string>

namespace switching {

std::filesystem::path applicationFolder(std::error_code &error)
{
    std::uint32_t size = 1024;
    std::string executable(size, '\0');
    if (_NSGetExecutablePath(executable.data(), &size) != 0) {
        // size now holds the length needed.
        executable.assign(size, '\0');
        if (_NSGetExecutablePath(executable.data(), &size) != 0) {
            error = std::make_error_code(std::errc::filename_too_long);
            return {};
        }
    }
    // Cut at the first null: a path of 20 bytes would otherwise keep the buffer's other 1004.
    executable.resize(executable.find('\0'));
    error.clear();
    return std::filesystem::path(executable).parent_path();
}

std::size_t longestProgramPath()
{
    return PATH_MAX - 1;
}

} // namespace switching
