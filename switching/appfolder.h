#pragma once

#include <filesystem>
#include <system_error>

namespace switching {

// The folder that holds the running executable, as the system tells it at this moment, so
// it follows the game folder when that is moved while the program runs. When the system
// cannot tell (a path too long for it, say), the answer is an error, never a guess such as
// the working folder.
std::filesystem::path applicationFolder(std::error_code &error);

} // namespace switching
