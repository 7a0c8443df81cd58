/*
 * Checks the words and the advice a player gets when a switch of the sound folders fails. Some
 * cases feed a made-up arrangement and error to a local helper, which has advise choose the next
 * step and reportText phrase it, so no disk is touched. Others lay out a real GameFolder, press a
 * switch or interfere between its two renames, and read the report built from what the disk then
 * shows. Expected phrases are looked up through findSaid, because button captions in a report hold
 * no-break spaces. The locale case changes process-wide settings and puts the locale back before
 * its check.
 */
#include "advice.h"
#include "appfolder.h"
#include "failurereport.h"
#include "gamefolder.h"
#include "mainwindow.h"
#include "reportwords.h"
#include "statewords.h"
#include "validutf8.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include "windowserrorcategory.h"
#include <windows.h>
#endif

using namespace switching;
using description::failureReport;
using description::FailureReport;

namespace {

namespace step = advice::step;

// The report of an outcome over an arrangement given, rather than one looked at on a disk.
FailureReport failureReport(Switch clicked, const SwitchOutcome &outcome,
                            const std::optional<SoundArrangement> &found,
                            const std::filesystem::path &gameFolder = {},
                            RenameRights rights = RenameRights::Unknown)
{
    // Shares its name with description::failureReport, and the arguments choose between them: a
    // call with a SwitchRun goes to the other one, which returns an optional. This one returns a
    // plain report, so it must be given an outcome that failed.
    FailureReport report;
    report.gameFolder = gameFolder;
    // The advice comes first because reportText phrases the step already chosen. Calling them the
    // other way round would leave the text without a step to name.
    report.advice = advice::advise(clicked, outcome, found, rights);
    description::ReportText text =
        description::reportText(report.advice, outcome, found, gameFolder);
    report.summary = std::move(text.summary);
    report.details = std::move(text.details);
    return report;
}

// The kind of the next step, for the rows that name it.
enum class Action {
    // The kinds let a table row state the expected step as one value. Other stands for whatever
    // step has no name here, so a row expecting Other proves only that the step is none of the
    // seven above it; its phrase has to tell the rest.
    None,
    Click,
    Rename,
    MoveOut,
    PutIn,
    StartAsAdministrator,
    CloseProgram,
    Other
};

// A variant holds one alternative at a time, so the order of these questions does not matter. A
// step type added to the advice lands in Other until it gets a line here and a value in Action.
Action actionOf(const FailureReport &report)
{
    const advice::NextStep &next = report.advice.next;
    if (std::holds_alternative<step::Nothing>(next))
        return Action::None;
    if (std::holds_alternative<step::Click>(next))
        return Action::Click;
    if (std::holds_alternative<step::Rename>(next))
        return Action::Rename;
    if (std::holds_alternative<step::MoveOut>(next))
        return Action::MoveOut;
    if (std::holds_alternative<step::PutIn>(next))
        return Action::PutIn;
    if (std::holds_alternative<step::StartAsAdministrator>(next))
        return Action::StartAsAdministrator;
    if (std::holds_alternative<step::CloseProgram>(next))
        return Action::CloseProgram;
    return Action::Other;
}

// The button to click first after the step, where one comes before the one clicked.
std::optional<Switch> viaOf(const FailureReport &report)
{
    // The address of thenOf's result is taken, so thenOf has to return a reference, not a
    // temporary. get_if gives null when the step ends in something other than ClickFirst, and the
    // button is copied out before the pointer goes out of scope.
    if (const auto *first =
            std::get_if<advice::then::ClickFirst>(&advice::thenOf(report.advice.next)))
        return first->button;
    return std::nullopt;
}

// These four renames make up the buttons' cycle. From normal, sound to sound2 gives silent; then
// sound1 to sound gives plimoOnly; then sound to sound1 followed by sound2 to sound gives normal
// again. Restore all is thus the switch with two steps, and sound1ToSound is also what puts its
// first step back.
constexpr RenameStep soundToSound2{FolderName::Sound, FolderName::Sound2};
constexpr RenameStep sound1ToSound{FolderName::Sound1, FolderName::Sound};
constexpr RenameStep soundToSound1{FolderName::Sound, FolderName::Sound1};
constexpr RenameStep sound2ToSound{FolderName::Sound2, FolderName::Sound};

using enum EntryKind;
// The three entries stand for sound, sound1 and sound2, in that order. Normal therefore has the
// full set in sound and the plimo set waiting in sound1, while in silent the full set has gone to
// sound2 and nothing is called sound.
const SoundArrangement normal{Folder, Folder, Absent};
const SoundArrangement silent{Absent, Folder, Folder};
const SoundArrangement plimoOnly{Folder, Absent, Folder};

// make_error_code puts the error in the generic category. The rows that need Windows' own numbers
// build their StepFailure by hand with WindowsErrorCategory instead.
StepFailure failed(RenameStep step, std::errc error)
{
    return {step, std::make_error_code(error)};
}

// A button's caption stands in a report quoted whole, with no-break spaces, so that it is
// never broken across two lines: the English phrases of these tests quote it as they read.
std::string captionsWhole(std::string_view english)
{
    // Works on a copy, and changes a caption only where it stands in quotes; the same words
    // without quotes keep their plain spaces and so do not match a quoted caption in a report.
    std::string phrase(english);
    // Captions that the phrases quote must be listed here. One left out would keep its plain
    // spaces, so a check that it is present would fail, and a check that it is absent would pass
    // whatever the report says.
    for (const std::string_view caption : {"Disable all sounds", "Enable only plimo sound",
                                           "Restore all", "Start as administrator"}) {
        const std::string asRead = description::quotedText(caption);
        const std::string whole = description::quotedCaption(caption);
        // The search resumes at the place just replaced, without stepping over it. It still ends,
        // because the new text has no plain spaces and so cannot match asRead again. A caption
        // added to the list must therefore contain a space, or both forms would be equal and the
        // loop would not end.
        for (std::size_t at = 0; (at = phrase.find(asRead, at)) != std::string::npos;)
            phrase.replace(at, asRead.size(), whole);
    }
    return phrase;
}

// Returns the position, or npos when the phrase is not there, so the same helper serves checks for
// presence and for absence. A plain find for something like "Restore all" in quotes would miss it
// even when the report says it.
std::size_t findSaid(const std::string &summary, std::string_view phrase)
{
    return summary.find(captionsWhole(phrase));
}

// Both names of the step, the system's words and the number.
std::string technical(const StepFailure &failure)
{
    // Puts the expected sentence together from the failure itself, so it follows whatever wording
    // and number the running system gives the error. The space before the number is a no-break
    // one, and the comparisons with details are exact, so a plain space there would fail them.
    return "Renaming the folder \"" + std::string(folderLiteral(failure.step.from)) + "\" to \"" +
           std::string(folderLiteral(failure.step.to)) + "\" failed: " + failure.error.message() +
           " (error\u00a0" + std::to_string(failure.error.value()) + ").";
}

// A system whose descriptions hold the inserts of a format string, as Windows' texts do.
class InsertsCategory : public std::error_category
{
public:
    [[nodiscard]] const char *name() const noexcept override { return "inserts"; }
    // The number is ignored and nothing fills in %1 or %2. If a report passed this text through a
    // formatter, the inserts would be replaced or dropped and the exact comparisons would show it.
    [[nodiscard]] std::string message(int) const override { return "The file %1 is used by %2"; }
};

} // namespace

// Each row pairs an arrangement with the button clicked and the rename that failed, and lists
// fragments the summary must contain. The fragments cover both halves of a summary: what the game
// plays now, and what to do about it. The arrangement is passed in directly, so a row can describe
// a state that would be hard to lay on a disk, such as a mounted folder.
TEST_CASE("the report says where the sounds are and what to do next")
{
    using enum std::errc;
    struct Row
    {
        // Shown with a failed check, to tell which row of the table it came from.
        const char *name;
        SoundArrangement found;
        Switch clicked;
        // The step must be one that the clicked button takes, with an error that fits the
        // arrangement. For plimoOnly and Disable all sounds, that is sound to sound2 with
        // file_exists, as the full set already lies in sound2.
        StepFailure failure;
        std::vector<std::string> phrases;
    };
    const std::vector<Row> rows = {
        {"restore all when silent",
         silent,
         Switch::RestoreAll,
         failed(soundToSound1, no_such_file_or_directory),
         {"Nothing was changed. All sounds are off", R"(kept in the folder "sound2")",
          R"(Click "Enable only plimo sound" first, then "Restore all".)"}},
        {"disable all twice",
         silent,
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         {"All sounds are off: ", "All sounds are off already"}},
        {"plimo only when normal",
         normal,
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, file_exists),
         {"Every sound is on: ",
          R"(Click "Disable all sounds" first, then "Enable only plimo sound")"}},
        {"restore all when normal",
         normal,
         Switch::RestoreAll,
         failed(soundToSound1, file_exists),
         {"Every sound is on: ", "nothing to restore"}},
        {"disable all when plimo only",
         plimoOnly,
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         {"Nothing was changed. Only plimos are heard: ",
          R"(Click "Restore all" first, then "Disable all sounds".)"}},
        {"no plimo set",
         {Folder, Absent, Absent},
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, no_such_file_or_directory),
         {R"(In the game folder, "sound" is a folder; there is no folder "sound1" or "sound2". )"
          R"(The game plays whatever the folder "sound" holds.)",
          R"(There is no folder "sound1" with the plimo-only set, and this program never makes )"
          R"(one. )"
          R"(Put a folder "sound1" that holds only the plimo sound into the game folder, then )"
          R"(click "Enable only plimo sound" again.)"}},
        {"only sound2 left",
         {Absent, Absent, Folder},
         Switch::RestoreAll,
         failed(soundToSound1, no_such_file_or_directory),
         {R"(In the game folder, "sound2" is a folder; there is no folder "sound" or "sound1". )"
          R"(The game plays no sound.)",
          R"(to hear what the folder "sound2" holds, rename it to "sound".)"}},
        {"a file in the way",
         {Folder, Absent, File},
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         {R"(In the game folder, "sound" is a folder and "sound2" is a file; there is no folder )"
          R"("sound1". The game plays whatever the folder "sound" holds.)",
          R"(There is already a file "sound2". Move "sound2" out of the game folder, then click )"
          R"("Disable all sounds" again.)"}},
        {"a link to a folder is a folder",
         {LinkToFolder, Folder, Absent},
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, file_exists),
         {"Every sound is on: ", R"(Click "Disable all sounds" first)"}},
        {"all three taken by folders",
         {Folder, Folder, Folder},
         Switch::RestoreAll,
         failed(soundToSound1, file_exists),
         {R"(There is already a folder "sound1". Rename the folder "sound1" to a name of your )"
          R"(own, such as "sound1 kept", then click "Restore all" again.)"}},
        {"something mounted",
         normal.mountedOn(FolderName::Sound),
         Switch::DisableAllSounds,
         failed(soundToSound2, device_or_resource_busy),
         {"Every sound is on: ", R"(A drive or a shared folder is mounted on the folder "sound", )"
                                 R"(and a folder with something mounted on it cannot be )"
                                 R"(renamed: unmount it, then click "Disable all sounds" again.)"}},
        {"busy, with nothing mounted",
         normal,
         Switch::DisableAllSounds,
         failed(soundToSound2, device_or_resource_busy),
         {R"(The system says the folder "sound", or the name "sound2" it was to be given, is busy)"}},
        {"text file busy",
         plimoOnly,
         Switch::RestoreAll,
         failed(soundToSound1, text_file_busy),
         {"is using files in the game folder", R"(then click "Restore all" again.)"}},
        {"no right",
         normal,
         Switch::DisableAllSounds,
         failed(soundToSound2, permission_denied),
         {"You have no right to change the game folder: ask whoever manages"}},
        {"not permitted",
         normal,
         Switch::DisableAllSounds,
         failed(soundToSound2, operation_not_permitted),
         {"You have no right to change the game folder"}},
        {"read-only drive",
         silent,
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, read_only_file_system),
         {"All sounds are off: ", "The drive that holds the game folder is read-only"}},
#ifdef _WIN32
        {"Windows: sharing violation",
         normal,
         Switch::DisableAllSounds,
         StepFailure{soundToSound2, {ERROR_SHARING_VIOLATION, WindowsErrorCategory::instance()}},
         {"is using files in the game folder, and the folder cannot be renamed while they are "
          "open: close it"}},
        {"Windows: access denied",
         normal,
         Switch::DisableAllSounds,
         StepFailure{soundToSound2, {ERROR_ACCESS_DENIED, WindowsErrorCategory::instance()}},
         {"may be using files in the game folder, or you may have no right to change that folder"}},
#endif
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.name));
        // The outcome is NothingChanged throughout, meaning that the first rename failed and the
        // folders are as they were. The path "game" need not exist, since the arrangement comes
        // from the row and the path is only carried into the report.
        const FailureReport report =
            failureReport(row.clicked, outcome::NothingChanged{row.failure}, row.found, "game");
        for (const std::string &phrase : row.phrases) {
            // Doctest prints the phrase and the summary only when a check fails, which shows the
            // missing words next to what was said instead.
            INFO(phrase);
            CHECK(findSaid(report.summary, phrase) != std::string::npos);
        }
        INFO(report.summary);
        // Only a report that warns says that nothing changed; one that informs has no need.
        CHECK(report.summary.starts_with("Nothing was changed. ") == !report.advice.alreadyDone);
        // Compared whole, so the details hold one sentence for the one failed step, a line break
        // and the folder, and nothing more. The advice belongs in the summary.
        CHECK(report.details == technical(row.failure) + "\nGame folder: game");
        CHECK(report.gameFolder == "game");
        // The advice has a player move or rename what is in the way. Telling them to delete it
        // could cost them a sound set, so the word must not turn up in these rows.
        CHECK(findSaid(report.summary, "delete") == std::string::npos);
    }
}

#ifdef _WIN32
// "Access denied" comes both for want of rights and while the game holds the folder's files;
// only the folder's rights tell which, and only where an administrator would have them does
// starting as one help.
TEST_CASE("a refused rename: the folder's rights and the error decide the next step")
{
    // Pairs what is known of the folder's rights with one of two Windows errors. The four
    // access-denied rows lead to three different actions, while the four sharing-violation rows
    // all lead to CloseProgram.
    struct Row
    {
        RenameRights rights;
        DWORD error;
        Action action;
        std::string phrase;
    };
    // One sentence for four rows: when files are held open, the words must be the same whatever
    // the rights are.
    const std::string holder = "is using files in the game folder, and the folder cannot be "
                               "renamed while they are open: close it, then click \"Disable all "
                               "sounds\" again.";
    const std::initializer_list<Row> rows = {
        {RenameRights::AdministratorOnly, ERROR_ACCESS_DENIED, Action::StartAsAdministrator,
         R"(click "Start as administrator" below, then click "Disable all sounds" again in the )"
         R"(copy that starts.)"},
        {RenameRights::Allowed, ERROR_ACCESS_DENIED, Action::CloseProgram,
         R"(You have the right to change the game folder, so what refused the rename is a file )"
         R"(in it that the game or another program is using, or the file server that holds the )"
         R"(folder: close )"
         R"(the game, then click "Disable all sounds" again.)"},
        {RenameRights::Denied, ERROR_ACCESS_DENIED, Action::Other,
         "starting this program as administrator would not help: if the game is on a network "
         "share, ask whoever manages it"},
        {RenameRights::Unknown, ERROR_ACCESS_DENIED, Action::CloseProgram,
         "may be using files in the game folder, or you may have no right to change that folder"},
        // Files held open are no matter of rights, whatever the rights say.
        {RenameRights::AdministratorOnly, ERROR_SHARING_VIOLATION, Action::CloseProgram, holder},
        {RenameRights::Allowed, ERROR_SHARING_VIOLATION, Action::CloseProgram, holder},
        {RenameRights::Denied, ERROR_SHARING_VIOLATION, Action::CloseProgram, holder},
        {RenameRights::Unknown, ERROR_SHARING_VIOLATION, Action::CloseProgram, holder},
    };
    for (const Row &row : rows) {
        CAPTURE(static_cast<int>(row.rights));
        CAPTURE(row.error);
        // DWORD is unsigned and error_code takes an int, so the value has to be cast: inside
        // braces the implicit conversion would be a narrowing one and would not compile.
        const StepFailure failure{soundToSound2,
                                  {static_cast<int>(row.error), WindowsErrorCategory::instance()}};
        const FailureReport report = failureReport(
            Switch::DisableAllSounds, outcome::NothingChanged{failure}, normal, "game", row.rights);
        INFO(report.summary);
        CHECK(actionOf(report) == row.action);
        CHECK(findSaid(report.summary, row.phrase) != std::string::npos);
        // A refusal leaves the sounds on although the player asked for them off, so it must be
        // shown as a warning, whatever its cause.
        CHECK_FALSE(report.advice.alreadyDone);
        // Controlled folder access refuses even an administrator: said where the rights allow.
        CHECK((findSaid(report.summary, "controlled folder access") != std::string::npos) ==
              (row.rights == RenameRights::Allowed && row.error == ERROR_ACCESS_DENIED));
        // The words and the offer must go together: a report that quotes the button also offers
        // it, and one that does not quote it offers none. The Denied row speaks of starting "as
        // administrator" without quoting the caption, so it does not count as naming the button.
        CHECK((findSaid(report.summary,
                        description::quotedText(description::startAsAdministratorCaption)) !=
               std::string::npos) == report.offersAdministrator());
    }
}
#endif

// Holds the arrangement, the button and the step fixed and varies only the error, so that a
// difference between two summaries can come only from the reason the system gave.
TEST_CASE("each reason of the system in its own words")
{
    using enum std::errc;
    struct Row
    {
        std::errc error;
        std::string phrase;
        // Other by default, since among these reasons only files in use lead to CloseProgram; the
        // rest must not send the player off to close a program that has nothing to do with it.
        Action action = Action::Other;
    };
    const std::initializer_list<Row> rows = {
        {io_error, "The drive that holds the game folder reports an error: check that it is "
                   "connected and works, then click \"Disable all sounds\" again."},
        {no_space_on_device, "The drive that holds the game folder is full"},
        {read_only_file_system, "The drive that holds the game folder is read-only"},
        {cross_device_link, R"(The system cannot rename the folder "sound" where it is)"},
        {too_many_symbolic_link_levels, "A link on the way to the game folder leads round in a "
                                        "circle"},
        {filename_too_long, "The path of the game folder is too long for the system: move the "
                            "game to a folder with a shorter path"},
        {permission_denied, "You have no right to change the game folder"},
        {operation_not_permitted, "You have no right to change the game folder"},
        {text_file_busy, "The game or another program is using files in the game folder",
         Action::CloseProgram},
    };
    // Collected to find out afterwards whether two different reasons ended up with the same words,
    // which the phrase checks alone would not notice.
    std::vector<std::string> texts;
    for (const Row &row : rows) {
        CAPTURE(std::make_error_code(row.error).message());
        const FailureReport report = failureReport(
            Switch::DisableAllSounds, outcome::NothingChanged{failed(soundToSound2, row.error)},
            normal, "game");
        INFO(report.summary);
        CHECK(actionOf(report) == row.action);
        CHECK(findSaid(report.summary, row.phrase) != std::string::npos);
        // In the normal arrangement sound is there and sound2 is free, so the step could have
        // worked as far as the folders go. The report must blame the reason the system gave, not a
        // change made by someone else.
        CHECK(findSaid(report.summary, "changed while the switch ran") == std::string::npos);
        texts.push_back(report.summary);
    }
    // No two reasons but the two kinds of missing right share their words.
    std::sort(texts.begin(), texts.end());
    // unique drops only neighbours that are equal, hence the sort before it. Nine rows must leave
    // eight texts: permission_denied and operation_not_permitted share theirs, and no other pair
    // may. A row added with words of its own keeps this true; one that shares its words needs the
    // count changed.
    CHECK(std::unique(texts.begin(), texts.end()) - texts.begin() ==
          static_cast<std::ptrdiff_t>(rows.size()) - 1);
}

#ifdef _WIN32
// Several numbers may mean one reason here: three rows expect the words for a drive error and two
// those for a full drive. So the rows look for a phrase and do not ask that the summaries differ,
// as the previous case does.
TEST_CASE("Windows' own numbers for the same reasons get the same words")
{
    struct Row
    {
        DWORD error;
        std::string phrase;
    };
    const std::initializer_list<Row> rows = {
        {ERROR_CRC, "The drive that holds the game folder reports an error"},
        {ERROR_NOT_READY, "The drive that holds the game folder reports an error"},
        {ERROR_DEVICE_NOT_CONNECTED, "The drive that holds the game folder reports an error"},
        {ERROR_DISK_FULL, "The drive that holds the game folder is full"},
        {ERROR_HANDLE_DISK_FULL, "The drive that holds the game folder is full"},
        {ERROR_WRITE_PROTECT, "The drive that holds the game folder is read-only"},
        {ERROR_NOT_SAME_DEVICE, R"(The system cannot rename the folder "sound" where it is)"},
        {ERROR_CANT_RESOLVE_FILENAME, "leads round in a circle"},
        {ERROR_FILENAME_EXCED_RANGE, "The path of the game folder is too long"},
        {ERROR_LOCK_VIOLATION, "is using files in the game folder"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.error);
        // These codes carry the Windows category, so the report has to recognise a reason by
        // number and category together; the same number in the generic category could mean
        // something else.
        const StepFailure failure{soundToSound2,
                                  {static_cast<int>(row.error), WindowsErrorCategory::instance()}};
        const FailureReport report =
            failureReport(Switch::DisableAllSounds, outcome::NothingChanged{failure}, normal);
        INFO(report.summary);
        CHECK(findSaid(report.summary, row.phrase) != std::string::npos);
    }
}
#endif

// The system's error does not say which of the two names is busy, so the arrangement has to. The
// rows mark the folder being renamed, then the one holding the name it was to get, then neither,
// and in the last case the report must not claim that something is mounted.
TEST_CASE("busy: the entry that is a mount point is named, by the device it lies on")
{
    const StepFailure busy = failed(soundToSound2, std::errc::device_or_resource_busy);
    struct Row
    {
        SoundArrangement found;
        std::string phrase;
    };
    // normal is a constant, and mountedOn hands back an arrangement with the mark rather than
    // marking normal itself, so the last row still gets it unmarked.
    const std::initializer_list<Row> rows = {
        {normal.mountedOn(FolderName::Sound), R"(mounted on the folder "sound", and a folder)"},
        {SoundArrangement{Folder, Folder, Folder}.mountedOn(FolderName::Sound2),
         R"(mounted on the folder "sound2", and a folder)"},
        {normal, R"(though nothing is mounted on either)"},
    };
    for (const Row &row : rows) {
        const FailureReport report =
            failureReport(Switch::DisableAllSounds, outcome::NothingChanged{busy}, row.found);
        INFO(report.summary);
        CHECK(findSaid(report.summary, row.phrase) != std::string::npos);
    }
}

#ifndef _WIN32
// A mount point lies on a device of its own; what lies on the game folder's device is none,
// a link to another device neither.
TEST_CASE("a mount point is found by its device")
{
    // The normal layout leaves the name sound2 free, so it can be given to a link. /proc is on a
    // device of its own, but the link lies in the game folder: a lookup that followed the link
    // would report a mount point that is not there.
    GameFolder game;
    game.lay(GameFolder::normal);
    std::filesystem::create_directory_symlink("/proc", game.path() / "sound2");
    const SoundArrangement found = SoundArrangement::lookAt(game.path());
    CHECK_FALSE(found.mountPoint(FolderName::Sound));
    CHECK_FALSE(found.mountPoint(FolderName::Sound2));
}
#endif

// The arrangement and the button settle this, not the error alone. With silent and Disable all
// sounds, the rename fails because there is no sound to rename, yet that is the state asked for,
// so the report informs. The same error with Restore all leaves the wish unmet, so it warns.
TEST_CASE("a report informs where what was asked for is so already, and warns elsewhere")
{
    using enum std::errc;
    struct Row
    {
        SoundArrangement found = normal;
        Switch clicked = Switch::DisableAllSounds;
        StepFailure failure;
        // False by default, so a row has to say so when it expects a report that merely informs.
        bool alreadyDone = false;
    };
    // The second row has no plimo set at all and still counts as done: Disable all sounds asks
    // only that the game finds no sound folder. The last row is normal with a refused rename, the
    // usual case of a wish not met.
    const std::initializer_list<Row> rows = {
        {silent, Switch::DisableAllSounds, failed(soundToSound2, no_such_file_or_directory), true},
        {{Absent, Absent, Folder},
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         true},
        {plimoOnly, Switch::EnableOnlyPlimoSound, failed(sound1ToSound, no_such_file_or_directory),
         true},
        {normal, Switch::RestoreAll, failed(soundToSound1, file_exists), true},
        {normal, Switch::EnableOnlyPlimoSound, failed(sound1ToSound, file_exists), false},
        {silent, Switch::RestoreAll, failed(soundToSound1, no_such_file_or_directory), false},
        {plimoOnly, Switch::DisableAllSounds, failed(soundToSound2, file_exists), false},
        {normal, Switch::DisableAllSounds, failed(soundToSound2, permission_denied), false},
    };
    for (const Row &row : rows) {
        const FailureReport report =
            failureReport(row.clicked, outcome::NothingChanged{row.failure}, row.found);
        CAPTURE(report.summary);
        CHECK(report.advice.alreadyDone == row.alreadyDone);
    }
}

TEST_CASE("the report of a switch that stopped halfway names both failures and what undoes it")
{
    // These are the two failures of a stopped Restore all. After sound was renamed to sound1, the
    // second step found no sound2; the attempt to put sound1 back then found the name sound taken.
    // The arrangement below agrees: a file called sound, the plimo set in sound1 and no sound2.
    const StepFailure missing = failed(sound2ToSound, std::errc::no_such_file_or_directory);
    const StepFailure putBack = failed(sound1ToSound, std::errc::file_exists);

    const FailureReport report =
        failureReport(Switch::RestoreAll, outcome::PutBackFailed{missing, putBack},
                      SoundArrangement{File, Folder, Absent});

    INFO(report.summary);
    // Not what the folders were before, which is unknown, only what the disk shows now.
    CHECK(report.summary ==
          "The switch stopped halfway: the folder \"sound\" was renamed to \"sound1\" and could "
          "not be renamed back. In the game folder, \"sound\" is a file and \"sound1\" is a "
          "folder; there is no folder \"sound2\". The game finds no sound folder and plays no "
          "sound.\n\nThere is already a file \"sound\". Move \"sound\" out of the game folder, "
          "then rename the folder \"sound1\" back to \"sound\".");
    // The blame falls on the name that is taken, not on sound1, the folder that waits to be
    // renamed back.
    CHECK(report.advice.blamed == FolderName::Sound);
    // Both sentences in the order they happened, with a space between them. No game folder was
    // given, so no line naming one follows.
    CHECK(report.details == technical(missing) + " " + technical(putBack));
}

// A reason whose words alone would end with clicking again: after a stop halfway the way on is
// the advice's, from where the game is now, and no other.
TEST_CASE("a stop halfway for a reason mended outside the folder names the advice's way on only")
{
    using enum std::errc;
    // The way on from silent. The plimo set is in sound1 and the full set in sound2, so Enable
    // only plimo sound puts the first into sound, and Restore all can then take both its steps.
    const std::string viaPlimo =
        R"(Once that is mended, click "Enable only plimo sound" first, then "Restore all".)";
    // The way on when sound2 is missing as well. The buttons could not lead back to a full set, so
    // the one rename that failed is left for the player to do by hand.
    const std::string renameBack =
        R"(Once that is mended, rename the folder "sound1" back to "sound".)";
    struct Row
    {
        std::errc error;
        SoundArrangement found;
        std::string phrase;
        RenameStep putBack = sound1ToSound;
        // Unknown unless a row says otherwise. The permission_denied row sets Allowed, so the
        // refusal cannot be put down to missing rights, and it must still end in the same way on.
        RenameRights rights = RenameRights::Unknown;
    };
    // The way on follows from the arrangement, not from the error: different reasons over silent
    // give the same sentence, and io_error gives another one as soon as sound2 is missing. In the
    // last row something stands at sound, so moving it out comes before the rename.
    const std::initializer_list<Row> rows = {
        {text_file_busy, silent, viaPlimo},
        {io_error, silent, viaPlimo},
        {no_space_on_device, silent, viaPlimo},
        {too_many_symbolic_link_levels, silent, viaPlimo},
        {device_or_resource_busy, silent.mountedOn(FolderName::Sound1), viaPlimo},
        {device_or_resource_busy, silent, viaPlimo},
        {permission_denied, silent, viaPlimo, sound1ToSound, RenameRights::Allowed},
        {io_error, {Absent, Folder, Absent}, renameBack},
        {text_file_busy, {Absent, Folder, Absent}, renameBack},
        {read_only_file_system,
         {LinkToFile, Folder, Absent},
         R"(Once that is mended, move "sound" out of the game folder, then rename the folder )"
         R"("sound1" back to "sound".)",
         soundToSound2},
    };
    for (const Row &row : rows) {
        CAPTURE(std::make_error_code(row.error).message());
        // Both failures get the same error, as when one cause, such as a drive fault, hits the
        // second step and the attempt to put the first back.
        const FailureReport report =
            failureReport(Switch::RestoreAll,
                          outcome::PutBackFailed{failed(sound2ToSound, row.error),
                                                 failed(row.putBack, row.error)},
                          row.found, "game", row.rights);
        INFO(report.summary);
        CHECK(findSaid(report.summary, row.phrase) != std::string::npos);
        // Neither ending used after an unchanged folder may appear. Clicking Restore all again
        // from silent would fail at once, as there is no sound to rename to sound1.
        CHECK(findSaid(report.summary, R"("Restore all" again)") == std::string::npos);
        CHECK(findSaid(report.summary, R"(, then click )") == std::string::npos);
    }
}

// Here the program could not tell where it is, so there is no game folder to look into and the
// arrangement is nullopt. Doctest runs the body once for each subcase, and the check after them
// runs each time.
TEST_CASE("a folder that cannot be found")
{
    SUBCASE("a system text with format inserts goes in as it is")
    {
        // An error_code keeps only a pointer to its category, so the category has to outlive it.
        // Being static, it stays valid for as long as a copy of the error is around.
        static const InsertsCategory inserts;
        const FailureReport report = failureReport(
            Switch::DisableAllSounds, outcome::AppFolderNotFound{{7, inserts}}, std::nullopt);

        CHECK(report.summary == "Nothing was renamed: the system could not tell which folder "
                                "this program is in: The file %1 is used by %2.");
        CHECK(report.details ==
              "The folder that holds this program could not be found: The file %1 is used by %2 "
              "(error\u00a07).");
        CHECK(report.gameFolder.empty());
    }
    SUBCASE("too deep: starting again would not help, a shorter path does")
    {
        const FailureReport report = failureReport(
            Switch::RestoreAll,
            outcome::AppFolderNotFound{std::make_error_code(std::errc::filename_too_long)},
            std::nullopt);

        INFO(report.summary);
        // The limit is asked of the program rather than written out, because it depends on the
        // system the test runs on. The number is joined to the next word by a no-break space.
        CHECK(findSaid(report.summary,
                       "longer than the " + std::to_string(longestProgramPath()) +
                           "\u00a0characters the system can handle. Move the game to a "
                           "folder "
                           "with a shorter path") != std::string::npos);
        CHECK(findSaid(report.summary, "Start it again") == std::string::npos);
    }
    // A switch that succeeded has nothing to report, so the result is empty. The SwitchRun
    // argument selects the function from description rather than the helper above.
    CHECK_FALSE(failureReport(Switch::RestoreAll, SwitchRun{"game", outcome::Done{}}));
}

// A second copy of the program changes the folders between the two steps of "Restore all":
// the report describes what is on the disk, not what the first copy expected.
TEST_CASE("the report is checked against the disk")
{
    GameFolder game;
    game.lay(GameFolder::plimoOnly);
    // The callback runs between the two renames. First sound becomes sound1, which leaves silent;
    // the second copy then renames sound1 to sound; now sound2 cannot become sound because the
    // name is taken, and sound1 cannot be put back because it is gone. The outcome is
    // PutBackFailed although the folders are plimoOnly again.
    const SwitchOutcome outcome = detail::restoreAllWith(
        game.path(), [&game] { REQUIRE(succeeded(enableOnlyPlimoSound(game.path()))); });

    // Takes no arrangement: it looks at the folder now, after both copies are done, and that is
    // what lets it see that nothing is left halfway.
    const std::optional<FailureReport> report =
        failureReport(Switch::RestoreAll, SwitchRun{game.path(), outcome});

    REQUIRE(std::holds_alternative<outcome::PutBackFailed>(outcome));
    REQUIRE(report);
    CHECK(game.state() == GameFolder::plimoOnly);
    INFO(report->summary);
    // The folders are as "Restore all" expects them: it says so, and advises no rename.
    CHECK(report->summary.starts_with("The switch did not finish, and the game folder was "
                                      "changed meanwhile by another program. Only plimos are "
                                      "heard: "));
    // From plimoOnly, Restore all can take both its steps, so one more click on the same button is
    // the whole advice.
    CHECK(actionOf(*report) == Action::Click);
    CHECK(std::get<step::Click>(report->advice.next).button == Switch::RestoreAll);
    // Nothing to undo is left: the report does not contradict itself.
    CHECK(findSaid(report->summary, "already") == std::string::npos);
    CHECK(report->gameFolder == game.path());
    CHECK(report->details.ends_with("\nGame folder: " + game.path().string()));
}

#ifndef _WIN32

// The C library describes its errors in the locale's encoding; a French Latin-1 locale, made
// for this test, gives "accordée" in Latin-1, which the report must show in UTF-8.
TEST_CASE("the system's words in a locale that is not UTF-8")
{
    // GameFolder serves here merely as a folder to write the locale into. The case depends on
    // localedef and its French sources being installed, and the REQUIRE stops it if they are not.
    GameFolder locales(u8"locales");
    const std::string made = "localedef -i fr_FR -f ISO-8859-1 '" +
                             (locales.path() / "fr_FR.ISO-8859-1").string() + "' 2>&1";
    REQUIRE(std::system(made.c_str()) == 0);
    // LOCPATH has to be set before setlocale, which reads it to find the new locale. LANGUAGE is
    // cleared because it would take precedence over the locale when the language of the messages
    // is chosen.
    REQUIRE(::setenv("LOCPATH", locales.path().c_str(), 1) == 0);
    REQUIRE(::unsetenv("LANGUAGE") == 0);
    REQUIRE(std::setlocale(LC_ALL, "fr_FR.ISO-8859-1") != nullptr);

    // Built while the French locale is in force, because the C library words the error at the time
    // it is asked.
    const FailureReport report = failureReport(
        Switch::DisableAllSounds,
        outcome::NothingChanged{failed(soundToSound2, std::errc::permission_denied)}, normal);

    // Back to "C" before the check, so that the tests after this one get the usual messages. The
    // report already holds its finished strings and does not change with the locale.
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    CHECK(report.details == "Renaming the folder \"sound\" to \"sound2\" failed: Permission non "
                            "accordée (error\u00a013).");
}

#endif

// These arrangements look like the normal, silent or plimo-only ones, or like three full folders,
// if one only asks whether a folder exists. Treating an empty folder as a set would name the wrong
// state and could send the player to rename a real set.
TEST_CASE("an empty folder is no set: it plays no role, and it is what moves out of the way")
{
    struct Row
    {
        const char *name;
        SoundArrangement found;
        Switch clicked;
        StepFailure failure;
        std::string phrase;
        FolderName moved;
        // Set where another button has to come before the clicked one once the empty folder is
        // gone, and empty where the clicked button can work at once.
        std::optional<Switch> via;
    };
    const StepFailure sound1Taken = failed(soundToSound1, std::errc::file_exists);
    const StepFailure soundTaken = failed(sound1ToSound, std::errc::file_exists);
    // In the third row the failed step was stopped by the full set in sound, yet sound2 is what
    // must go: with that name free, Disable all sounds moves the full set there, and Enable only
    // plimo sound can follow. The fourth row is the same from plimoOnly, where Restore all needs
    // the name sound1.
    const std::initializer_list<Row> rows = {
        {"an empty sound where plimos should go",
         {EmptyFolder, Folder, Folder},
         Switch::EnableOnlyPlimoSound,
         soundTaken,
         R"(The game finds nothing in the folder "sound" and plays no sound.)",
         FolderName::Sound,
         std::nullopt},
        {"an empty sound1 in the way of restore all",
         {Folder, EmptyFolder, Folder},
         Switch::RestoreAll,
         sound1Taken,
         R"("sound1" is an empty folder)",
         FolderName::Sound1,
         std::nullopt},
        // Rather than the full set renamed out of reach, the empty folder goes.
        {"an empty sound2 on the cycle's way",
         {Folder, Folder, EmptyFolder},
         Switch::EnableOnlyPlimoSound,
         soundTaken,
         R"("sound2" is an empty folder)",
         FolderName::Sound2,
         Switch::DisableAllSounds},
        {"an empty sound1 on the cycle's way back",
         {Folder, LinkToEmptyFolder, Folder},
         Switch::DisableAllSounds,
         failed(soundToSound2, std::errc::file_exists),
         R"("sound1" is a link to an empty folder)",
         FolderName::Sound1,
         Switch::RestoreAll},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.name));
        const FailureReport report =
            failureReport(row.clicked, outcome::NothingChanged{row.failure}, row.found);
        INFO(report.summary);
        CHECK(findSaid(report.summary, row.phrase) != std::string::npos);
        // Each of these sentences claims a complete arrangement of the sets. With an empty folder
        // among the three names, none of them may be used.
        for (const char *role :
             {"Every sound is on", "All sounds are off", "Only plimos are heard"})
            CHECK(findSaid(report.summary, role) == std::string::npos);
        CHECK(actionOf(report) == Action::MoveOut);
        CHECK(std::get<step::MoveOut>(report.advice.next).entry.name == row.moved);
        CHECK(viaOf(report) == row.via);
    }
}

// The way out goes through the buttons' own cycle: the stray entry goes, and no set is renamed
// where no button reaches it. Followed as a player would, the advice ends where the click was
// meant to lead.
TEST_CASE("a stray file or link on the cycle's way is moved out, then the cycle's clicks")
{
    // Unlike the case before, this one works on a disk and carries out the advice. The layouts
    // name each entry and what it holds, in the form GameFolder takes, and after is the state that
    // must be reached in the end.
    struct Row
    {
        std::string_view before;
        Switch clicked;
        std::string stray;
        std::optional<Switch> via;
        std::string_view after;
    };
    // A vector, so that the rows with links can be added where the system is not Windows.
    std::vector<Row> rows = {
        {"sound=full sound1=plimo sound2=file", Switch::EnableOnlyPlimoSound, "sound2",
         Switch::DisableAllSounds, GameFolder::plimoOnly},
        {"sound=plimo sound1=file sound2=full", Switch::DisableAllSounds, "sound1",
         Switch::RestoreAll, GameFolder::silent},
        {"sound=plimo sound1=empty sound2=full", Switch::DisableAllSounds, "sound1",
         Switch::RestoreAll, GameFolder::silent},
        {"sound=full sound1=plimo sound2=empty", Switch::RestoreAll, "sound2", std::nullopt,
         GameFolder::normal},
    };
#ifndef _WIN32
    rows.push_back({"sound=full sound1=plimo sound2=link", Switch::EnableOnlyPlimoSound, "sound2",
                    Switch::DisableAllSounds, GameFolder::plimoOnly});
    rows.push_back({"sound=plimo sound1=link sound2=full", Switch::DisableAllSounds, "sound1",
                    Switch::RestoreAll, GameFolder::silent});
#endif
    for (const Row &row : rows) {
        CAPTURE(std::string(row.before));
        GameFolder game;
        game.lay(row.before);
        // pressSwitch does the renames and returns a report only when they fail. The entry in the
        // way makes this first click fail, which is what the case needs.
        const std::optional<FailureReport> report =
            description::pressSwitch(row.clicked, game.query());
        REQUIRE(report);
        INFO(report->summary);
        CHECK(actionOf(*report) == Action::MoveOut);
        CHECK(std::string(folderLiteral(std::get<step::MoveOut>(report->advice.next).entry.name)) ==
              row.stray);
        CHECK(viaOf(*report) == row.via);
        CHECK(findSaid(report->summary, " kept") == std::string::npos);

        // From here on the advice is followed to the letter. In the first row the file sound2 goes
        // out, Disable all sounds renames sound to sound2, and Enable only plimo sound renames
        // sound1 to sound, which ends in plimoOnly.
        std::filesystem::rename(game.path() / row.stray, game.path().parent_path() / "moved out");
        if (const std::optional<Switch> via = viaOf(*report))
            CHECK_FALSE(description::pressSwitch(*via, game.query()));
        // In the Restore all row, moving the empty sound2 away already leaves the normal state.
        // Another click would find nothing to restore and give a report, so the click is made only
        // when the advice asks for one.
        if (!std::holds_alternative<advice::then::NothingMore>(advice::thenOf(report->advice.next)))
            CHECK_FALSE(description::pressSwitch(row.clicked, game.query()));
        CHECK(game.state() == row.after);
    }
}

// The game folder deleted, renamed or on a drive pulled out while the program runs: nothing
// in it can be switched, and starting the program where the game is now is what helps.
TEST_CASE("the game folder gone")
{
    // The folder is there when the GameFolder is made and gone when the button is pressed, as
    // happens to a program that keeps running while its game is moved.
    struct Row
    {
        const char *name;
        Switch clicked;
        bool replacedByFile;
    };
    const std::initializer_list<Row> rows = {
        {"moved away", Switch::DisableAllSounds, false},
        {"moved away, restore all", Switch::RestoreAll, false},
        {"a file where it was", Switch::EnableOnlyPlimoSound, true},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.name));
        GameFolder game;
        game.lay(GameFolder::normal);
        std::filesystem::rename(game.path(), game.path().parent_path() / "elsewhere");
        // A plain file at the old path means that asking whether something exists there is not
        // enough: the report must treat this like a folder that is gone.
        if (row.replacedByFile)
            std::ofstream(game.path()) << "not a folder";

        const std::optional<FailureReport> report =
            description::pressSwitch(row.clicked, game.query());

        REQUIRE(report);
        INFO(report->summary);
        CHECK(findSaid(report->summary, "is no longer there. It was moved or renamed, or the drive "
                                        "it was on was removed.") != std::string::npos);
        CHECK(report->summary.ends_with("Start the program again from where the game is now."));
        // The sound folders are missing as well, but only because their parent is. Advice for a
        // game folder without sets would send the player looking in a place that no longer exists.
        CHECK(findSaid(report->summary, "installation folder") == std::string::npos);
        CHECK(findSaid(report->summary, "holds none of") == std::string::npos);
        CHECK(actionOf(*report) == Action::Other);
        // There is nothing left to open.
        CHECK(report->gameFolder.empty());
        // The path is still named in the details, so a reader learns where the program looked,
        // although the report offers no folder to open.
        CHECK(report->details.find("Game folder: ") != std::string::npos);
        // The file has to go first, because a folder cannot be renamed over it. With the folder
        // back in place, its state can be read and shows that the failed click changed nothing
        // inside.
        if (row.replacedByFile)
            std::filesystem::remove(game.path());
        std::filesystem::rename(game.path().parent_path() / "elsewhere", game.path());
        CHECK(game.state() == GameFolder::normal);
    }
}

// Another copy of the program finished "Restore all" between this one's two steps: the report
// says every sound is on, and nothing else, rather than undo what the other did.
TEST_CASE("a switch that another copy finished")
{
    GameFolder game;
    game.lay(GameFolder::plimoOnly);
    // Starts from plimoOnly: the first step makes sound into sound1, then the callback renames
    // sound2 to sound. The second step finds no sound2, and putting sound1 back fails because
    // sound is taken. The outcome is PutBackFailed, yet the folders are exactly what Restore all
    // was to bring about.
    const SwitchOutcome outcome = detail::restoreAllWith(game.path(), [&game] {
        std::filesystem::rename(game.path() / "sound2", game.path() / "sound");
    });
    REQUIRE(std::holds_alternative<outcome::PutBackFailed>(outcome));
    REQUIRE(game.state() == GameFolder::normal);

    const std::optional<FailureReport> report =
        failureReport(Switch::RestoreAll, SwitchRun{game.path(), outcome});

    REQUIRE(report);
    INFO(report->summary);
    // Compared whole, so that no word about a switch that stopped or a program that interfered can
    // slip in. Advice to undo the first step would break a state that is already right.
    CHECK(report->summary ==
          "Every sound is on: the game's full sound set is in the folder \"sound\", and the "
          "plimo-only set waits in the folder \"sound1\".\n\nEvery sound is on already: there is "
          "nothing to restore.");
    CHECK(actionOf(*report) == Action::None);
    CHECK(report->advice.alreadyDone);
}

// Text that is valid comes back unchanged, whatever its script, and each byte that cannot be part
// of it becomes a backslash, an x and two hex digits. The rows cover the ways a sequence can be
// wrong: cut short, overlong, a surrogate, past the last code point, or a continuation byte
// without a start.
TEST_CASE("bytes that are not UTF-8 are shown escaped")
{
    struct Row
    {
        std::string bytes;
        std::string shown;
    };
    // A hex escape in a literal takes in as many hex digits as follow it. "J\xE4ger" works because
    // g is not one; a name going on with a letter from a to f would have to be split into two
    // literals.
    const std::initializer_list<Row> rows = {
        {"plain", "plain"},
        {"Jeux vidéo ü 音 \xF0\x9F\x8E\xB5", "Jeux vidéo ü 音 \xF0\x9F\x8E\xB5"},
        {"J\xE4ger", "J\\xE4ger"},
        {"cut \xE9\x9F", "cut \\xE9\\x9F"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
        {"surrogate \xED\xA0\x80", R"(surrogate \xED\xA0\x80)"},
        {"beyond \xF4\x90\x80\x80", R"(beyond \xF4\x90\x80\x80)"},
        {"lone \x80 continuation", "lone \\x80 continuation"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.shown);
        CHECK(description::validUtf8(row.bytes) == row.shown);
    }
}

#ifndef _WIN32
TEST_CASE("a game folder whose name is not UTF-8 gives a report in valid UTF-8")
{
    // Used for its folder alone; the game lies one level down, in a folder whose name holds a byte
    // that is not valid UTF-8.
    GameFolder parent;
    const std::filesystem::path game = parent.path() / std::string("J\xE4ger");
    std::filesystem::create_directory(game);
    // With sound1 and nothing else, Restore all fails at its first step for want of a folder
    // sound, and that failure is what gives the case a report.
    std::filesystem::create_directory(game / "sound1");

    const std::optional<FailureReport> report =
        failureReport(Switch::RestoreAll, SwitchRun{game, perform(Switch::RestoreAll, game)});

    REQUIRE(report);
    INFO(report->summary);
    // validUtf8 leaves valid text as it is, so a text equal to its own conversion is valid
    // already.
    CHECK(description::validUtf8(report->summary) == report->summary);
    CHECK(description::validUtf8(report->details) == report->details);
    CHECK(report->details.ends_with("J\\xE4ger"));
    // The folder to open stays the one on the disk.
    CHECK(report->gameFolder == game);
}
#endif

#ifdef __linux__
// Needs a disk where Sound and sound can exist side by side, hence Linux only. The game's names
// are matched without regard to case, so such entries count as taken even where the system itself
// would allow the rename.
TEST_CASE("names that differ only in case are spoken of as the disk spells them")
{
    struct Row
    {
        std::string_view before;
        Switch clicked;
        std::vector<std::string> phrases;
    };
    // In the first row Sound plays the part of sound, so sound1 may not become sound beside it. In
    // the third, two entries claim one name and both hold something, so the player has to choose
    // which to rename. The last has three claimants, and all are listed.
    const std::initializer_list<Row> rows = {
        {"Sound=full sound1=plimo",
         Switch::EnableOnlyPlimoSound,
         {R"(Every sound is on: the game's full sound set is in the folder "Sound")",
          R"(Renaming the folder "sound1" to "sound" failed)"}},
        {"sound=full sound1=plimo Sound2=empty",
         Switch::DisableAllSounds,
         {R"(There is already an empty folder "Sound2")", R"(Move "Sound2" out of the game)"}},
        {"Sound=full sound=plimo sound1=plimo",
         Switch::DisableAllSounds,
         {R"(Nothing was renamed: the game folder holds "Sound" and "sound", names that differ )"
          R"(only in case)",
          R"(More than one of them holds something)",
          R"(rename the folder "Sound" to a name of your own, such as "Sound kept", then click )"
          R"("Disable all sounds" again)"}},
        {"sound=full sound1=plimo SOUND1=empty Sound1=plimo",
         Switch::EnableOnlyPlimoSound,
         {R"(holds "SOUND1", "Sound1" and "sound1", names)"}},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.before));
        GameFolder game;
        game.lay(row.before);
        // Taken before the click and compared after it: each of these refusals must leave the
        // folder as it was, with no step done.
        const std::string before = game.state();
        const std::optional<FailureReport> report =
            description::pressSwitch(row.clicked, game.query());
        REQUIRE(report);
        // Joined because the phrases are spread over both texts: the sentence about the failed
        // rename is in the details, the rest in the summary.
        const std::string text = report->summary + "\n" + report->details;
        INFO(text);
        for (const std::string &phrase : row.phrases)
            CHECK(findSaid(text, phrase) != std::string::npos);
        CHECK(game.state() == before);
    }
}
#endif

TEST_CASE("a button's caption stays whole on one line, in its quotes")
{
    for (const Switch button :
         {Switch::DisableAllSounds, Switch::EnableOnlyPlimoSound, Switch::RestoreAll}) {
        // Covers the three buttons that switch. The fourth caption in these tests, Start as
        // administrator, is no Switch and does not pass through quoted.
        const std::string said = description::quoted(button);
        CAPTURE(said);
        CHECK(said.find(' ') == std::string::npos);
        // Nothing else of it changed: with plain spaces again, it is the caption as shown.
        std::string asRead = said;
        // The search can go on from the same place, as the plain space put there does not match
        // again. The length is taken from the literal, since a no-break space is two bytes in
        // UTF-8 and replacing one would leave half a character behind.
        for (std::size_t at = 0; (at = asRead.find("\u00a0", at)) != std::string::npos;)
            asRead.replace(at, std::string_view("\u00a0").size(), " ");
        CHECK(asRead ==
              description::quotedText(description::control(description::buttonOf(button)).text));
    }
}
