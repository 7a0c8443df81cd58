#pragma once

#include <system_error>
#include <variant>

namespace switching {

// The game always loads its sounds from "sound"; "sound1" and "sound2" are the parking
// places of the set that is switched off.
enum class FolderName { Sound, Sound1, Sound2 };

// What stands under one of the three names, looked at without opening anything. A link is
// told apart by where it leads: a link to a folder serves the game as well as a folder does.
enum class EntryKind { Absent, Folder, LinkToFolder, File, LinkToFile, LinkToNothing, Unreadable };

// A folder, or a link to one: what the game can read its sounds from.
constexpr bool isFolder(EntryKind kind)
{
    return kind == EntryKind::Folder || kind == EntryKind::LinkToFolder;
}

// Something the switches refuse to rename: the game would then find it where it reads its
// sounds.
constexpr bool isNotAFolder(EntryKind kind)
{
    return kind != EntryKind::Absent && !isFolder(kind);
}

struct RenameStep
{
    FolderName from;
    FolderName to;

    bool operator==(const RenameStep &) const = default;
};

struct StepFailure
{
    RenameStep step;
    std::error_code error; // the system's error number and description

    bool operator==(const StepFailure &) const = default;
};

// What a switch did, with exactly the cases that can happen.
namespace outcome {

struct Done
{
    bool operator==(const Done &) const = default;
};

// The folder holding the program could not be found, so nothing was looked for or renamed.
struct AppFolderNotFound
{
    std::error_code error;

    bool operator==(const AppFolderNotFound &) const = default;
};

// Nothing was renamed: one of the names the switch would rename is not a folder.
struct NotAFolder
{
    FolderName name;
    EntryKind kind;

    bool operator==(const NotAFolder &) const = default;
};

// The only step, or the first of two, failed: the folders are as they were.
struct NothingChanged
{
    StepFailure failure;

    bool operator==(const NothingChanged &) const = default;
};

// The second step failed and the first one was put back: the folders are as they were.
struct FirstStepPutBack
{
    StepFailure failure;
    RenameStep putBack;

    bool operator==(const FirstStepPutBack &) const = default;
};

// The second step failed and so did putting the first one back: the folder moved by the
// first step keeps its new name.
struct PutBackFailed
{
    StepFailure failure;
    StepFailure putBack;

    bool operator==(const PutBackFailed &) const = default;
};

} // namespace outcome

using SwitchOutcome =
    std::variant<outcome::Done, outcome::AppFolderNotFound, outcome::NotAFolder,
                 outcome::NothingChanged, outcome::FirstStepPutBack, outcome::PutBackFailed>;

inline bool succeeded(const SwitchOutcome &result)
{
    return std::holds_alternative<outcome::Done>(result);
}

} // namespace switching
