#pragma once

#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace switching {

// The game always loads its sounds from "sound"; "sound1" and "sound2" are the parking
// places of the set that is switched off.
enum class FolderName { Sound, Sound1, Sound2 };

// What stands under one of the three names, looked at without opening anything. A link is
// told apart by where it leads: a link to a folder serves the game as well as a folder does.
// A folder that holds nothing is told apart, since the game finds no sound in it.
enum class EntryKind {
    Absent,
    Folder,
    LinkToFolder,
    EmptyFolder,
    LinkToEmptyFolder,
    File,
    LinkToFile,
    LinkToNothing,
    Unreadable,
};

// A folder, or a link to one: what the game can read its sounds from, and what the switches
// rename.
constexpr bool isFolder(EntryKind kind)
{
    return kind == EntryKind::Folder || kind == EntryKind::LinkToFolder ||
           kind == EntryKind::EmptyFolder || kind == EntryKind::LinkToEmptyFolder;
}

// A folder, or a link to one, with something in it: a set of sounds, as far as the program can
// tell without opening anything.
constexpr bool holdsSomething(EntryKind kind)
{
    return kind == EntryKind::Folder || kind == EntryKind::LinkToFolder;
}

constexpr bool isEmptyFolder(EntryKind kind)
{
    return kind == EntryKind::EmptyFolder || kind == EntryKind::LinkToEmptyFolder;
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

// Nothing was renamed: one of the names the switch would rename or rename to stands for more
// than one entry, by names that differ only in case, and the game could read any of them.
struct SameNameTwice
{
    FolderName name;
    std::vector<std::string> entries; // as they are spelled on the disk, in name order

    bool operator==(const SameNameTwice &) const = default;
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

using SwitchOutcome = std::variant<outcome::Done, outcome::AppFolderNotFound, outcome::NotAFolder,
                                   outcome::SameNameTwice, outcome::NothingChanged,
                                   outcome::FirstStepPutBack, outcome::PutBackFailed>;

inline bool succeeded(const SwitchOutcome &result)
{
    return std::holds_alternative<outcome::Done>(result);
}

} // namespace switching
