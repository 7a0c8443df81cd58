#pragma once

#include <system_error>

namespace description {

// What a failed rename's error says about the game folder, as far as a player can act on it.
enum class ErrorKind {
    InUse,        // another program, perhaps the game, holds files in the folder
    AccessDenied, // Windows' "access denied": in use, or not the user's to change
    NoRight,      // the user may not change the folder
    ReadOnly,     // the drive is read-only
    Mounted,      // something is "busy": on these systems, a drive or share mounted on a name
    DriveError,   // the drive reports an error
    DriveFull,    // no room left on the drive, not even for a rename
    OtherDrive,   // the names lie on different drives or mounts
    LinkLoop,     // links that lead round in a circle
    NameTooLong,  // a path longer than the system takes
    Other,
};

ErrorKind kindOfError(const std::error_code &error);

} // namespace description
