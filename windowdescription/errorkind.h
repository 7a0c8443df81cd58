#pragma once

#include <system_error>

namespace description {

// What a failed rename's error says about the game folder, as far as a player can act on it.
enum class ErrorKind {
    InUse,           // another program, perhaps the game, holds files in the folder
    InUseOrNoRight,  // Windows' "access denied": in use, or not the user's to change
    CannotBeChanged, // no right to change the folder, or a read-only drive
    Mounted,         // a drive or a share is mounted on one of the names
    Other,
};

ErrorKind kindOfError(const std::error_code &error);

} // namespace description
