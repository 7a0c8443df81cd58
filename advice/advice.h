#pragma once

#include "folderrights.h"
#include "soundarrangement.h"
#include "switches.h"
#include "switchoutcome.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <variant>

// What a report advises, as a value: decided from the click, what the switch did, what the
// game folder holds and what its rights allow, and nothing else. It holds no words; the
// report's words are made from it.
namespace advice {

using switching::FolderName;
using switching::Switch;

// What the player does once the step is done.
namespace then {
struct ClickAgain // the button clicked, again
{
    bool operator==(const ClickAgain &) const = default;
};
struct ClickFirst // this button, then the one clicked
{
    Switch button = Switch::DisableAllSounds;
    bool operator==(const ClickFirst &) const = default;
};
struct NothingMore // the folders are then as the click would leave them
{
    bool operator==(const NothingMore &) const = default;
};
struct RenameBack // rename from back to to
{
    FolderName from = FolderName::Sound1;
    FolderName to = FolderName::Sound;
    bool operator==(const RenameBack &) const = default;
};
} // namespace then

using Then = std::variant<then::ClickAgain, then::ClickFirst, then::NothingMore, then::RenameBack>;

// An entry under one of the names: where several differ only in case, which of them, in the
// order the arrangement lists them.
struct Entry
{
    FolderName name = FolderName::Sound;
    std::size_t spelling = 0;
    bool operator==(const Entry &) const = default;
};

namespace step {
struct Nothing // nothing needs doing
{
    bool operator==(const Nothing &) const = default;
};
struct Click
{
    Switch button = Switch::DisableAllSounds;
    Then then;
    bool operator==(const Click &) const = default;
};
// Within the game folder, to one of the three names, or where to is nothing, to a name of the
// player's own beside them.
struct Rename
{
    Entry entry;
    std::optional<FolderName> to;
    Then then;
    bool operator==(const Rename &) const = default;
};
// Out of the game folder: what holds no set, so that nothing is lost by it.
struct MoveOut
{
    Entry entry;
    Then then;
    bool operator==(const MoveOut &) const = default;
};
// A folder with the plimo sound, which this program never makes.
struct PutIn
{
    FolderName name = FolderName::Sound1;
    Then then;
    bool operator==(const PutIn &) const = default;
};
struct StartAsAdministrator
{
    Then then;
    bool operator==(const StartAsAdministrator &) const = default;
};
struct CloseProgram // the game, or whatever holds its files
{
    Then then;
    bool operator==(const CloseProgram &) const = default;
};
struct WaitForDrive // until it is connected and works, or has room
{
    Then then;
    bool operator==(const WaitForDrive &) const = default;
};
struct Outside // something outside the game folder: the drive, the rights, where the game is
{
    Then then;
    bool operator==(const Outside &) const = default;
};
} // namespace step

using NextStep =
    std::variant<step::Nothing, step::Click, step::Rename, step::MoveOut, step::PutIn,
                 step::StartAsAdministrator, step::CloseProgram, step::WaitForDrive, step::Outside>;

// What the report says first.
enum class Headline {
    NothingChanged,   // a rename failed; the folders are as they were
    NotAFolder,       // refused: a name renamed is not a folder
    SameNameTwice,    // refused: entries that differ only in case stand for one name
    StoppedHalfway,   // "Restore all" stopped with its first step done
    ChangedMeanwhile, // stopped halfway, and another program finished it
    FolderNotFound,   // the folder holding the program could not be told
    FolderGone,       // the game folder is no longer there
};

// Why the next step is the one it is.
enum class Reason {
    // What the folder holds.
    OnTheCycle,         // one of the switches' own arrangements: their clicks lead on
    NameTaken,          // the new name is taken
    StrayOnTheRoute,    // an entry that holds no set keeps the cycle's clicks from working
    EmptySource,        // the folder to rename holds nothing, so it is no set
    NoPlimoSet,         // there is no "sound1", and this program never makes one
    NothingToBringBack, // there is no "sound2" to bring back
    NoSoundToPark,      // there is no "sound": the game plays no sound already
    OnlySound2,         // no "sound", but "sound2" holds something
    NotAFolder,         // a name renamed is a file, a link to nothing...
    Unreadable,         // something the system could not look at
    TwinWithoutSet,     // of entries for one name, the others hold no set
    TwinsWithSets,      // of entries for one name, more than one holds something
    NotBesideTheGame,   // none of the three names is there
    Unexplained,        // the folder changed while the switch ran, or the system refused it
    NothingToPutBack,   // stopped halfway, and what was moved is gone
    PutBack,            // stopped halfway: renaming back undoes it
    // What the system said.
    InUse,             // files in the folder are open
    AdministratorOnly, // only an administrator may change the folder
    InUseOrRefused,    // the rights allow it: a file in use, or the file server, refused
    NoRightAtAll,      // denied, and an administrator would not help
    InUseOrNoRight,    // refused, and the rights could not tell which
    NoRight,           // the user may not change the folder
    ReadOnly,          // the drive is read-only
    Mounted,           // a drive or share is mounted on a name
    Busy,              // "busy", though nothing is mounted
    DriveError,
    DriveFull,
    NotInPlace, // the system cannot rename this folder where it is
    LinkLoop,
    NameTooLong,
    // Where the program is.
    ProgramPathTooLong,
    ProgramGone,
    ProgramFolderUnknown,
    GameFolderGone,
    NotLookedAtAgain, // the folders could not be looked at after the failure
};

struct Advice
{
    Switch clicked = Switch::DisableAllSounds;
    Headline headline = Headline::NothingChanged;
    // The name that made the switch fail, when one did.
    std::optional<FolderName> blamed;
    // What the click asks for is so already: the report informs rather than warns.
    bool alreadyDone = false;
    Reason reason = Reason::Unexplained;
    NextStep next;

    bool operator==(const Advice &) const = default;
};

// The advice for a click that failed. found is the arrangement as it stands after the
// failure, or nothing when it could not be looked at; gone, that the game folder is no
// longer there.
Advice advise(Switch clicked, const switching::SwitchOutcome &outcome,
              const std::optional<switching::SoundArrangement> &found,
              switching::RenameRights rights = switching::RenameRights::Unknown, bool gone = false);

// A visitor of the advice's variants, one lambda for each alternative.
template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The step's own what-follows, for those who follow it.
const Then &thenOf(const NextStep &next);

} // namespace advice
