#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace switching {

// What the folder's rights say of renaming the names within it, for the user this program
// runs as, so that a refusal can be told apart: the user's rights, or something else.
enum class RenameRights {
    Unknown,           // the system knows no such rights, or cannot tell
    Allowed,           // the rights allow it: what refused the rename is something else
    AdministratorOnly, // denied to this user, granted to an administrator once elevated
    Denied,            // denied, and starting the program as administrator would not help
};

// Renaming entry, a name within folder, takes a name added to the folder and the old one
// taken away: by the right to delete the entry, or by the folder's right to delete a child.
RenameRights renameRights(const std::filesystem::path &folder, const std::filesystem::path &entry);

namespace detail {

// What one holder of rights is granted of those a rename needs.
struct RenameAccess
{
    bool addSubfolder = false; // on the folder
    bool deleteChild = false;  // on the folder
    bool deleteEntry = false;  // on the entry itself
};

// A folder on another machine is judged there, against the user the share knows, whom an
// elevated token here does not change.
enum class PathKind { Local, Network };

bool allowsRename(const RenameAccess &access);

// The decision, from what the user's token is granted and what an administrator's would be
// (nullopt where it could not be found out), whether the user's token is elevated already,
// and where the folder is.
RenameRights decideRenameRights(std::optional<RenameAccess> user,
                                std::optional<RenameAccess> administrator, bool elevated,
                                PathKind kind);

#ifdef _WIN32
// Where a folder named in the verbatim form is: on a share, by its name or by a drive letter
// that stands for one, or on this machine.
PathKind pathKindOf(const std::wstring &verbatim);
#endif

} // namespace detail

} // namespace switching
