#pragma once

#include <system_error>

namespace switching {

// What a failed rename's error says about the game folder, as far as a player can act on it.
enum class FailureReason {
    NotFound,     // the old name is not there
    Taken,        // the new name is taken
    InUse,        // another program, perhaps the game, holds files in the folder
    AccessDenied, // Windows' "access denied": in use, or not the user's to change
    NoRight,      // refused by the folder's rights, or by whoever serves the folder
    ReadOnly,     // the drive is read-only
    Busy,         // something is "busy": on these systems, a drive or share mounted on a name
    DriveError,   // the drive reports an error
    DriveFull,    // no room left on the drive, not even for a rename
    NotInPlace,   // the system cannot rename the entry within its folder ("cross-device")
    LinkLoop,     // links that lead round in a circle
    NameTooLong,  // a path longer than the system takes
    Other,
};

FailureReason reasonOf(const std::error_code &error);

// The same for Windows' own numbers (GetLastError), which map onto the portable conditions
// only roughly; defined everywhere, so that the mapping is checked where the tests run.
FailureReason reasonOfWindowsError(unsigned long code);

} // namespace switching
