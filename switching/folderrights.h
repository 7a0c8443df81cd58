#pragma once

#include <filesystem>

namespace switching {

// Whether the folder is one that the user this program runs as may not change, while an
// administrator may: a folder under "Program Files" on Windows, with the program started
// without elevation. Always false where the system knows no such thing, or cannot tell.
bool onlyAnAdministratorMayChange(const std::filesystem::path &folder);

} // namespace switching
