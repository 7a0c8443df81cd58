#include "failurereport.h"

#include "appfolder.h"
#include "failurereason.h"
#include "folderrights.h"
#include "mainwindow.h"
#include "sentence.h"
#include "systemtext.h"
#include "validutf8.h"

#ifdef _WIN32
#include "windowsstrings.h"
#endif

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
using ErrorKind = switching::FailureReason;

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

std::vector<std::string> quotedEach(const std::vector<std::string> &texts)
{
    std::vector<std::string> quotedTexts;
    quotedTexts.reserve(texts.size());
    for (const std::string &text : texts)
        quotedTexts.push_back(quotedText(text));
    return quotedTexts;
}

std::string quoted(FolderName name)
{
    return quotedText(literal(name));
}

// A name as the entry under it is spelled on the disk.
std::string quoted(const SoundArrangement &found, FolderName name)
{
    return quotedText(found.nameOnDisk(name));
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
#ifdef _WIN32
    return switching::utf8FromWide(folder.native());
#else
    return folder.native();
#endif
}

// "a and b", "a, b and c".
std::string listed(const std::vector<std::string> &items)
{
    std::string text = items.empty() ? std::string() : items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        text = i + 1 == items.size()
                   // TRANSLATORS: the last two items of a list of names, such as "Sound" and
                   // "sound"; %1$s may itself be a list.
                   ? sentence("%1$s and %2$s", {text, items[i]})
                   // TRANSLATORS: two items of a list of names that goes on after them.
                   : sentence("%1$s, %2$s", {text, items[i]});
    return text;
}

std::string reason(const std::error_code &error)
{
    // TRANSLATORS: the system's own description of an error (%1$s) and its number (%2$s), in
    // the technical lines of a report.
    return sentence("%1$s (error %2$s)",
                    {switching::systemText(error), std::to_string(error.value())});
}

std::string stepDetails(const StepFailure &failure, const std::optional<SoundArrangement> &found)
{
    const std::string from = found ? quoted(*found, failure.step.from) : quoted(failure.step.from);
    return sentence("Renaming %1$s to %2$s failed: %3$s.",
                    {from, quoted(failure.step.to), reason(failure.error)});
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
    case EntryKind::EmptyFolder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("an empty folder");
    case EntryKind::LinkToEmptyFolder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to an empty folder");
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

std::string kindName(const SoundArrangement &found, FolderName name)
{
    if (!found.sameNameEntries(name).empty())
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...): there
        // are several entries whose names differ only in case, such as "Sound" and "sound".
        return sentence("more than one entry");
    return kindName(found[name]);
}

bool holdsNone(const SoundArrangement &found)
{
    for (const FolderName name : allNames) {
        if (found[name] != EntryKind::Absent)
            return false;
    }
    return true;
}

std::string whatTheGamePlays(const SoundArrangement &found)
{
    const EntryKind sound = found[FolderName::Sound];
    const std::string name = quoted(found, FolderName::Sound);
    if (!found.sameNameEntries(FolderName::Sound).empty())
        return sentence("The game may take any of them for %1$s.", {quoted(FolderName::Sound)});
    if (switching::holdsSomething(sound))
        return sentence("The game plays whatever %1$s holds.", {name});
    if (switching::isEmptyFolder(sound))
        return sentence("The game finds nothing in %1$s and plays no sound.", {name});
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
        if (found[name] == EntryKind::Absent && found.sameNameEntries(name).empty()) {
            absent.push_back(quoted(name));
        } else {
            present.push_back(quoted(found, name));
            present.push_back(kindName(found, name));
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
std::string stateSentence(const SoundArrangement &found)
{
    const std::string sound = quoted(found, FolderName::Sound);
    const std::string sound1 = quoted(found, FolderName::Sound1);
    const std::string sound2 = quoted(found, FolderName::Sound2);
    switch (found.known()) {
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
    return entriesSentence(found) + " " + whatTheGamePlays(found);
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

NextStep onName(Action action, const SoundArrangement &found, FolderName name, std::string text,
                std::string newName = {})
{
    NextStep next = step(action, std::move(text));
    next.name = name;
    if (const std::string spelled = found.nameOnDisk(name); spelled != literal(name))
        next.entry = spelled;
    next.newName = std::move(newName);
    return next;
}

// The name suggested for a folder renamed out of the way.
std::string keptName(const std::string &entry)
{
    // TRANSLATORS: the name suggested for a folder renamed out of the way; %1$s is its old
    // name, such as sound1.
    return sentence("%1$s kept", {entry});
}

// There is already something under a name the step needs free.
std::string alreadyThere(const SoundArrangement &found, FolderName name)
{
    const std::string entry = quoted(found, name);
    switch (found[name]) {
    case EntryKind::Folder:
        return sentence("There is already a folder %1$s.", {entry});
    case EntryKind::LinkToFolder:
        return sentence("There is already a link to a folder called %1$s.", {entry});
    case EntryKind::EmptyFolder:
        return sentence("There is already an empty folder %1$s; nothing in it can be lost by "
                        "moving it.",
                        {entry});
    case EntryKind::LinkToEmptyFolder:
        return sentence("There is already a link to an empty folder called %1$s.", {entry});
    case EntryKind::File:
        return sentence("There is already a file %1$s.", {entry});
    case EntryKind::LinkToFile:
        return sentence("There is already a link to a file called %1$s.", {entry});
    case EntryKind::LinkToNothing:
        return sentence("There is already a link to nothing called %1$s.", {entry});
    case EntryKind::Unreadable:
    case EntryKind::Absent:
        break;
    }
    return sentence("There is already something called %1$s, which the system could not look "
                    "at.",
                    {entry});
}

// An entry that holds no set and can go without a loss: what is no folder, and an empty
// folder.
bool isStray(EntryKind kind)
{
    return switching::isEmptyFolder(kind) ||
           (switching::isNotAFolder(kind) && kind != EntryKind::Unreadable);
}

// What the player does once the name in the way is free.
struct Then
{
    enum class What {
        ClickAgain,  // click the button clicked again
        ClickVia,    // click via, then the button clicked
        NothingMore, // the folders are then as the click would leave them
        RenameBack,  // rename from back to to
    } what = What::ClickAgain;
    Switch clicked = Switch::DisableAllSounds;
    Switch via = Switch::DisableAllSounds;
    FolderName from = FolderName::Sound;
    FolderName to = FolderName::Sound;
};

Then clickAgain(Switch clicked)
{
    return {Then::What::ClickAgain, clicked};
}

NextStep withThen(NextStep next, const Then &then)
{
    next.clickAgain = then.what == Then::What::ClickAgain || then.what == Then::What::ClickVia;
    if (then.what == Then::What::ClickVia)
        next.via = then.via;
    return next;
}

// Moving an entry out of the game folder, then what follows.
std::string moveOutSentence(const std::string &entry, const Then &then)
{
    switch (then.what) {
    case Then::What::ClickAgain:
        return sentence("Move %1$s out of the game folder, then click %2$s again.",
                        {entry, quoted(then.clicked)});
    case Then::What::ClickVia:
        return sentence("Move %1$s out of the game folder, click %2$s, then click %3$s.",
                        {entry, quoted(then.via), quoted(then.clicked)});
    case Then::What::NothingMore:
        return sentence("Move %1$s out of the game folder; nothing more needs to be clicked.",
                        {entry});
    case Then::What::RenameBack:
        break;
    }
    return sentence("Move %1$s out of the game folder, then rename %2$s back to %3$s.",
                    {entry, quoted(then.from), quoted(then.to)});
}

std::string renameSentence(const std::string &entry, const std::string &kept, const Then &then)
{
    if (then.what == Then::What::RenameBack)
        return sentence("Rename %1$s to a name of your own, such as %2$s, then rename %3$s back "
                        "to %4$s.",
                        {entry, quotedText(kept), quoted(then.from), quoted(then.to)});
    return sentence("Rename %1$s to a name of your own, such as %2$s, then click %3$s again.",
                    {entry, quotedText(kept), quoted(then.clicked)});
}

std::string checkTheDriveSentence(const Then &then)
{
    if (then.what == Then::What::RenameBack)
        return sentence("Check that the drive is connected and works, then rename %1$s back to "
                        "%2$s.",
                        {quoted(then.from), quoted(then.to)});
    return sentence("Check that the drive is connected and works, then click %1$s again.",
                    {quoted(then.clicked)});
}

// What frees a name that is taken, without taking a set out of the game folder: a folder that
// holds something is renamed beside the others; anything else, an empty folder too, is moved
// out.
NextStep freeName(const SoundArrangement &found, FolderName name, const Then &then)
{
    const std::string taken = alreadyThere(found, name) + " ";
    const EntryKind kind = found[name];
    const std::string entry = quoted(found, name);
    if (kind == EntryKind::Unreadable)
        return step(Action::Other, taken + checkTheDriveSentence(then));
    if (switching::holdsSomething(kind)) {
        const std::string kept = keptName(found.nameOnDisk(name));
        return withThen(
            onName(Action::Rename, found, name, taken + renameSentence(entry, kept, then), kept),
            then);
    }
    return withThen(onName(Action::MoveOut, found, name, taken + moveOutSentence(entry, then)),
                    then);
}

// The clicks of the switches' own cycle that lead from a known arrangement to what was
// clicked for; nothing where that is so already.
Then routeFrom(Known known, Switch clicked)
{
    const auto via = [clicked](Switch first) { return Then{Then::What::ClickVia, clicked, first}; };
    const Then nothingMore{Then::What::NothingMore, clicked};
    const Then again = clickAgain(clicked);
    switch (known) {
    case Known::Normal:
        if (clicked == Switch::EnableOnlyPlimoSound)
            return via(Switch::DisableAllSounds);
        return clicked == Switch::RestoreAll ? nothingMore : again;
    case Known::Silent:
        if (clicked == Switch::RestoreAll)
            return via(Switch::EnableOnlyPlimoSound);
        return clicked == Switch::DisableAllSounds ? nothingMore : again;
    case Known::PlimoOnly:
        if (clicked == Switch::DisableAllSounds)
            return via(Switch::RestoreAll);
        return clicked == Switch::EnableOnlyPlimoSound ? nothingMore : again;
    case Known::Other:
        break;
    }
    return again;
}

struct Advice
{
    std::optional<FolderName> blamed;
    NextStep next;
    bool alreadyDone = false;
};

// On one of the switches' own arrangements: which clicks of the cycle lead on, and nothing
// else.
Advice fromKnownArrangement(Known known, Switch clicked, std::optional<FolderName> blamed)
{
    const Then route = routeFrom(known, clicked);
    if (route.what == Then::What::ClickVia)
        return {blamed, click(route.via, sentence("Click %1$s first, then %2$s.",
                                                  {quoted(route.via), quoted(clicked)}))};
    if (route.what == Then::What::ClickAgain)
        return {blamed,
                click(clicked, sentence("The folders are as %1$s expects them now: click it "
                                        "again.",
                                        {quoted(clicked)}))};
    switch (known) {
    case Known::Normal:
        return {
            blamed,
            step(Action::None, sentence("Every sound is on already: there is nothing to restore.")),
            true};
    case Known::Silent:
        return {blamed,
                click(Switch::EnableOnlyPlimoSound,
                      sentence("All sounds are off already; click %1$s to hear plimos.",
                               {quoted(Switch::EnableOnlyPlimoSound)})),
                true};
    case Known::PlimoOnly:
    case Known::Other:
        break;
    }
    return {blamed,
            click(Switch::RestoreAll, sentence("Only plimos are heard already; click %1$s to hear "
                                               "every sound again.",
                                               {quoted(Switch::RestoreAll)})),
            true};
}

// The arrangement as it would be with one entry moved out.
SoundArrangement without(const SoundArrangement &found, FolderName name)
{
    std::array<EntryKind, 3> kinds{found[FolderName::Sound], found[FolderName::Sound1],
                                   found[FolderName::Sound2]};
    kinds.at(static_cast<std::size_t>(name)) = EntryKind::Absent;
    return {kinds[0], kinds[1], kinds[2]};
}

// The step is blocked by a folder that holds a set, which is where it belongs on the cycle:
// where a single stray entry keeps the cycle's own route from working, moving that out is
// the way, and no set is renamed out of the buttons' reach.
std::optional<NextStep> strayOnTheRoute(Switch clicked, const SoundArrangement &found)
{
    std::optional<FolderName> stray;
    for (const FolderName name : allNames) {
        if (!found.sameNameEntries(name).empty())
            return std::nullopt;
        if (!isStray(found[name]))
            continue;
        if (stray)
            return std::nullopt;
        stray = name;
    }
    if (!stray)
        return std::nullopt;
    const Known cleared = without(found, *stray).known();
    if (cleared == Known::Other)
        return std::nullopt;
    const Then route = routeFrom(cleared, clicked);
    const std::string entry = quoted(found, *stray);
    std::string why;
    if (route.what == Then::What::ClickVia)
        why = sentence("%1$s works only after %2$s, and %2$s needs the name %3$s free.",
                       {quoted(clicked), quoted(route.via), entry});
    else if (route.what == Then::What::NothingMore)
        why = sentence("With %1$s out of the way, the folders are as %2$s leaves them.",
                       {entry, quoted(clicked)});
    else
        why = sentence("%1$s needs the name %2$s free.", {quoted(clicked), entry});
    return withThen(
        onName(Action::MoveOut, found, *stray,
               alreadyThere(found, *stray) + " " + why + " " + moveOutSentence(entry, route)),
        route);
}

// The old name of the failed step is missing, off the switches' own arrangements.
NextStep nothingToRename(Switch clicked, FolderName from, const SoundArrangement &found)
{
    const std::string sound = quoted(FolderName::Sound);
    const std::string sound1 = quoted(FolderName::Sound1);
    const std::string sound2 = quoted(found, FolderName::Sound2);
    if (from == FolderName::Sound1)
        return onName(Action::PutIn, found, FolderName::Sound1,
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
                             {quoted(FolderName::Sound2), sound}));
    if (clicked == Switch::DisableAllSounds)
        return step(Action::None,
                    sentence("There is no %1$s to rename to %2$s: the game plays no sound "
                             "already.",
                             {sound, quoted(FolderName::Sound2)}));
    if (switching::holdsSomething(found[FolderName::Sound2])) {
        NextStep next = onName(Action::Rename, found, FolderName::Sound2,
                               sentence("There is no %1$s: to hear what %2$s holds, rename %2$s "
                                        "to %1$s.",
                                        {sound, sound2}),
                               literal(FolderName::Sound));
        next.clickAgain = false;
        return next;
    }
    return step(Action::None,
                sentence("There is no %1$s, and no %2$s to bring back: there is nothing to "
                         "restore.",
                         {sound, quoted(FolderName::Sound2)}));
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

// Windows refuses a rename with "access denied" both for want of rights and while a program
// holds files in the folder open; the folder's rights tell the two apart.
NextStep accessDenied(Switch clicked, switching::RenameRights rights)
{
    switch (rights) {
    case switching::RenameRights::AdministratorOnly:
        return step(
            Action::StartAsAdministrator,
            sentence("Windows lets only an administrator change the game folder, as it "
                     "does for every folder under %1$s: click %2$s below, then click "
                     "%3$s again in the copy that starts.",
                     {quotedText(programFiles), quotedText(translated(startAsAdministratorCaption)),
                      quoted(clicked)}));
    case switching::RenameRights::Allowed:
        return step(Action::CloseProgram,
                    sentence("You may change the game folder, so what refused it is the game or "
                             "another program using its files: close it, then click %1$s "
                             "again.",
                             {quoted(clicked)}) +
                        " " +
                        sentence("If it fails again with nothing open, Windows Security's "
                                 "controlled folder access may be refusing it, which it does "
                                 "even to an administrator: allow this program there."));
    case switching::RenameRights::Denied:
        return step(Action::Other,
                    sentence("You may not change the game folder, and starting this program as "
                             "administrator would not help: if the game is on a network share, "
                             "ask whoever manages it to let you change it."));
    case switching::RenameRights::Unknown:
        break;
    }
    return step(Action::CloseProgram,
                sentence("The game or another program may be using files in the game folder, "
                         "or you may not change that folder: close the game, then click %1$s "
                         "again.",
                         {quoted(clicked)}));
}

// Something is "busy": a mount point, told by the device it lies on.
NextStep busy(Switch clicked, const StepFailure &failure, const SoundArrangement &found)
{
    for (const FolderName name : {failure.step.from, failure.step.to}) {
        if (found.mountPoint(name))
            return step(Action::Other,
                        sentence("A drive or a shared folder is mounted on %1$s, and a folder "
                                 "with something mounted on it cannot be renamed: unmount it, "
                                 "then click %2$s again.",
                                 {quoted(found, name), quoted(clicked)}));
    }
    return step(
        Action::CloseProgram,
        sentence("The system says %1$s or %2$s is busy, though nothing is mounted on "
                 "either: a program may be using it; close it, then click %3$s again.",
                 {quoted(found, failure.step.from), quoted(failure.step.to), quoted(clicked)}));
}

// The system's reason, where it is one the player can act on; nothing otherwise.
std::optional<NextStep> forTheReason(Switch clicked, const StepFailure &failure,
                                     const SoundArrangement &found, switching::RenameRights rights)
{
    switch (switching::reasonOf(failure.error)) {
    case ErrorKind::AccessDenied:
        return accessDenied(clicked, rights);
    case ErrorKind::InUse:
        return step(Action::CloseProgram,
                    sentence("The game or another program is using files in the game folder, "
                             "and the folder cannot be renamed while they are open: close it, "
                             "then click %1$s again.",
                             {quoted(clicked)}));
    case ErrorKind::NoRight:
        return step(Action::Other,
                    sentence("You may not change the game folder: ask whoever manages this "
                             "computer or that folder to let you, or copy the game to a folder "
                             "of your own."));
    case ErrorKind::ReadOnly:
        return step(Action::Other,
                    sentence("The drive that holds the game folder is read-only, so nothing on "
                             "it can be renamed: make it writable, or copy the game to another "
                             "drive."));
    case ErrorKind::Busy:
        return busy(clicked, failure, found);
    case ErrorKind::DriveError:
        return step(Action::Other,
                    sentence("The drive that holds the game folder reports an error: check that "
                             "it is connected and works, then click %1$s again.",
                             {quoted(clicked)}));
    case ErrorKind::DriveFull:
        return step(Action::Other,
                    sentence("The drive that holds the game folder is full, and even a rename "
                             "needs a little room: make room on it, then click %1$s again.",
                             {quoted(clicked)}));
    case ErrorKind::NotInPlace:
        return step(Action::Other,
                    sentence("%1$s and %2$s would lie on different drives or mounts, and a "
                             "folder cannot be renamed from one to another: keep the sound "
                             "folders on the drive of the game folder itself.",
                             {quoted(found, failure.step.from), quoted(failure.step.to)}));
    case ErrorKind::LinkLoop:
        return step(Action::Other,
                    sentence("A link on the way to the game folder leads round in a circle, so "
                             "the system cannot reach the folder: mend that link, then click "
                             "%1$s again.",
                             {quoted(clicked)}));
    case ErrorKind::NameTooLong:
        return step(Action::Other,
                    sentence("The path of the game folder is too long for the system: move the "
                             "game to a folder with a shorter path, then start the program "
                             "there again."));
    case ErrorKind::NotFound:
    case ErrorKind::Taken:
    case ErrorKind::Other:
        break;
    }
    return std::nullopt;
}

Advice nextStep(Switch clicked, const StepFailure &failure, const SoundArrangement &found,
                const std::filesystem::path &gameFolder, switching::RenameRights rights)
{
    if (std::optional<NextStep> next = forTheReason(clicked, failure, found, rights))
        return {std::nullopt, *next};
    if (holdsNone(found))
        return {failure.step.from,
                step(Action::Other,
                     sentence("This program must stand beside the game's %1$s folder, and it is "
                              "in %2$s: put it into the game's installation folder, and start "
                              "it there.",
                              {quoted(FolderName::Sound), quotedText(shown(gameFolder))}))};
    const std::optional<FolderName> blamed = blameFor(failure, found);
    if (found.known() != Known::Other)
        return fromKnownArrangement(found.known(), clicked, blamed);
    if (!blamed)
        return {std::nullopt,
                step(Action::Other,
                     sentence("The game folder changed while the switch ran, or the system "
                              "refused it: try again; if it fails again, the details below say "
                              "what the system answered."))};
    const bool done = alreadyDone(clicked, found);
    if (*blamed == failure.step.to) {
        if (switching::holdsSomething(found[failure.step.to])) {
            if (std::optional<NextStep> route = strayOnTheRoute(clicked, found))
                return {blamed, *route, done};
        }
        return {blamed, freeName(found, failure.step.to, clickAgain(clicked)), done};
    }
    return {blamed, nothingToRename(clicked, failure.step.from, found), done};
}

// "Restore all" stopped with "sound1" moved: what puts it back.
Advice undoHalfway(const StepFailure &putBack, const SoundArrangement &found)
{
    const FolderName moved = putBack.step.from;
    const FolderName sound = putBack.step.to;
    if (found[moved] == EntryKind::Absent)
        return {moved, step(Action::None,
                            sentence("There is no %1$s any more, so there is nothing to rename "
                                     "back: another program may have changed the game folder "
                                     "meanwhile.",
                                     {quoted(moved)}))};
    if (found[sound] != EntryKind::Absent)
        return {sound, freeName(found, sound,
                                {Then::What::RenameBack, Switch::RestoreAll, Switch::RestoreAll,
                                 moved, sound})};
    NextStep next =
        onName(Action::Rename, found, moved,
               sentence("Rename %1$s back to %2$s to undo it.", {quoted(moved), quoted(sound)}),
               literal(sound));
    next.clickAgain = false;
    return {std::nullopt, next};
}

std::string notAFolderHeadline(const switching::outcome::NotAFolder &refused,
                               const SoundArrangement &found)
{
    if (refused.kind == EntryKind::Unreadable)
        return sentence("Nothing was renamed: the system could not look at %1$s.",
                        {quoted(found, refused.name)});
    return sentence("Nothing was renamed: %1$s is %2$s, not a folder.",
                    {quoted(found, refused.name), kindName(refused.kind)});
}

NextStep notAFolderStep(Switch clicked, const switching::outcome::NotAFolder &refused,
                        const SoundArrangement &found)
{
    if (refused.kind == EntryKind::Unreadable)
        return step(Action::Other,
                    sentence("Before anything is renamed, check that the drive is connected and "
                             "works, then try again."));
    // With it out, the cycle's own clicks may lead where the player wants.
    const Known cleared = without(found, refused.name).known();
    const Then then = cleared == Known::Other ? clickAgain(clicked) : routeFrom(cleared, clicked);
    std::string text = sentence("%1$s renames only folders, so that the game always finds a "
                                "folder of sounds.",
                                {quoted(clicked)});
    if (then.what == Then::What::NothingMore) {
        text += ' ';
        text += sentence("With %1$s out of the way, the folders are as %2$s leaves them.",
                         {quoted(found, refused.name), quoted(clicked)});
    }
    return withThen(onName(Action::MoveOut, found, refused.name,
                           text + " " + moveOutSentence(quoted(found, refused.name), then)),
                    then);
}

// Two entries or more for one name: the player chooses which stays.
NextStep sameNameStep(Switch clicked, const switching::outcome::SameNameTwice &twice)
{
    if (twice.entries.size() == 2) {
        // The one spelled as the game's own name stays where there is one.
        const std::string other = twice.entries.front() == literal(twice.name)
                                      ? twice.entries.back()
                                      : twice.entries.front();
        NextStep next =
            step(Action::Rename,
                 sentence("Keep only one of them: rename %1$s to a name of your "
                          "own, such as %2$s, then click %3$s again.",
                          {quotedText(other), quotedText(keptName(other)), quoted(clicked)}));
        next.name = twice.name;
        next.entry = other;
        next.newName = keptName(other);
        return next;
    }
    return step(Action::Other,
                sentence("Keep only one of them: rename the others to names of your own, then "
                         "click %1$s again.",
                         {quoted(clicked)}));
}

std::string sameNameHeadline(const switching::outcome::SameNameTwice &twice)
{
    return sentence("Nothing was renamed: the game folder holds %1$s, names that differ only in "
                    "case, and the game, which does not tell them apart, might take any of them "
                    "for %2$s.",
                    {listed(quotedEach(twice.entries)), quoted(twice.name)});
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
    report.summary = validUtf8(report.summary);
    report.details = validUtf8(report.details);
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

std::string gameFolderLine(const std::filesystem::path &gameFolder)
{
    // TRANSLATORS: the last technical line of a report: the folder that was looked in.
    return sentence("Game folder: %1$s", {shown(gameFolder)});
}

std::string allDetails(const switching::SwitchOutcome &outcome,
                       const std::optional<SoundArrangement> &found)
{
    using namespace switching::outcome;
    if (const auto *refused = std::get_if<NotAFolder>(&outcome))
        return sentence("Nothing was renamed, because %1$s is %2$s.",
                        {found ? quoted(*found, refused->name) : quoted(refused->name),
                         kindName(refused->kind)});
    if (const auto *twice = std::get_if<SameNameTwice>(&outcome)) {
        return sentence("Nothing was renamed, because the game would take each of %1$s for %2$s.",
                        {listed(quotedEach(twice->entries)), quoted(twice->name)});
    }
    if (const auto *stopped = std::get_if<PutBackFailed>(&outcome))
        return stepDetails(stopped->failure, found) + " " + stepDetails(stopped->putBack, found);
    if (const StepFailure *failure = firstFailure(outcome))
        return stepDetails(*failure, found);
    return {};
}

// The folder the program is in is no longer there: whatever the names were, nothing can be
// done in it.
FailureReport folderGone(const switching::SwitchOutcome &outcome,
                         const std::filesystem::path &gameFolder)
{
    FailureReport report;
    const std::string folder = quotedText(shown(gameFolder));
    const std::string headline =
        std::holds_alternative<switching::outcome::PutBackFailed>(outcome)
            ? sentence("The switch stopped halfway: the game folder %1$s is no longer there.",
                       {folder})
            : sentence("Nothing was renamed: the game folder %1$s is no longer there.", {folder});
    report.next =
        step(Action::Other, sentence("Start the program again from where the game is now."));
    report.summary = validUtf8(
        headline + " " + sentence("It was moved or renamed, or the drive it was on was removed.") +
        "\n\n" + report.next.text);
    report.details =
        validUtf8(allDetails(outcome, std::nullopt) + "\n" + gameFolderLine(gameFolder));
    return report;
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
    report.details = allDetails(outcome, found);
    // Without a second look the names are spoken of as the switch knew them.
    const SoundArrangement seen =
        found.value_or(SoundArrangement{EntryKind::Absent, EntryKind::Absent, EntryKind::Absent});
    std::string headline;
    if (const auto *refused = std::get_if<NotAFolder>(&outcome)) {
        headline = notAFolderHeadline(*refused, seen);
        report.blamed = refused->name;
        report.next = notAFolderStep(clicked, *refused, seen);
    } else if (const auto *twice = std::get_if<SameNameTwice>(&outcome)) {
        headline = sameNameHeadline(*twice);
        report.blamed = twice->name;
        report.next = sameNameStep(clicked, *twice);
    } else if (const auto *stopped = std::get_if<PutBackFailed>(&outcome)) {
        if (found && found->known() != Known::Other) {
            // Another copy of the program, or the player, finished what this one began.
            headline = sentence("The switch did not finish, and the game folder was changed "
                                "meanwhile by another program.");
            const Advice advice = fromKnownArrangement(found->known(), clicked, std::nullopt);
            report.next = advice.next;
            report.alreadyDone = advice.alreadyDone;
        } else {
            headline =
                sentence("The switch stopped halfway: %1$s was renamed to %2$s and could "
                         "not be renamed back.",
                         {quoted(stopped->putBack.step.to), quoted(stopped->putBack.step.from)});
            if (found) {
                const Advice advice = undoHalfway(stopped->putBack, *found);
                report.blamed = advice.blamed;
                report.next = advice.next;
            }
        }
    } else if (const StepFailure *failure = firstFailure(outcome)) {
        headline = sentence("Nothing was changed.");
        if (found) {
            const Advice advice = nextStep(clicked, *failure, *found, gameFolder, rights);
            report.blamed = advice.blamed;
            report.next = advice.next;
            report.alreadyDone = advice.alreadyDone;
        }
    }
    if (!gameFolder.empty()) {
        report.details += '\n';
        report.details += gameFolderLine(gameFolder);
    }
    report.details = validUtf8(report.details);
    if (!found) {
        report.summary =
            validUtf8(headline + " " + sentence("The sound folders could not be looked at again."));
        return report;
    }
    // A report that only informs needs no word that nothing changed: nothing needed to.
    if (report.alreadyDone)
        headline.clear();
    const std::string state = stateSentence(*found);
    report.summary =
        validUtf8((headline.empty() ? state : headline + " " + state) + "\n\n" + report.next.text);
    report.next.text = validUtf8(report.next.text);
    return report;
}

std::optional<FailureReport> failureReport(Switch clicked, const switching::SwitchRun &run)
{
    if (switching::succeeded(run.outcome))
        return std::nullopt;
    if (run.folder.empty())
        return failureReport(clicked, run.outcome, std::nullopt);
    // Looked at, not guessed from the error: a name missing and the folder missing read alike.
    if (SoundArrangement::folderIsGone(run.folder))
        return folderGone(run.outcome, run.folder);
    const StepFailure *failure = firstFailure(run.outcome);
    const switching::RenameRights rights =
        failure != nullptr && switching::reasonOf(failure->error) == ErrorKind::AccessDenied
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
