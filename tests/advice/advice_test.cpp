// The advice of a report, compared as values: no language is set and no text is made.

#include "advice.h"
#include "cycle.h"
#include "failurereason.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

using namespace switching;
using namespace advice;

namespace {

using enum EntryKind;
// The three kinds stand in the order "sound", "sound1", "sound2", and each station of the cycle
// leaves one of the names free for the next rename. From normal, sound to sound2 gives silent;
// from there sound1 to sound gives plimoOnly; from there sound to sound1 and then sound2 to sound
// gives normal again.
const SoundArrangement normal{Folder, Folder, Absent};
const SoundArrangement silent{Absent, Folder, Folder};
const SoundArrangement plimoOnly{Folder, Absent, Folder};

// Disabling all sounds is this one rename. It needs "sound" present and "sound2" free, so a
// missing source or a taken target is how it fails on a wrong arrangement.
constexpr RenameStep soundToSound2{FolderName::Sound, FolderName::Sound2};
// This rename does two jobs in the rows: it is the switch to the plimo set, and it is also what
// undoes the first half of a restore when the second half fails.
constexpr RenameStep sound1ToSound{FolderName::Sound1, FolderName::Sound};
// Restoring takes two renames in this order: "sound" has to be parked in "sound1" before "sound2"
// can take its name. A failure here changes nothing, one in the second step leaves the first to be
// undone.
constexpr RenameStep soundToSound1{FolderName::Sound, FolderName::Sound1};
constexpr RenameStep sound2ToSound{FolderName::Sound2, FolderName::Sound};

// Windows' numbers, in a category of that name, as the program's own is on Windows.
class WindowsNumbers : public std::error_category
{
public:
    // An error category is compared by its address, so this object equals neither the generic
    // category nor the system's. What it has in common with the program's own is this name, so
    // changing the text would make the Windows rows test something else.
    [[nodiscard]] const char *name() const noexcept override { return "windows"; }
    [[nodiscard]] std::string message(int) const override { return "windows"; }
};
// An error_code keeps a pointer to its category, not a copy. The object therefore lives at
// namespace scope, where it outlasts every row that refers to it.
const WindowsNumbers windowsNumbers;

// The error goes into the generic category, where the value is an errno number. The inner braces
// build the failed step with its error, the outer ones the outcome that holds it.
outcome::NothingChanged failed(RenameStep step, std::errc error)
{
    return {{step, std::make_error_code(error)}};
}

// The number is kept raw beside the Windows category, since the same value means different things
// in the two: 5 is the access denied of the rows below, while as a POSIX errno it would be an
// input/output error.
outcome::NothingChanged failedOnWindows(RenameStep step, int error)
{
    return {{step, {error, windowsNumbers}}};
}

// The rows fill this by position, so the order of the fields is part of the table's format: moving
// one would shift the meaning of the rows or stop them from compiling. The clicked switch is left
// out here because the row already has it.
struct Expected
{
    Headline headline = Headline::NothingChanged;
    // The name the advice speaks of. For a missing entry the rows expect the rename's source, for
    // a taken one its target: sound1 to sound gives "sound1" when not found and "sound" when the
    // name exists. It stays empty where the cause is no matter of one name, such as a full drive.
    std::optional<FolderName> blamed;
    // True where the arrangement already is what the click asks for, even though the rename itself
    // failed.
    bool alreadyDone = false;
    Reason reason = Reason::OnTheCycle;
    NextStep next;
};

// The inputs of one call to advise with the answer it should give. The last two fields have
// defaults and stand at the end so that a row can leave them out; a row that needs the last one
// has to spell out the rights before it as well.
struct Row
{
    const char *name;
    Switch clicked;
    SwitchOutcome outcome;
    // What was found on looking at the folder after the failure. It is empty where there was no
    // such look, which is a different case from three absent names.
    std::optional<SoundArrangement> found;
    Expected expected;
    // Matters where the system refused access. The default stands for rights that could not be
    // told, which is a case with its own answers and not the same as Allowed.
    RenameRights rights = RenameRights::Unknown;
    // True when the game folder itself is no longer there. The row that sets it passes no
    // arrangement either.
    bool gone = false;
};

// Adds the row's switch to the expected values, so the comparison also checks that the advice
// carries back the switch that was clicked.
Advice advice(Switch clicked, const Expected &expected)
{
    return {clicked,         expected.headline, expected.blamed, expected.alreadyDone,
            expected.reason, expected.next};
}

// Each row is compared as a whole value, so a wrong field anywhere in the advice fails it. CHECK
// notes a failure and goes on, which lets one run show all the rows that differ.
void check(const std::vector<Row> &rows)
{
    for (const Row &row : rows) {
        // The capture lasts for one turn of the loop, so a failure is reported with the name of
        // its own row.
        CAPTURE(std::string(row.name));
        CHECK(advise(row.clicked, row.outcome, row.found, row.rights, row.gone) ==
              advice(row.clicked, row.expected));
    }
}

// Builds a game folder with two entries for the one name "sound", as a file system that tells
// capitals apart can hold. The spellings and the kinds are parallel lists: index 0 is "Sound",
// index 1 is "sound", and the expected steps point at an entry by that index. With "sound1" a
// folder and "sound2" absent, taking the worthless twin away leaves the normal arrangement.
SoundArrangement twins(EntryKind capital, EntryKind own)
{
    return SoundArrangement{capital, Folder, Absent}.spelled(FolderName::Sound, {"Sound", "sound"},
                                                             {capital, own});
}

} // namespace

// Here the system's error alone would mislead: "not found" or "exists" just means that the click
// came at the wrong station. The advice has to come from the arrangement, which tells a click
// already done from one that needs another click before it.
TEST_CASE("on the switches' own arrangements the cycle's clicks lead on, and what is so is said "
          "so")
{
    using enum std::errc;
    constexpr auto nothing = Headline::NothingChanged;
    // Restore when silent shows the pattern: "sound" is absent, so the first rename finds nothing.
    // Clicking for the plimo set turns silent into plimo only, and from there the same restore
    // click works, hence a click followed by ClickAgain. Where the wish is already met the
    // follow-up is NothingMore: the suggested click is then just the next station. The read-only
    // rows show that a met wish comes before the drive's error.
    check({
        {"restore all when silent",
         Switch::RestoreAll,
         failed(soundToSound1, no_such_file_or_directory),
         silent,
         {nothing, FolderName::Sound, false, Reason::OnTheCycle,
          step::Click{Switch::EnableOnlyPlimoSound, then::ClickAgain{}}}},
        {"disable all twice",
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         silent,
         {nothing, FolderName::Sound, true, Reason::OnTheCycle,
          step::Click{Switch::EnableOnlyPlimoSound, then::NothingMore{}}}},
        {"plimo only when normal",
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, file_exists),
         normal,
         {nothing, FolderName::Sound, false, Reason::OnTheCycle,
          step::Click{Switch::DisableAllSounds, then::ClickAgain{}}}},
        {"restore all when normal",
         Switch::RestoreAll,
         failed(soundToSound1, file_exists),
         normal,
         {nothing, FolderName::Sound1, true, Reason::OnTheCycle, step::Nothing{}}},
        {"plimo only twice",
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, no_such_file_or_directory),
         plimoOnly,
         {nothing, FolderName::Sound1, true, Reason::OnTheCycle,
          step::Click{Switch::RestoreAll, then::NothingMore{}}}},
        {"disable all when plimo only",
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         plimoOnly,
         {nothing, FolderName::Sound2, false, Reason::OnTheCycle,
          step::Click{Switch::RestoreAll, then::ClickAgain{}}}},
        // Nothing needed to change, whatever the drive says.
        {"restore all when normal, on a read-only drive",
         Switch::RestoreAll,
         failed(soundToSound1, read_only_file_system),
         normal,
         {nothing, FolderName::Sound1, true, Reason::OnTheCycle, step::Nothing{}}},
        {"disable all with no sound, on a read-only drive",
         Switch::DisableAllSounds,
         failed(soundToSound2, read_only_file_system),
         SoundArrangement{Absent, Absent, Folder},
         {nothing, FolderName::Sound, true, Reason::NoSoundToPark, step::Nothing{}}},
    });
}

// These arrangements match no station, so no click alone leads on. The expected steps prefer what
// loses nothing: an entry without a set is moved out, and a real set is at most renamed.
TEST_CASE("off the cycle: what is missing is put in, what holds no set goes, and a set is "
          "renamed away only where nothing else frees its name")
{
    using enum std::errc;
    constexpr auto nothing = Headline::NothingChanged;
    // For a stray, the follow-up is the route from what remains. With an empty "sound2" beside two
    // sets, removing it leaves normal, and from normal the plimo set is reached by disabling all
    // first. With three sets nothing may be moved out, so "sound2" is renamed, and the empty
    // target leaves the new name open. An unreadable entry might hold a set, so the advice is to
    // wait for the drive and not to move it.
    check({
        {"no plimo set",
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, no_such_file_or_directory),
         SoundArrangement{Folder, Absent, Absent},
         {nothing, FolderName::Sound1, false, Reason::NoPlimoSet,
          step::PutIn{FolderName::Sound1, then::ClickAgain{}}}},
        // As the switches answer a lone "Sound" once they look at the capitals first.
        {"a lone Sound and no plimo set",
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, no_such_file_or_directory),
         SoundArrangement{Folder, Absent, Absent}.spelled(FolderName::Sound, {"Sound"}),
         {nothing, FolderName::Sound1, false, Reason::NoPlimoSet,
          step::PutIn{FolderName::Sound1, then::ClickAgain{}}}},
        {"only sound2 left",
         Switch::RestoreAll,
         failed(soundToSound1, no_such_file_or_directory),
         SoundArrangement{Absent, Absent, Folder},
         {nothing, FolderName::Sound, false, Reason::OnlySound2,
          step::Rename{{FolderName::Sound2}, FolderName::Sound, then::NothingMore{}}}},
        {"nothing to bring back",
         Switch::RestoreAll,
         outcome::FirstStepPutBack{{sound2ToSound, std::make_error_code(no_such_file_or_directory)},
                                   {FolderName::Sound1, FolderName::Sound}},
         SoundArrangement{Folder, Absent, Absent},
         {nothing, FolderName::Sound2, false, Reason::NothingToBringBack, step::Nothing{}}},
        {"an empty sound1 to switch on",
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, file_exists),
         SoundArrangement{Folder, EmptyFolder, Absent},
         {nothing, FolderName::Sound, false, Reason::EmptySource,
          step::MoveOut{{FolderName::Sound1}, then::ClickAgain{}}}},
        {"an empty sound2 on the cycle's way",
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, file_exists),
         SoundArrangement{Folder, Folder, EmptyFolder},
         {nothing, FolderName::Sound, false, Reason::StrayOnTheRoute,
          step::MoveOut{{FolderName::Sound2}, then::ClickFirst{Switch::DisableAllSounds}}}},
        {"a link to an empty folder on the way back",
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         SoundArrangement{Folder, LinkToEmptyFolder, Folder},
         {nothing, FolderName::Sound2, false, Reason::StrayOnTheRoute,
          step::MoveOut{{FolderName::Sound1}, then::ClickFirst{Switch::RestoreAll}}}},
        {"a file in the way",
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         SoundArrangement{Folder, Absent, File},
         {nothing, FolderName::Sound2, false, Reason::NameTaken,
          step::MoveOut{{FolderName::Sound2}, then::ClickAgain{}}}},
        {"three sets",
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         SoundArrangement{Folder, Folder, Folder},
         {nothing, FolderName::Sound2, false, Reason::NameTaken,
          step::Rename{{FolderName::Sound2}, std::nullopt, then::ClickAgain{}}}},
        {"something that cannot be looked at",
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         SoundArrangement{Folder, Absent, Unreadable},
         {nothing, FolderName::Sound2, false, Reason::NameTaken,
          step::WaitForDrive{then::ClickAgain{}}}},
        {"beside none of the names",
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         SoundArrangement{Absent, Absent, Absent},
         {nothing, FolderName::Sound, false, Reason::NotBesideTheGame,
          step::Outside{then::NothingMore{}}}},
    });
}

// These outcomes come from the switches' own look at the entries, not from a failed rename, so the
// headline names the refusal and no system error is involved.
TEST_CASE("a refusal: what is no folder moves out, and of entries for one name the set stays")
{
    // What follows a move depends on what is left. Without the dead link under "sound2" the folder
    // is normal, so a restore has nothing more to do; without the file there and with no "sound1"
    // the click must be tried again. Of the twins, the index picks the entry without a set: 1 when
    // "Sound" holds it, 0 when "sound" does. If both hold one, the first is renamed and neither is
    // moved out.
    check({
        {"a file under sound2",
         Switch::RestoreAll,
         outcome::NotAFolder{FolderName::Sound2, File},
         SoundArrangement{Folder, Absent, File},
         {Headline::NotAFolder, FolderName::Sound2, false, Reason::NotAFolder,
          step::MoveOut{{FolderName::Sound2}, then::ClickAgain{}}}},
        // What the switches answer when another program put a link to nothing in the way.
        {"a link to nothing under sound2",
         Switch::RestoreAll,
         outcome::NotAFolder{FolderName::Sound2, LinkToNothing},
         SoundArrangement{Folder, Folder, LinkToNothing},
         {Headline::NotAFolder, FolderName::Sound2, false, Reason::NotAFolder,
          step::MoveOut{{FolderName::Sound2}, then::NothingMore{}}}},
        {"a file under sound",
         Switch::DisableAllSounds,
         outcome::NotAFolder{FolderName::Sound, File},
         SoundArrangement{File, Folder, Folder},
         {Headline::NotAFolder, FolderName::Sound, false, Reason::NotAFolder,
          step::MoveOut{{FolderName::Sound}, then::NothingMore{}}}},
        {"unreadable",
         Switch::DisableAllSounds,
         outcome::NotAFolder{FolderName::Sound, Unreadable},
         SoundArrangement{Unreadable, Folder, Absent},
         {Headline::NotAFolder, FolderName::Sound, false, Reason::Unreadable,
          step::WaitForDrive{then::ClickAgain{}}}},
        {"the set in capitals beside an empty sound",
         Switch::DisableAllSounds,
         outcome::SameNameTwice{FolderName::Sound, {"Sound", "sound"}},
         twins(Folder, EmptyFolder),
         {Headline::SameNameTwice, FolderName::Sound, false, Reason::TwinWithoutSet,
          step::MoveOut{{FolderName::Sound, 1}, then::ClickAgain{}}}},
        {"the set beside an empty Sound",
         Switch::EnableOnlyPlimoSound,
         outcome::SameNameTwice{FolderName::Sound, {"Sound", "sound"}},
         twins(EmptyFolder, Folder),
         {Headline::SameNameTwice, FolderName::Sound, false, Reason::TwinWithoutSet,
          step::MoveOut{{FolderName::Sound, 0}, then::ClickFirst{Switch::DisableAllSounds}}}},
        {"a file beside the set",
         Switch::DisableAllSounds,
         outcome::SameNameTwice{FolderName::Sound, {"Sound", "sound"}},
         twins(File, Folder),
         {Headline::SameNameTwice, FolderName::Sound, false, Reason::TwinWithoutSet,
          step::MoveOut{{FolderName::Sound, 0}, then::ClickAgain{}}}},
        {"two sets",
         Switch::DisableAllSounds,
         outcome::SameNameTwice{FolderName::Sound, {"Sound", "sound"}},
         twins(Folder, Folder),
         {Headline::SameNameTwice, FolderName::Sound, false, Reason::TwinsWithSets,
          step::Rename{{FolderName::Sound, 0}, std::nullopt, then::ClickAgain{}}}},
    });
}

// Most rows use the normal arrangement, where disabling all sounds ought to work. The cause
// therefore cannot be read from the names and has to come from the error, joined by the rights
// when access was refused.
TEST_CASE("the system's reasons, and the folder's rights where the system refused")
{
    using enum std::errc;
    constexpr auto nothing = Headline::NothingChanged;
    // For causes that lie with the drive, the rights or another program: no name is blamed and the
    // wish is not yet met. The rows with a mounted drive do blame a name, so they are written out
    // in full.
    const auto reason = [](Reason why, NextStep next) {
        return Expected{Headline::NothingChanged, std::nullopt, false, why, next};
    };
    // Shared by the rows where another program may hold the files: once it is closed, the same
    // click can be tried again.
    const step::CloseProgram close{then::ClickAgain{}};
    // A refusal splits by rights. Allowed points to a program holding the files; Denied and
    // Unknown give NoRight for the generic errors. Windows' number 5 is less definite, so there
    // Unknown keeps both causes open and Denied has a reason of its own, as has AdministratorOnly.
    // A mount changes the reading of a cross-device or busy error, whether it sits on the source
    // "sound" or the target "sound2".
    check({
        {"a file in use", Switch::DisableAllSounds, failed(soundToSound2, text_file_busy), normal,
         reason(Reason::InUse, close)},
        {"read-only", Switch::DisableAllSounds, failed(soundToSound2, read_only_file_system),
         normal, reason(Reason::ReadOnly, step::Outside{then::ClickAgain{}})},
        {"a drive error", Switch::DisableAllSounds, failed(soundToSound2, io_error), normal,
         reason(Reason::DriveError, step::WaitForDrive{then::ClickAgain{}})},
        {"full", Switch::DisableAllSounds, failed(soundToSound2, no_space_on_device), normal,
         reason(Reason::DriveFull, step::Outside{then::ClickAgain{}})},
        // Within one folder: the system cannot rename it in place, and clicking again would not
        // help.
        {"cross-device within the folder", Switch::DisableAllSounds,
         failed(soundToSound2, cross_device_link), normal,
         reason(Reason::NotInPlace, step::Outside{then::NothingMore{}})},
        {"cross-device, a drive mounted on sound",
         Switch::DisableAllSounds,
         failed(soundToSound2, cross_device_link),
         normal.mountedOn(FolderName::Sound),
         {nothing, FolderName::Sound, false, Reason::Mounted, step::Outside{then::ClickAgain{}}}},
        {"busy, mounted",
         Switch::DisableAllSounds,
         failed(soundToSound2, device_or_resource_busy),
         SoundArrangement{Folder, Folder, Folder}.mountedOn(FolderName::Sound2),
         {nothing, FolderName::Sound2, false, Reason::Mounted, step::Outside{then::ClickAgain{}}}},
        {"busy, nothing mounted", Switch::DisableAllSounds,
         failed(soundToSound2, device_or_resource_busy), normal, reason(Reason::Busy, close)},
        {"a loop", Switch::DisableAllSounds, failed(soundToSound2, too_many_symbolic_link_levels),
         normal, reason(Reason::LinkLoop, step::Outside{then::ClickAgain{}})},
        {"too long", Switch::DisableAllSounds, failed(soundToSound2, filename_too_long), normal,
         reason(Reason::NameTooLong, step::Outside{then::NothingMore{}})},
        {"refused, the rights allow it", Switch::DisableAllSounds,
         failed(soundToSound2, permission_denied), normal, reason(Reason::InUseOrRefused, close),
         RenameRights::Allowed},
        {"not permitted, the rights allow it", Switch::DisableAllSounds,
         failed(soundToSound2, operation_not_permitted), normal,
         reason(Reason::InUseOrRefused, close), RenameRights::Allowed},
        {"refused by the rights", Switch::DisableAllSounds,
         failed(soundToSound2, permission_denied), normal,
         reason(Reason::NoRight, step::Outside{then::NothingMore{}}), RenameRights::Denied},
        {"refused, rights unknown", Switch::DisableAllSounds,
         failed(soundToSound2, permission_denied), normal,
         reason(Reason::NoRight, step::Outside{then::NothingMore{}})},
        {"Windows: access denied, administrator only", Switch::DisableAllSounds,
         failedOnWindows(soundToSound2, 5), normal,
         reason(Reason::AdministratorOnly, step::StartAsAdministrator{then::ClickAgain{}}),
         RenameRights::AdministratorOnly},
        {"Windows: access denied, the rights allow it", Switch::DisableAllSounds,
         failedOnWindows(soundToSound2, 5), normal, reason(Reason::InUseOrRefused, close),
         RenameRights::Allowed},
        {"Windows: access denied, denied", Switch::DisableAllSounds,
         failedOnWindows(soundToSound2, 5), normal,
         reason(Reason::NoRightAtAll, step::Outside{then::NothingMore{}}), RenameRights::Denied},
        {"Windows: access denied, rights unknown", Switch::DisableAllSounds,
         failedOnWindows(soundToSound2, 5), normal, reason(Reason::InUseOrNoRight, close)},
        // Files held open are no matter of rights, whatever the rights say.
        {"Windows: sharing violation", Switch::DisableAllSounds, failedOnWindows(soundToSound2, 32),
         normal, reason(Reason::InUse, close), RenameRights::AdministratorOnly},
        {"Windows: not the same device", Switch::DisableAllSounds,
         failedOnWindows(soundToSound2, 17), normal,
         reason(Reason::NotInPlace, step::Outside{then::NothingMore{}})},
    });
}

// Both ways in are held to one table: the bare number, and the number inside an error_code of the
// Windows category. Should they part, a failure would be explained differently depending on how it
// was reported.
TEST_CASE("Windows' numbers mean what the system's own do")
{
    // Hides the outer Row within this test, since these rows hold just a number and its reason.
    struct Row
    {
        unsigned long code;
        FailureReason reason;
    };
    // Several numbers may share a reason, as 32 and 33 do for InUse. The last row, 1, stands for a
    // number with no reason of its own, which has to end in Other and not in a neighbour's.
    for (const Row &row : std::initializer_list<Row>{{2, FailureReason::NotFound},
                                                     {183, FailureReason::Taken},
                                                     {5, FailureReason::AccessDenied},
                                                     {32, FailureReason::InUse},
                                                     {33, FailureReason::InUse},
                                                     {19, FailureReason::ReadOnly},
                                                     {21, FailureReason::DriveError},
                                                     {1167, FailureReason::DriveError},
                                                     {112, FailureReason::DriveFull},
                                                     {39, FailureReason::DriveFull},
                                                     {17, FailureReason::NotInPlace},
                                                     {1921, FailureReason::LinkLoop},
                                                     {206, FailureReason::NameTooLong},
                                                     {1, FailureReason::Other}}) {
        CAPTURE(row.code);
        CHECK(reasonOfWindowsError(row.code) == row.reason);
        // An error_code holds a signed int, hence the cast; the numbers in the table are small
        // enough to keep their value.
        CHECK(reasonOf({static_cast<int>(row.code), windowsNumbers}) == row.reason);
    }
}

// Restoring had renamed "sound" to "sound1", the second rename failed, and so did the one that
// should undo the first. The folder is left between two stations, and the advice must start from
// what is there now.
TEST_CASE("a stop halfway: its own cause, and the way on from where the game is now")
{
    using enum std::errc;
    // The first failure of the pair is the restore's second step, the other the attempt to undo
    // its first. The rows take the reason from the undoing: a missing "sound2" with a taken
    // "sound" is expected as NameTaken.
    const StepFailure second{sound2ToSound, std::make_error_code(read_only_file_system)};
    const StepFailure putBackReadOnly{sound1ToSound, std::make_error_code(read_only_file_system)};
    const StepFailure putBackTaken{sound1ToSound, std::make_error_code(file_exists)};
    const StepFailure secondMissing{sound2ToSound, std::make_error_code(no_such_file_or_directory)};
    // Stopping after the first rename of plimo only leaves absent, folder, folder, which is the
    // silent station, so the cycle's own clicks lead on once the drive can be written. With
    // "sound2" missing too there is no station, and "sound1" has to be renamed back by hand. If
    // the folder is plimo only again, something else has changed it, and the headline says so
    // instead of reporting a stop.
    check({
        {"the drive turned read-only",
         Switch::RestoreAll,
         outcome::PutBackFailed{second, putBackReadOnly},
         silent,
         {Headline::StoppedHalfway, std::nullopt, false, Reason::ReadOnly,
          step::Outside{then::ClickFirst{Switch::EnableOnlyPlimoSound}}}},
        {"read-only, off the cycle",
         Switch::RestoreAll,
         outcome::PutBackFailed{second, putBackReadOnly},
         SoundArrangement{Absent, Folder, Absent},
         {Headline::StoppedHalfway, std::nullopt, false, Reason::ReadOnly,
          step::Outside{then::RenameBack{FolderName::Sound1, FolderName::Sound}}}},
        {"another copy finished it",
         Switch::RestoreAll,
         outcome::PutBackFailed{secondMissing, putBackTaken},
         plimoOnly,
         {Headline::ChangedMeanwhile, std::nullopt, false, Reason::OnTheCycle,
          step::Click{Switch::RestoreAll, then::NothingMore{}}}},
        {"a file took sound's place",
         Switch::RestoreAll,
         outcome::PutBackFailed{secondMissing, putBackTaken},
         SoundArrangement{File, Folder, Absent},
         {Headline::StoppedHalfway, FolderName::Sound, false, Reason::NameTaken,
          step::MoveOut{{FolderName::Sound},
                        then::RenameBack{FolderName::Sound1, FolderName::Sound}}}},
        {"what was moved is gone",
         Switch::RestoreAll,
         outcome::PutBackFailed{secondMissing, putBackTaken},
         SoundArrangement{Absent, Absent, Absent},
         {Headline::StoppedHalfway, FolderName::Sound1, false, Reason::NothingToPutBack,
          step::Nothing{}}},
        {"renaming back undoes it",
         Switch::RestoreAll,
         outcome::PutBackFailed{secondMissing,
                                {sound1ToSound, std::make_error_code(no_such_file_or_directory)}},
         SoundArrangement{Absent, Folder, Absent},
         {Headline::StoppedHalfway, std::nullopt, false, Reason::PutBack,
          step::Rename{{FolderName::Sound1}, FolderName::Sound, then::NothingMore{}}}},
    });
}

// What another program swapped in for "sound2" was brought in as "sound" and could not be
// renamed back: the plimo set is parked in "sound1", and it is what goes back to "sound".
TEST_CASE("a stop halfway with a file brought in as sound: the plimo set goes back")
{
    using enum std::errc;
    // Unlike the stops above, the second rename did go through, but what it brought in as "sound"
    // is no folder. The undoing that fails is therefore sound to sound2, not sound1 to sound.
    const StepFailure broughtNoFolder{sound2ToSound, std::make_error_code(not_a_directory)};
    const auto notParked = [](std::errc error) {
        return StepFailure{soundToSound2, std::make_error_code(error)};
    };
    // The order matters: the intruder holds the name "sound", so "sound1" cannot go back until it
    // is out.
    const NextStep moveOutThenBack =
        step::MoveOut{{FolderName::Sound}, then::RenameBack{FolderName::Sound1, FolderName::Sound}};
    // The system's error gives the reason, the arrangement the steps. With the drive read-only or
    // the file in use the reason changes, but the same two steps remain, as the intruder is still
    // there. Once it is gone nothing has to move out and the rename back is enough. The link to
    // nothing counts as an intruder although "sound2" is shown as free.
    check({
        {"sound2 taken again",
         Switch::RestoreAll,
         outcome::PutBackFailed{broughtNoFolder, notParked(file_exists)},
         SoundArrangement{File, Folder, File},
         {Headline::StoppedHalfway, FolderName::Sound, false, Reason::NameTaken, moveOutThenBack}},
        {"a link to nothing, with sound2 free",
         Switch::RestoreAll,
         outcome::PutBackFailed{broughtNoFolder, notParked(file_exists)},
         SoundArrangement{LinkToNothing, Folder, Absent},
         {Headline::StoppedHalfway, FolderName::Sound, false, Reason::NameTaken, moveOutThenBack}},
        {"the drive turned read-only",
         Switch::RestoreAll,
         outcome::PutBackFailed{broughtNoFolder, notParked(read_only_file_system)},
         SoundArrangement{LinkToFile, Folder, Absent},
         {Headline::StoppedHalfway, std::nullopt, false, Reason::ReadOnly, moveOutThenBack}},
        {"in use",
         Switch::RestoreAll,
         outcome::PutBackFailed{broughtNoFolder, notParked(text_file_busy)},
         SoundArrangement{File, Folder, Absent},
         {Headline::StoppedHalfway, std::nullopt, false, Reason::InUse, moveOutThenBack}},
        {"what was brought in is gone",
         Switch::RestoreAll,
         outcome::PutBackFailed{broughtNoFolder, notParked(no_such_file_or_directory)},
         SoundArrangement{Absent, Folder, Absent},
         {Headline::StoppedHalfway, std::nullopt, false, Reason::PutBack,
          step::Rename{{FolderName::Sound1}, FolderName::Sound, then::NothingMore{}}}},
        {"another program made it the plimo-only arrangement",
         Switch::RestoreAll,
         outcome::PutBackFailed{broughtNoFolder, notParked(file_exists)},
         plimoOnly,
         {Headline::ChangedMeanwhile, std::nullopt, false, Reason::OnTheCycle,
          step::Click{Switch::RestoreAll, then::NothingMore{}}}},
    });
}

// In these rows there is no arrangement to reason from, so no name is blamed and no click or
// rename is proposed.
TEST_CASE("where the program or the game folder is")
{
    using enum std::errc;
    // A missing game folder and a missing "sound" give the same "not found" from the system; the
    // last field, set to true, is what tells them apart. In the final row the folder is not known
    // to be gone but was not looked at again, so the file under "sound" is not blamed: it may have
    // changed since.
    check({
        {"a path too long",
         Switch::RestoreAll,
         outcome::AppFolderNotFound{std::make_error_code(filename_too_long)},
         std::nullopt,
         {Headline::FolderNotFound, std::nullopt, false, Reason::ProgramPathTooLong,
          step::Outside{then::NothingMore{}}}},
        {"the program's file gone",
         Switch::RestoreAll,
         outcome::AppFolderNotFound{std::make_error_code(no_such_file_or_directory)},
         std::nullopt,
         {Headline::FolderNotFound, std::nullopt, false, Reason::ProgramGone,
          step::Outside{then::NothingMore{}}}},
        {"the game folder gone",
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         std::nullopt,
         {Headline::FolderGone, std::nullopt, false, Reason::GameFolderGone,
          step::Outside{then::NothingMore{}}},
         RenameRights::Unknown,
         true},
        {"not looked at again",
         Switch::DisableAllSounds,
         outcome::NotAFolder{FolderName::Sound, File},
         std::nullopt,
         {Headline::NotAFolder, std::nullopt, false, Reason::NotLookedAtAgain, step::Nothing{}}},
    });
}

// The other tests reach these two functions through whole pieces of advice; here they are checked
// directly, so that a fault in the route shows apart from the rest.
TEST_CASE("the cycle's route and what is done already")
{
    using Known = SoundArrangement::Known;
    struct Row
    {
        Known known;
        Switch clicked;
        Then route;
    };
    // The three stations are each paired with the three switches. A station's own switch needs
    // nothing more, the next one on the cycle works at once, and the remaining one needs the click
    // between: from normal, the plimo set needs disabling all first. An arrangement off the cycle
    // has no route, so the answer is to try the click again.
    for (const Row &row : std::initializer_list<Row>{
             {Known::Normal, Switch::DisableAllSounds, then::ClickAgain{}},
             {Known::Normal, Switch::EnableOnlyPlimoSound,
              then::ClickFirst{Switch::DisableAllSounds}},
             {Known::Normal, Switch::RestoreAll, then::NothingMore{}},
             {Known::Silent, Switch::DisableAllSounds, then::NothingMore{}},
             {Known::Silent, Switch::EnableOnlyPlimoSound, then::ClickAgain{}},
             {Known::Silent, Switch::RestoreAll, then::ClickFirst{Switch::EnableOnlyPlimoSound}},
             {Known::PlimoOnly, Switch::DisableAllSounds, then::ClickFirst{Switch::RestoreAll}},
             {Known::PlimoOnly, Switch::EnableOnlyPlimoSound, then::NothingMore{}},
             {Known::PlimoOnly, Switch::RestoreAll, then::ClickAgain{}},
             {Known::Other, Switch::RestoreAll, then::ClickAgain{}}}) {
        // The enumerations are captured as plain numbers, their values in the order of
        // declaration, so a failure shows which pair it was.
        CAPTURE(static_cast<int>(row.known));
        CAPTURE(static_cast<int>(row.clicked));
        CHECK(routeFrom(row.known, row.clicked) == row.route);
    }
    // For silence just the name "sound" counts: a file under "sound1" and no "sound2" make no
    // difference.
    CHECK(alreadyDone(Switch::DisableAllSounds, SoundArrangement{Absent, File, Absent}));
    // An empty folder plays no set, yet it still occupies the name "sound", so disabling all does
    // not count as done.
    CHECK_FALSE(
        alreadyDone(Switch::DisableAllSounds, SoundArrangement{EmptyFolder, Absent, Absent}));
    // Restoring counts as done at the normal station; silent has two folders as well, but under
    // the wrong names.
    CHECK(alreadyDone(Switch::RestoreAll, normal));
    CHECK_FALSE(alreadyDone(Switch::RestoreAll, silent));
}
