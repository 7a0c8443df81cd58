#pragma once

#include <filesystem>

namespace switching {

// What the folder's rights say of renaming the names within it, for the user this program
// runs as, so that a refusal can be told apart: the user's rights, or something else.
enum class RenameRights {
    Unknown,           // the system knows no such rights, or cannot tell
    Allowed,           // the rights allow it: what refused the rename is something else
    AdministratorOnly, // denied to this user, granted to an administrator once elevated
    Denied,            // denied, and starting the program as administrator would not help
};

RenameRights renameRights(const std::filesystem::path &folder);

} // namespace switching
