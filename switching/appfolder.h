#pragma once

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace switching {

// The folder that holds the running executable, as the system tells it at this moment, so
// it follows the game folder when that is moved while the program runs. When the system
// cannot tell (a path too long for it, say), the answer is an error, never a guess such as
// the working folder.
std::filesystem::path applicationFolder(std::error_code &error);

#ifdef _WIN32
// The running executable itself, as applicationFolder finds it.
std::filesystem::path programFile(std::error_code &error);
#endif

// The longest path, in characters, that the system can name a program's place by.
std::size_t longestProgramPath();

} // namespace switching
