#include "failurereport.h"

#include "appfolder.h"
#include "errorkind.h"
#include "folderrights.h"
#include "mainwindow.h"
#include "systemtext.h"

#include <array>
#include <type_traits>
#include <vector>

namespace description {

namespace {

using switching::EntryKind;
using switching::FolderName;
using switching::SoundArrangement;
using switching::StepFailure;
using switching::Switch;
using Action = NextStep::Action;
using Known = SoundArrangement::Known;

constexpr std::array allNames{FolderName::Sound, FolderName::Sound1, FolderName::Sound2};

std::string literal(FolderName name)
{
    return std::string(switching::folderLiteral(name));
}

std::string quoted(FolderName name)
{
    return '"' + literal(name) + '"';
}

// A button by the caption the player sees on it.
std::string quoted(Switch button)
{
    Role role = Role::RestoreAllButton;
    if (button == Switch::DisableAllSounds)
        role = Role::DisableAllButton;
    else if (button == Switch::EnableOnlyPlimoSound)
        role = Role::EnableOnlyPlimoButton;
    return '"' + std::string(control(role).text) + '"';
}

std::string reason(const std::error_code &error)
{
    return switching::systemText(error) + " (error " + std::to_string(error.value()) + ")";
}

std::string stepDetails(const StepFailure &failure)
{
    return "Renaming " + quoted(failure.step.from) + " to " + quoted(failure.step.to) +
           " failed: " + reason(failure.error) + ".";
}

// As the system spells it, which is how the player's file manager shows it.
std::string shown(const std::filesystem::path &folder)
{
    const std::u8string text = folder.u8string();
    return {text.begin(), text.end()};
}

std::string kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        return "a folder";
    case EntryKind::LinkToFolder:
        return "a link to a folder";
    case EntryKind::File:
        return "a file";
    case EntryKind::LinkToFile:
        return "a link to a file";
    case EntryKind::LinkToNothing:
        return "a link to nothing";
    case EntryKind::Unreadable:
        return "something the system could not look at";
    case EntryKind::Absent:
        break;
    }
    return "nothing";
}

// The same entry named again, once its kind has been said.
std::string thatEntry(EntryKind kind)
{
    if (switching::isFolder(kind))
        return "that folder";
    return kind == EntryKind::File ? "the file" : "the link";
}

// "a", "a and b", "a, b and c"; or "a or b".
std::string listed(const std::vector<std::string> &items, const std::string &last = " and ")
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last : ", ";
        text += items[i];
    }
    return text;
}

bool holdsNone(const SoundArrangement &found)
{
    for (const FolderName name : allNames) {
        if (found[name] != EntryKind::Absent)
            return false;
    }
    return true;
}

std::string whatTheGamePlays(EntryKind sound)
{
    if (switching::isFolder(sound))
        return "so the game plays whatever \"sound\" holds";
    if (sound == EntryKind::Absent)
        return "so the game plays no sound";
    if (sound == EntryKind::Unreadable)
        return "so the game may find no sounds";
    return "so the game finds no sound folder and plays no sound";
}

// On the three arrangements the switches move between, the sets are named by the roles the
// names have there; anywhere else only what the disk shows is said: each name and its kind.
std::string stateSentence(const SoundArrangement &found, bool byRoles)
{
    switch (byRoles ? found.known() : Known::Other) {
    case Known::Normal:
        return "Every sound is on: the game's full sound set is in \"sound\", and the "
               "plimo-only set waits in \"sound1\".";
    case Known::Silent:
        return "All sounds are off: the game finds no \"sound\" folder, its full sound set is "
               "parked in \"sound2\", and the plimo-only set waits in \"sound1\".";
    case Known::PlimoOnly:
        return "Only plimos are heard: \"sound\" holds the plimo-only set, and the full sound "
               "set is parked in \"sound2\".";
    case Known::Other:
        break;
    }
    if (holdsNone(found))
        return "The folder this program is in holds none of \"sound\", \"sound1\" and "
               "\"sound2\".";
    std::vector<std::string> parts;
    std::vector<std::string> absent;
    for (const FolderName name : allNames) {
        if (found[name] == EntryKind::Absent)
            absent.push_back(quoted(name));
        else
            parts.push_back(quoted(name) + " is " + kindName(found[name]));
    }
    if (!absent.empty())
        parts.push_back("there is no " + listed(absent, " or "));
    return "In the game folder, " + listed(parts) + ", " +
           whatTheGamePlays(found[FolderName::Sound]) + ".";
}

NextStep step(Action action, std::string text)
{
    NextStep next;
    next.action = action;
    next.text = std::move(text);
    return next;
}

NextStep click(Switch button, std::string text)
{
    NextStep next = step(Action::Click, std::move(text));
    next.button = button;
    return next;
}

NextStep onName(Action action, FolderName name, std::string text, std::string newName = {})
{
    NextStep next = step(action, std::move(text));
    next.name = name;
    next.newName = std::move(newName);
    return next;
}

std::string checkTheDrive()
{
    return "check that the drive is connected and works";
}

// What frees a name that is taken, without taking a folder out of the game folder: a folder
// is renamed beside the others, anything else is moved out.
NextStep freeName(FolderName name, EntryKind kind, const std::string &then)
{
    const std::string taken = "The name " + quoted(name) + " is taken by " + kindName(kind) + ": ";
    if (kind == EntryKind::Unreadable)
        return step(Action::Other, taken + checkTheDrive() + ", then " + then + ".");
    if (switching::isFolder(kind)) {
        const std::string kept = literal(name) + " kept";
        return onName(Action::Rename, name,
                      taken + "rename " + thatEntry(kind) + " to a name of your own, such as \"" +
                          kept + "\", then " + then + ".",
                      kept);
    }
    return onName(Action::MoveOut, name,
                  taken + "move " + thatEntry(kind) + " out of the game folder, then " + then +
                      ".");
}

std::string clickAgain(Switch clicked)
{
    return "click " + quoted(clicked) + " again";
}

NextStep fromKnownArrangement(Known known, Switch clicked)
{
    const std::string enable = quoted(Switch::EnableOnlyPlimoSound);
    const std::string restore = quoted(Switch::RestoreAll);
    switch (known) {
    case Known::Normal:
        if (clicked == Switch::EnableOnlyPlimoSound)
            return click(Switch::DisableAllSounds, "Click " + quoted(Switch::DisableAllSounds) +
                                                       " first, then " + enable + ".");
        if (clicked == Switch::RestoreAll)
            return step(Action::None, "Every sound is on already: there is nothing to restore.");
        break;
    case Known::Silent:
        if (clicked == Switch::DisableAllSounds)
            return click(Switch::EnableOnlyPlimoSound,
                         "All sounds are off already; click " + enable + " to hear plimos.");
        if (clicked == Switch::RestoreAll)
            return click(Switch::EnableOnlyPlimoSound,
                         "Click " + enable + " first, then " + restore + ".");
        break;
    case Known::PlimoOnly:
        if (clicked == Switch::DisableAllSounds)
            return click(Switch::RestoreAll, "The full sound set is parked already; click " +
                                                 restore + " to hear every sound again.");
        if (clicked == Switch::EnableOnlyPlimoSound)
            return click(Switch::RestoreAll, "Only plimos are heard already; click " + restore +
                                                 " to hear every sound again.");
        break;
    case Known::Other:
        break;
    }
    return {};
}

// The old name of the failed step is missing, off the switches' own arrangements.
NextStep nothingToRename(Switch clicked, FolderName from, const SoundArrangement &found)
{
    if (from == FolderName::Sound1)
        return onName(Action::PutIn, FolderName::Sound1,
                      "There is no \"sound1\", the plimo-only set, and this program never makes "
                      "one: put a folder \"sound1\" that holds only the plimo sound into the "
                      "game folder, then " +
                          clickAgain(clicked) + ".");
    if (from == FolderName::Sound2)
        return step(Action::None, "There is no \"sound2\" to bring back into \"sound\": there "
                                  "is nothing to restore.");
    if (clicked == Switch::DisableAllSounds)
        return step(Action::None,
                    R"(There is no "sound" to park in "sound2": the game plays no sound already.)");
    if (switching::isFolder(found[FolderName::Sound2]))
        return onName(Action::Rename, FolderName::Sound2,
                      "There is no \"sound\" to park in \"sound1\": to hear what \"sound2\" "
                      "holds, rename \"sound2\" to \"sound\".",
                      "sound");
    return step(Action::None, "There is no \"sound\", and no \"sound2\" to bring back: there is "
                              "nothing to restore.");
}

// What stopped the step, as the disk shows it now: its old name missing or its new name taken.
// The error says which to believe first when both are so.
std::optional<FolderName> blameFor(const StepFailure &failure, const SoundArrangement &found)
{
    const bool missing = found[failure.step.from] == EntryKind::Absent;
    const bool taken = found[failure.step.to] != EntryKind::Absent;
    if (missing && (!taken || failure.error == std::errc::no_such_file_or_directory))
        return failure.step.from;
    if (taken)
        return failure.step.to;
    return std::nullopt;
}

struct Advice
{
    std::optional<FolderName> blamed;
    NextStep next;
    bool alreadyDone = false;
};

// Silence asked for where there is no "sound", plimos where only they are heard, every sound
// where every sound is on.
bool alreadyDone(Switch clicked, const SoundArrangement &found)
{
    switch (clicked) {
    case Switch::DisableAllSounds:
        return found[FolderName::Sound] == EntryKind::Absent;
    case Switch::EnableOnlyPlimoSound:
        return found.known() == Known::PlimoOnly;
    case Switch::RestoreAll:
        break;
    }
    return found.known() == Known::Normal;
}

Advice nextStep(Switch clicked, const StepFailure &failure, const SoundArrangement &found,
                const std::filesystem::path &gameFolder, switching::RenameRights rights)
{
    const std::string names = quoted(failure.step.from) + " or " + quoted(failure.step.to);
    const ErrorKind kind = kindOfError(failure.error);
    if (kind == ErrorKind::InUseOrNoRight && rights == switching::RenameRights::AdministratorOnly)
        return {std::nullopt,
                step(Action::StartAsAdministrator,
                     "Windows lets only an administrator change the game folder, as it does "
                     "for every folder under \"Program Files\": click \"" +
                         std::string(startAsAdministratorCaption) + "\" below, then " +
                         clickAgain(clicked) + " in the copy that starts.")};
    switch (kind) {
    case ErrorKind::InUse:
        return {std::nullopt,
                step(Action::Other, "A program, perhaps the game, is using files in the game "
                                    "folder: close it and try again.")};
    case ErrorKind::InUseOrNoRight:
        return {std::nullopt,
                step(Action::Other,
                     "A program, perhaps the game, is using files in the game folder, or you may "
                     "not change that folder: close the game and try again.")};
    case ErrorKind::CannotBeChanged:
        return {std::nullopt,
                step(Action::Other,
                     "The game folder cannot be changed: you may not have the right to change "
                     "it, or it is on a read-only drive.")};
    case ErrorKind::Mounted:
        return {std::nullopt,
                step(Action::Other, "A drive or a shared folder is mounted on " + names +
                                        ", and a folder with something mounted on it cannot be "
                                        "renamed: unmount it, then try again.")};
    case ErrorKind::Other:
        break;
    }
    if (holdsNone(found))
        return {failure.step.from,
                step(Action::Other, "This program must stand beside the game's \"sound\" "
                                    "folder, and it is in \"" +
                                        shown(gameFolder) +
                                        "\": put it into the game's installation folder, and "
                                        "start it there.")};
    const std::optional<FolderName> blamed = blameFor(failure, found);
    if (!blamed)
        return {std::nullopt,
                step(Action::Other, "The game folder changed while the switch ran, or the system "
                                    "refused it: try again; if it fails again, the details below "
                                    "say what the system answered.")};
    const bool done = alreadyDone(clicked, found);
    if (NextStep known = fromKnownArrangement(found.known(), clicked); !known.text.empty())
        return {blamed, known, done};
    if (*blamed == failure.step.to)
        return {blamed, freeName(failure.step.to, found[failure.step.to], clickAgain(clicked)),
                done};
    return {blamed, nothingToRename(clicked, failure.step.from, found), done};
}

// "Restore all" stopped with "sound1" parked: what puts it back.
Advice undoHalfway(const StepFailure &putBack, const SoundArrangement &found)
{
    const FolderName parked = putBack.step.from;
    const FolderName sound = putBack.step.to;
    if (found[parked] == EntryKind::Absent)
        return {parked, step(Action::None, "There is no " + quoted(parked) +
                                               " any more, so there is nothing to rename back: "
                                               "another program may have changed the game "
                                               "folder meanwhile.")};
    const std::string undo = "rename " + quoted(parked) + " back to " + quoted(sound);
    if (found[sound] != EntryKind::Absent)
        return {sound, freeName(sound, found[sound], undo)};
    std::string text = undo + " to undo it.";
    text.front() = 'R';
    return {std::nullopt, onName(Action::Rename, parked, text, literal(sound))};
}

std::string notAFolderHeadline(const switching::outcome::NotAFolder &refused)
{
    if (refused.kind == EntryKind::Unreadable)
        return "Nothing was renamed: the system could not look at " + quoted(refused.name) + ".";
    return "Nothing was renamed: " + quoted(refused.name) + " is " + kindName(refused.kind) +
           ", not a folder.";
}

NextStep notAFolderStep(Switch clicked, const switching::outcome::NotAFolder &refused)
{
    if (refused.kind == EntryKind::Unreadable)
        return step(Action::Other,
                    "Before anything is renamed, " + checkTheDrive() + ", then try again.");
    return onName(Action::MoveOut, refused.name,
                  quoted(clicked) +
                      " renames only folders, so that the game always finds a "
                      "folder of sounds: move " +
                      thatEntry(refused.kind) + " out of the game folder, then " +
                      clickAgain(clicked) + ".");
}

FailureReport folderNotFound(const std::error_code &error)
{
    std::string summary = "Nothing was renamed: ";
    if (error == std::errc::filename_too_long)
        summary += "the path of the folder this program is in is longer than the " +
                   std::to_string(switching::longestProgramPath()) +
                   " characters the system can name. Move the game to a folder with a shorter "
                   "path, then start the program there again.";
    else if (error == std::errc::no_such_file_or_directory)
        summary += "the system could not tell which folder this program is in; its file may "
                   "have been moved or deleted while it ran. Start it again from its copy in "
                   "the game folder.";
    else
        summary += "the system could not tell which folder this program is in: " +
                   switching::systemText(error) + ".";
    FailureReport report;
    report.summary = summary;
    report.details =
        "The folder that holds this program could not be found: " + reason(error) + ".";
    report.next = step(Action::Other, {});
    return report;
}

// The step that failed first, where a rename failed.
const StepFailure *firstFailure(const switching::SwitchOutcome &outcome)
{
    using namespace switching::outcome;
    if (const auto *unchanged = std::get_if<NothingChanged>(&outcome))
        return &unchanged->failure;
    if (const auto *putBack = std::get_if<FirstStepPutBack>(&outcome))
        return &putBack->failure;
    if (const auto *stopped = std::get_if<PutBackFailed>(&outcome))
        return &stopped->failure;
    return nullptr;
}

} // namespace

FailureReport failureReport(Switch clicked, const switching::SwitchOutcome &outcome,
                            const std::optional<SoundArrangement> &found,
                            const std::filesystem::path &gameFolder, switching::RenameRights rights)
{
    using namespace switching::outcome;
    if (const auto *lost = std::get_if<AppFolderNotFound>(&outcome))
        return folderNotFound(lost->error);
    if (switching::succeeded(outcome))
        return {};

    FailureReport report;
    report.gameFolder = gameFolder;
    std::string headline;
    bool halfway = false;
    if (const auto *refused = std::get_if<NotAFolder>(&outcome)) {
        headline = notAFolderHeadline(*refused);
        report.details = "Nothing was renamed, because " + quoted(refused->name) + " is " +
                         kindName(refused->kind) + ".";
        report.blamed = refused->name;
        report.next = notAFolderStep(clicked, *refused);
    } else {
        const StepFailure *failure =
            std::holds_alternative<PutBackFailed>(outcome) ? nullptr : firstFailure(outcome);
        if (failure != nullptr) {
            headline = "Nothing was changed.";
            report.details = stepDetails(*failure);
            if (found) {
                const Advice advice = nextStep(clicked, *failure, *found, gameFolder, rights);
                report.blamed = advice.blamed;
                report.next = advice.next;
                report.alreadyDone = advice.alreadyDone;
            }
        } else {
            const auto &stopped = std::get<PutBackFailed>(outcome);
            halfway = true;
            headline = "The switch stopped halfway: " + quoted(stopped.putBack.step.to) +
                       " was renamed to " + quoted(stopped.putBack.step.from) +
                       " and could not be renamed back.";
            report.details = stepDetails(stopped.failure) + " " + stepDetails(stopped.putBack);
            if (found) {
                const Advice advice = undoHalfway(stopped.putBack, *found);
                report.blamed = advice.blamed;
                report.next = advice.next;
            }
        }
    }
    if (!gameFolder.empty())
        report.details += "\nGame folder: " + shown(gameFolder);
    if (!found) {
        report.summary = headline + " The sound folders could not be looked at again.";
        return report;
    }
    // What the folders were before a switch that stopped halfway is not known, so its report
    // names only what the disk shows.
    report.summary = headline + " " + stateSentence(*found, !halfway) + "\n\n" + report.next.text;
    return report;
}

std::optional<FailureReport> failureReport(Switch clicked, const switching::SwitchRun &run)
{
    if (switching::succeeded(run.outcome))
        return std::nullopt;
    if (run.folder.empty())
        return failureReport(clicked, run.outcome, std::nullopt);
    const StepFailure *failure = firstFailure(run.outcome);
    const switching::RenameRights rights =
        failure != nullptr && kindOfError(failure->error) == ErrorKind::InUseOrNoRight
            ? switching::renameRights(run.folder, switching::folderLiteral(failure->step.from))
            : switching::RenameRights::Unknown;
    return failureReport(clicked, run.outcome, SoundArrangement::lookAt(run.folder), run.folder,
                         rights);
}

std::optional<FailureReport> pressSwitch(Switch clicked, const switching::AppFolderQuery &appFolder)
{
    return failureReport(clicked, switching::perform(clicked, appFolder));
}

} // namespace description
