#include "failurereport.h"

#include "appfolder.h"
#include "errorkind.h"
#include "folderrights.h"
#include "mainwindow.h"
#include "sentence.h"
#include "systemtext.h"

#include <array>
#include <string_view>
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

// Windows' name for the folder of installed programs, the same in every language.
constexpr std::string_view programFiles = "Program Files";

std::string literal(FolderName name)
{
    return std::string(switching::folderLiteral(name));
}

// A name, a caption or a path as the player sees it quoted in a sentence.
std::string quotedText(std::string_view text)
{
    // TRANSLATORS: the quotation marks around a folder's name, a button's caption or a path
    // inserted into a report's sentence.
    return sentence("\"%1$s\"", {text});
}

std::string quoted(FolderName name)
{
    return quotedText(literal(name));
}

// A button by the caption the player sees on it.
std::string quoted(Switch button)
{
    Role role = Role::RestoreAllButton;
    if (button == Switch::DisableAllSounds)
        role = Role::DisableAllButton;
    else if (button == Switch::EnableOnlyPlimoSound)
        role = Role::EnableOnlyPlimoButton;
    return quotedText(control(role).text);
}

// As the system spells it, which is how the player's file manager shows it.
std::string shown(const std::filesystem::path &folder)
{
    const std::u8string text = folder.u8string();
    return {text.begin(), text.end()};
}

std::string reason(const std::error_code &error)
{
    // TRANSLATORS: the system's own description of an error (%1$s) and its number (%2$s), in
    // the technical lines of a report.
    return sentence("%1$s (error %2$s)",
                    {switching::systemText(error), std::to_string(error.value())});
}

std::string stepDetails(const StepFailure &failure)
{
    return sentence("Renaming %1$s to %2$s failed: %3$s.",
                    {quoted(failure.step.from), quoted(failure.step.to), reason(failure.error)});
}

std::string kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a folder");
    case EntryKind::LinkToFolder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to a folder");
    case EntryKind::File:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a file");
    case EntryKind::LinkToFile:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to a file");
    case EntryKind::LinkToNothing:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to nothing");
    case EntryKind::Unreadable:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("something the system could not look at");
    case EntryKind::Absent:
        break;
    }
    // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
    return sentence("nothing");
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
        return sentence("The game plays whatever %1$s holds.", {quoted(FolderName::Sound)});
    if (sound == EntryKind::Absent)
        return sentence("The game plays no sound.");
    if (sound == EntryKind::Unreadable)
        return sentence("The game may find no sounds.");
    return sentence("The game finds no sound folder and plays no sound.");
}

// Each name and its kind, and those that are not there.
std::string entriesSentence(const SoundArrangement &found)
{
    std::vector<std::string> present;
    std::vector<std::string> absent;
    for (const FolderName name : allNames) {
        if (found[name] == EntryKind::Absent) {
            absent.push_back(quoted(name));
        } else {
            present.push_back(quoted(name));
            present.push_back(kindName(found[name]));
        }
    }
    if (absent.empty())
        return sentence("In the game folder, %1$s is %2$s, %3$s is %4$s and %5$s is %6$s.",
                        {present[0], present[1], present[2], present[3], present[4], present[5]});
    if (absent.size() == 1)
        return sentence("In the game folder, %1$s is %2$s and %3$s is %4$s; there is no %5$s.",
                        {present[0], present[1], present[2], present[3], absent[0]});
    if (absent.size() == 2)
        return sentence("In the game folder, %1$s is %2$s; there is no %3$s or %4$s.",
                        {present[0], present[1], absent[0], absent[1]});
    return sentence("The folder this program is in holds none of %1$s, %2$s or %3$s.",
                    {absent[0], absent[1], absent[2]});
}

// On the three arrangements the switches move between, the sets are named by the roles the
// names have there; anywhere else only what the disk shows is said: each name and its kind.
std::string stateSentence(const SoundArrangement &found, bool byRoles)
{
    const std::string sound = quoted(FolderName::Sound);
    const std::string sound1 = quoted(FolderName::Sound1);
    const std::string sound2 = quoted(FolderName::Sound2);
    switch (byRoles ? found.known() : Known::Other) {
    case Known::Normal:
        return sentence("Every sound is on: the game's full sound set is in %1$s, and the "
                        "plimo-only set waits in %2$s.",
                        {sound, sound1});
    case Known::Silent:
        return sentence("All sounds are off: the game finds no %1$s folder, its full sound set "
                        "is kept in %2$s, and the plimo-only set waits in %3$s.",
                        {sound, sound2, sound1});
    case Known::PlimoOnly:
        return sentence("Only plimos are heard: %1$s holds the plimo-only set, and the full "
                        "sound set is kept in %2$s.",
                        {sound, sound2});
    case Known::Other:
        break;
    }
    if (holdsNone(found))
        return entriesSentence(found);
    return entriesSentence(found) + " " + whatTheGamePlays(found[FolderName::Sound]);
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

// What the player does once the name in the way is free.
struct Then
{
    enum class What { ClickAgain, RenameBack } what = What::ClickAgain;
    Switch clicked = Switch::DisableAllSounds;
    FolderName from = FolderName::Sound;
    FolderName to = FolderName::Sound;
};

std::string thenSentence(const Then &then)
{
    if (then.what == Then::What::RenameBack)
        return sentence("Then rename %1$s back to %2$s.", {quoted(then.from), quoted(then.to)});
    return sentence("Then click %1$s again.", {quoted(then.clicked)});
}

Then clickAgain(Switch clicked)
{
    return {Then::What::ClickAgain, clicked};
}

// There is already something under a name the step needs free.
std::string alreadyThere(FolderName name, EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        return sentence("There is already a folder %1$s.", {quoted(name)});
    case EntryKind::LinkToFolder:
        return sentence("There is already a link to a folder called %1$s.", {quoted(name)});
    case EntryKind::File:
        return sentence("There is already a file %1$s.", {quoted(name)});
    case EntryKind::LinkToFile:
        return sentence("There is already a link to a file called %1$s.", {quoted(name)});
    case EntryKind::LinkToNothing:
        return sentence("There is already a link to nothing called %1$s.", {quoted(name)});
    case EntryKind::Unreadable:
    case EntryKind::Absent:
        break;
    }
    return sentence("There is already something called %1$s, which the system could not look "
                    "at.",
                    {quoted(name)});
}

// What frees a name that is taken, without taking a folder out of the game folder: a folder
// is renamed beside the others, anything else is moved out.
NextStep freeName(FolderName name, EntryKind kind, const Then &then)
{
    const std::string taken = alreadyThere(name, kind) + " ";
    if (kind == EntryKind::Unreadable)
        return step(Action::Other, taken +
                                       sentence("Check that the drive is connected and works.") +
                                       " " + thenSentence(then));
    if (switching::isFolder(kind)) {
        // TRANSLATORS: the name suggested for a folder renamed out of the way; %1$s is its old
        // name, such as sound1.
        const std::string kept = sentence("%1$s kept", {literal(name)});
        return onName(
            Action::Rename, name,
            taken + sentence("Rename it to a name of your own, such as %1$s.", {quotedText(kept)}) +
                " " + thenSentence(then),
            kept);
    }
    return onName(Action::MoveOut, name,
                  taken + sentence("Move it out of the game folder.") + " " + thenSentence(then));
}

NextStep fromKnownArrangement(Known known, Switch clicked)
{
    const std::string disable = quoted(Switch::DisableAllSounds);
    const std::string enable = quoted(Switch::EnableOnlyPlimoSound);
    const std::string restore = quoted(Switch::RestoreAll);
    switch (known) {
    case Known::Normal:
        if (clicked == Switch::EnableOnlyPlimoSound)
            return click(Switch::DisableAllSounds,
                         sentence("Click %1$s first, then %2$s.", {disable, enable}));
        if (clicked == Switch::RestoreAll)
            return step(Action::None,
                        sentence("Every sound is on already: there is nothing to restore."));
        break;
    case Known::Silent:
        if (clicked == Switch::DisableAllSounds)
            return click(
                Switch::EnableOnlyPlimoSound,
                sentence("All sounds are off already; click %1$s to hear plimos.", {enable}));
        if (clicked == Switch::RestoreAll)
            return click(Switch::EnableOnlyPlimoSound,
                         sentence("Click %1$s first, then %2$s.", {enable, restore}));
        break;
    case Known::PlimoOnly:
        if (clicked == Switch::DisableAllSounds)
            return click(Switch::RestoreAll,
                         sentence("Click %1$s first, then %2$s.", {restore, disable}));
        if (clicked == Switch::EnableOnlyPlimoSound)
            return click(Switch::RestoreAll,
                         sentence("Only plimos are heard already; click %1$s to hear every "
                                  "sound again.",
                                  {restore}));
        break;
    case Known::Other:
        break;
    }
    return {};
}

// The old name of the failed step is missing, off the switches' own arrangements.
NextStep nothingToRename(Switch clicked, FolderName from, const SoundArrangement &found)
{
    const std::string sound = quoted(FolderName::Sound);
    const std::string sound1 = quoted(FolderName::Sound1);
    const std::string sound2 = quoted(FolderName::Sound2);
    if (from == FolderName::Sound1)
        return onName(Action::PutIn, FolderName::Sound1,
                      sentence("There is no %1$s with the plimo-only set, and this program "
                               "never makes one.",
                               {sound1}) +
                          " " +
                          sentence("Put a folder %1$s that holds only the plimo sound into the "
                                   "game folder, then click %2$s again.",
                                   {sound1, quoted(clicked)}));
    if (from == FolderName::Sound2)
        return step(Action::None,
                    sentence("There is no %1$s to bring back into %2$s: there is nothing to "
                             "restore.",
                             {sound2, sound}));
    if (clicked == Switch::DisableAllSounds)
        return step(Action::None,
                    sentence("There is no %1$s to rename to %2$s: the game plays no sound "
                             "already.",
                             {sound, sound2}));
    if (switching::isFolder(found[FolderName::Sound2]))
        return onName(Action::Rename, FolderName::Sound2,
                      sentence("There is no %1$s: to hear what %2$s holds, rename %2$s to %1$s.",
                               {sound, sound2}),
                      literal(FolderName::Sound));
    return step(Action::None,
                sentence("There is no %1$s, and no %2$s to bring back: there is nothing to "
                         "restore.",
                         {sound, sound2}));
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
    const ErrorKind kind = kindOfError(failure.error);
    if (kind == ErrorKind::InUseOrNoRight && rights == switching::RenameRights::AdministratorOnly)
        return {std::nullopt,
                step(Action::StartAsAdministrator,
                     sentence("Windows lets only an administrator change the game folder, as it "
                              "does for every folder under %1$s: click %2$s below, then click "
                              "%3$s again in the copy that starts.",
                              {quotedText(programFiles), quotedText(startAsAdministratorCaption),
                               quoted(clicked)}))};
    switch (kind) {
    case ErrorKind::InUse:
        return {std::nullopt,
                step(Action::Other, sentence("A program, perhaps the game, is using files in the "
                                             "game folder: close it and try again."))};
    case ErrorKind::InUseOrNoRight:
        return {std::nullopt,
                step(Action::Other,
                     sentence("A program, perhaps the game, is using files in the game folder, "
                              "or you may not change that folder: close the game and try "
                              "again."))};
    case ErrorKind::CannotBeChanged:
        return {std::nullopt,
                step(Action::Other,
                     sentence("The game folder cannot be changed: you may not have the right to "
                              "change it, or it is on a read-only drive."))};
    case ErrorKind::Mounted:
        return {std::nullopt,
                step(Action::Other,
                     sentence("A drive or a shared folder is mounted on %1$s or %2$s, and a "
                              "folder with something mounted on it cannot be renamed: unmount "
                              "it, then try again.",
                              {quoted(failure.step.from), quoted(failure.step.to)}))};
    case ErrorKind::Other:
        break;
    }
    if (holdsNone(found))
        return {failure.step.from,
                step(Action::Other,
                     sentence("This program must stand beside the game's %1$s folder, and it is "
                              "in %2$s: put it into the game's installation folder, and start "
                              "it there.",
                              {quoted(FolderName::Sound), quotedText(shown(gameFolder))}))};
    const std::optional<FolderName> blamed = blameFor(failure, found);
    if (!blamed)
        return {std::nullopt,
                step(Action::Other,
                     sentence("The game folder changed while the switch ran, or the system "
                              "refused it: try again; if it fails again, the details below say "
                              "what the system answered."))};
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
        return {parked, step(Action::None,
                             sentence("There is no %1$s any more, so there is nothing to rename "
                                      "back: another program may have changed the game folder "
                                      "meanwhile.",
                                      {quoted(parked)}))};
    if (found[sound] != EntryKind::Absent)
        return {sound, freeName(sound, found[sound],
                                {Then::What::RenameBack, Switch::RestoreAll, parked, sound})};
    return {std::nullopt, onName(Action::Rename, parked,
                                 sentence("Rename %1$s back to %2$s to undo it.",
                                          {quoted(parked), quoted(sound)}),
                                 literal(sound))};
}

std::string notAFolderHeadline(const switching::outcome::NotAFolder &refused)
{
    if (refused.kind == EntryKind::Unreadable)
        return sentence("Nothing was renamed: the system could not look at %1$s.",
                        {quoted(refused.name)});
    return sentence("Nothing was renamed: %1$s is %2$s, not a folder.",
                    {quoted(refused.name), kindName(refused.kind)});
}

NextStep notAFolderStep(Switch clicked, const switching::outcome::NotAFolder &refused)
{
    if (refused.kind == EntryKind::Unreadable)
        return step(Action::Other,
                    sentence("Before anything is renamed, check that the drive is connected and "
                             "works, then try again."));
    return onName(Action::MoveOut, refused.name,
                  sentence("%1$s renames only folders, so that the game always finds a folder of "
                           "sounds.",
                           {quoted(clicked)}) +
                      " " +
                      sentence("Move %1$s out of the game folder, then click %2$s again.",
                               {quoted(refused.name), quoted(clicked)}));
}

FailureReport folderNotFound(const std::error_code &error)
{
    FailureReport report;
    if (error == std::errc::filename_too_long)
        report.summary =
            sentence("Nothing was renamed: the path of the folder this program is in is longer "
                     "than the %1$s characters the system can name.",
                     {std::to_string(switching::longestProgramPath())}) +
            " " +
            sentence("Move the game to a folder with a shorter path, then start the program "
                     "there again.");
    else if (error == std::errc::no_such_file_or_directory)
        report.summary =
            sentence("Nothing was renamed: the system could not tell which folder this program "
                     "is in; its file may have been moved or deleted while it ran.") +
            " " + sentence("Start it again from its copy in the game folder.");
    else
        report.summary = sentence("Nothing was renamed: the system could not tell which folder "
                                  "this program is in: %1$s.",
                                  {switching::systemText(error)});
    report.details =
        sentence("The folder that holds this program could not be found: %1$s.", {reason(error)});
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
        report.details = sentence("Nothing was renamed, because %1$s is %2$s.",
                                  {quoted(refused->name), kindName(refused->kind)});
        report.blamed = refused->name;
        report.next = notAFolderStep(clicked, *refused);
    } else {
        const StepFailure *failure =
            std::holds_alternative<PutBackFailed>(outcome) ? nullptr : firstFailure(outcome);
        if (failure != nullptr) {
            headline = sentence("Nothing was changed.");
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
            headline =
                sentence("The switch stopped halfway: %1$s was renamed to %2$s and could "
                         "not be renamed back.",
                         {quoted(stopped.putBack.step.to), quoted(stopped.putBack.step.from)});
            report.details = stepDetails(stopped.failure) + " " + stepDetails(stopped.putBack);
            if (found) {
                const Advice advice = undoHalfway(stopped.putBack, *found);
                report.blamed = advice.blamed;
                report.next = advice.next;
            }
        }
    }
    if (!gameFolder.empty())
        // TRANSLATORS: the last technical line of a report: the folder that was looked in.
        report.details += "\n" + sentence("Game folder: %1$s", {shown(gameFolder)});
    if (!found) {
        report.summary =
            headline + " " + sentence("The sound folders could not be looked at again.");
        return report;
    }
    // A report that only informs needs no word that nothing changed: nothing needed to.
    if (report.alreadyDone)
        headline.clear();
    // What the folders were before a switch that stopped halfway is not known, so its report
    // names only what the disk shows.
    const std::string state = stateSentence(*found, !halfway);
    report.summary =
        (headline.empty() ? state : headline + " " + state) + "\n\n" + report.next.text;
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
            ? switching::renameRights(run.folder)
            : switching::RenameRights::Unknown;
    return failureReport(clicked, run.outcome, SoundArrangement::lookAt(run.folder), run.folder,
                         rights);
}

std::optional<FailureReport> pressSwitch(Switch clicked, const switching::AppFolderQuery &appFolder)
{
    return failureReport(clicked, switching::perform(clicked, appFolder));
}

} // namespace description
