#pragma once

#include "folderrights.h"
#include "soundarrangement.h"
#include "switches.h"
#include "switchoutcome.h"

#include <filesystem>
#include <optional>
#include <string>

namespace description {

// What the report tells the player to do next, as an action as well as in words, so that
// where it leads can be followed and checked.
struct NextStep
{
    enum class Action {
        None,                 // nothing is wrong with the folders for what was asked
        Click,                // click button, then the one clicked before, if that is still wanted
        Rename,               // rename name to newName, within the game folder
        MoveOut,              // move name, which is no folder or an empty one, out of the folder
        PutIn,                // put a folder called name into the game folder
        StartAsAdministrator, // start this program again as administrator, then click again
        CloseProgram,         // close the game or the program that holds its files, click again
        Other, // something outside the game folder: check a drive, start the program again...
    };

    Action action = Action::None;
    switching::Switch button = switching::Switch::DisableAllSounds;
    switching::FolderName name = switching::FolderName::Sound;
    // The entry acted on as the disk spells it, where that is not name itself.
    std::string entry;
    std::string newName;
    // After a rename, a move or a folder put in: the click that leads on, if one must come
    // before the one clicked is clicked again, and whether it is to be clicked again at all.
    std::optional<switching::Switch> via;
    bool clickAgain = true;
    std::string text;

    bool operator==(const NextStep &) const = default;
};

// What the player reads, in UTF-8, when a switch could not be made.
struct FailureReport
{
    // What happened, what the game folder holds now, and what to click or do next.
    std::string summary;
    // For the few who need it: the folder names, the system's words, the error number, and
    // the folder that was looked at.
    std::string details;
    // Where the sound folders are, for a button that opens it; empty when unknown.
    std::filesystem::path gameFolder;
    // The name that made the switch fail, when one did: one that the failing step renames or
    // renames to.
    std::optional<switching::FolderName> blamed;
    NextStep next;
    // What the click asks for is so already: the report informs rather than warns.
    bool alreadyDone = false;

    bool operator==(const FailureReport &) const = default;
};

// found is the arrangement as it stands after the failure, or nothing when the folder could
// not be looked at; rights, what the folder's rights say of renaming in it. Empty when the
// switch was made.
FailureReport failureReport(switching::Switch clicked, const switching::SwitchOutcome &outcome,
                            const std::optional<switching::SoundArrangement> &found,
                            const std::filesystem::path &gameFolder = {},
                            switching::RenameRights rights = switching::RenameRights::Unknown);

// The report of a click, after looking at its game folder again: what is on the disk now,
// whoever changed it, is what the report describes. Nothing when the switch was made.
std::optional<FailureReport> failureReport(switching::Switch clicked,
                                           const switching::SwitchRun &run);

// A click on a switch: it is made in the folder asked for once, and answered with the report
// to show when it could not be made.
std::optional<FailureReport> pressSwitch(switching::Switch clicked,
                                         const switching::AppFolderQuery &appFolder);

} // namespace description
