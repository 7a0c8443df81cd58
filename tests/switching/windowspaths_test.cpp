// The paths the Windows program hands the system: every form a game folder can be named by,
// made verbatim by the program's own grammar; and what a folder's rights say of a rename there.

#include "folderrights.h"

#include <doctest/doctest.h>

#include <optional>

TEST_CASE("start as administrator is offered only where the rights deny the user and would "
          "grant an administrator, on this machine")
{
    using switching::RenameRights;
    using switching::detail::PathKind;
    using switching::detail::RenameAccess;
    // The three flags say, in order, that a new name may be made in the folder, that the folder
    // lets its children be deleted, and that the entry itself may be deleted. A rename needs the
    // first and either one of the other two.
    constexpr RenameAccess everything{true, true, true};
    // The installers' "Modify": the entry may be deleted, the folder gives no child away.
    constexpr RenameAccess modify{true, false, true};
    constexpr RenameAccess childrenOnly{true, true, false};
    constexpr RenameAccess readOnly{false, false, false};
    // Each of these two lacks one half of a rename: here the old name could go but no new one be
    // made, below the new one could be made but the old one not go.
    constexpr RenameAccess noNewName{false, true, true};
    constexpr RenameAccess nothingTakenAway{true, false, false};
    struct Row
    {
        const char *name = nullptr;
        // An empty optional stands for rights that could not be learned. It must stay distinct
        // from readOnly, which is a known refusal: the first leads to Unknown, the second to
        // AdministratorOnly or Denied.
        std::optional<RenameAccess> user;
        std::optional<RenameAccess> administrator;
        bool elevated = false;
        PathKind kind = PathKind::Local;
        RenameRights expected = RenameRights::Unknown;
    };
    // The same pair, readOnly for the user and everything for an administrator, gives three
    // answers: AdministratorOnly on a local drive, Denied when already elevated, since starting
    // again would gain nothing, and Denied on a share. With the administrator's rights unknown it
    // is Unknown, so no offer is made on a guess. Where the user's own rights suffice, the
    // administrator's are of no account.
    const std::initializer_list<Row> rows = {
        {"full control", everything, everything, false, PathKind::Local, RenameRights::Allowed},
        {"Modify, without deleting children", modify, everything, false, PathKind::Local,
         RenameRights::Allowed},
        {"children deleted by the folder's right", childrenOnly, everything, false, PathKind::Local,
         RenameRights::Allowed},
        {"Program Files", readOnly, everything, false, PathKind::Local,
         RenameRights::AdministratorOnly},
        {"no new name for the user", noNewName, modify, false, PathKind::Local,
         RenameRights::AdministratorOnly},
        {"nothing taken away by the user", nothingTakenAway, everything, false, PathKind::Local,
         RenameRights::AdministratorOnly},
        {"denied to administrators too", readOnly, readOnly, false, PathKind::Local,
         RenameRights::Denied},
        {"administrators may add but not take away", readOnly, nothingTakenAway, false,
         PathKind::Local, RenameRights::Denied},
        {"already elevated", readOnly, everything, true, PathKind::Local, RenameRights::Denied},
        {"the administrators' rights unknown", readOnly, std::nullopt, false, PathKind::Local,
         RenameRights::Unknown},
        {"the user's rights unknown", std::nullopt, everything, false, PathKind::Local,
         RenameRights::Unknown},
        {"a share the user may change", modify, everything, false, PathKind::Network,
         RenameRights::Allowed},
        {"a share denied to the user", readOnly, everything, false, PathKind::Network,
         RenameRights::Denied},
        {"a share, elevated", readOnly, everything, true, PathKind::Network, RenameRights::Denied},
        {"a share whose rights are unknown", std::nullopt, std::nullopt, false, PathKind::Network,
         RenameRights::Unknown},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(switching::detail::decideRenameRights(row.user, row.administrator, row.elevated,
                                                    row.kind) == row.expected);
    }
}

#ifdef _WIN32
#include "gamefolder.h"
#include "soundarrangement.h"
#include "switches.h"
#include "windowsstrings.h"

#include <doctest/doctest.h>

#include <windows.h>

#include <string>

TEST_CASE("every form of path is made verbatim, or left as the system must take it")
{
    struct Row
    {
        const wchar_t *given;
        const wchar_t *verbatim;
    };
    // In the second row the slashes are turned, "." is dropped and "old" goes with the ".." after
    // it, while the small drive letter stays. A ".." never climbs above the root, which for a
    // share is server and share together: \\nas\games\..\..\Plimo keeps nas\games. The last three
    // rows hang on the current folder or drive, and a prefix would change what they name.
    const std::initializer_list<Row> rows = {
        {LR"(C:\Games\Plimo)", LR"(\\?\C:\Games\Plimo)"},
        {LR"(c:/Games/Plimo/./old/../sound)", LR"(\\?\c:\Games\Plimo\sound)"},
        {LR"(C:\)", LR"(\\?\C:\)"},
        {LR"(C:\..\Games)", LR"(\\?\C:\Games)"},
        {LR"(\\nas\games\Plimo\sound)", LR"(\\?\UNC\nas\games\Plimo\sound)"},
        {LR"(//nas/games/Plimo/sound)", LR"(\\?\UNC\nas\games\Plimo\sound)"},
        {LR"(\\nas\games\..\..\Plimo)", LR"(\\?\UNC\nas\games\Plimo)"},
        {LR"(\\nas\games)", LR"(\\?\UNC\nas\games)"},
        {LR"(\\?\C:\Games\Plimo\sound)", LR"(\\?\C:\Games\Plimo\sound)"},
        {LR"(\\?\UNC\nas\games\sound)", LR"(\\?\UNC\nas\games\sound)"},
        {LR"(\\.\C:\Games\sound)", LR"(\\.\C:\Games\sound)"},
        {LR"(\??\C:\Games\sound)", LR"(\??\C:\Games\sound)"},
        {LR"(Games\sound)", LR"(Games\sound)"},
        {LR"(\Games\sound)", LR"(\Games\sound)"},
        {LR"(C:Games\sound)", LR"(C:Games\sound)"},
    };
    for (const Row &row : rows) {
        CAPTURE(switching::utf8FromWide(row.given));
        CHECK(switching::verbatimPath(std::filesystem::path(row.given)) == row.verbatim);
    }
}

// The way back from the verbatim form. The prefix may go only where a drive letter or UNC follows
// it: \\?\UNC\nas becomes \\nas, while a volume's GUID path would name nothing without its prefix.
// Paths that are plain already come back as they are.
TEST_CASE("a verbatim path is given back in the form people and the shell know")
{
    struct Row
    {
        const wchar_t *given;
        const wchar_t *plain;
    };
    const std::initializer_list<Row> rows = {
        {LR"(\\?\C:\Games\Plimo)", LR"(C:\Games\Plimo)"},
        {LR"(\\?\c:\)", LR"(c:\)"},
        {LR"(\\?\UNC\nas\games\Plimo)", LR"(\\nas\games\Plimo)"},
        {LR"(C:\Games\Plimo)", LR"(C:\Games\Plimo)"},
        {LR"(\\nas\games)", LR"(\\nas\games)"},
        // A volume named by its GUID has no other form.
        {LR"(\\?\Volume{0b1c2d3e-0000-0000-0000-100000000000}\Games)",
         LR"(\\?\Volume{0b1c2d3e-0000-0000-0000-100000000000}\Games)"},
        {LR"(\\.\C:\Games)", LR"(\\.\C:\Games)"},
    };
    for (const Row &row : rows) {
        CAPTURE(switching::utf8FromWide(row.given));
        CHECK(switching::plainPath(row.given) == row.plain);
    }
}

// Each switch starts from the arrangement the one before it left, so the order of the calls
// matters: normal, silent, Plimo's sound only, and normal again.
TEST_CASE("a game folder named verbatim switches")
{
    GameFolder game;
    game.lay(GameFolder::normal);
    const std::filesystem::path verbatim(switching::verbatimPath(game.path()));
    // Without the prefix the rest would pass while testing only an ordinary path, so the test
    // stops here.
    REQUIRE(verbatim.native().starts_with(LR"(\\?\)"));

    CHECK(switching::succeeded(switching::disableAllSounds(verbatim)));
    // The state is read through the folder's ordinary path, which shows that the renames made
    // through the verbatim one reached the same folder.
    CHECK(game.state() == GameFolder::silent);
    CHECK(switching::succeeded(switching::enableOnlyPlimoSound(verbatim)));
    CHECK(switching::succeeded(switching::restoreAll(verbatim)));
    CHECK(game.state() == GameFolder::normal);
}

// This asks the system for real rights, so it holds only where the user running the tests may
// change the folder that GameFolder makes.
TEST_CASE("a folder of the user's own needs no administrator")
{
    GameFolder game;
    game.lay(GameFolder::normal);
    CHECK(switching::renameRights(game.path(), "sound") == switching::RenameRights::Allowed);
    // The normal arrangement has no entry called sound2, and a name that is free must not be taken
    // for one that is denied.
    CHECK(switching::renameRights(game.path(), "sound2") == switching::RenameRights::Allowed);
    // Whether a missing folder counts as Unknown or Denied is left open. What matters is that it
    // never leads to the offer to start as administrator, which could not help.
    CHECK(switching::renameRights(game.path() / "no such folder", "sound") !=
          switching::RenameRights::AdministratorOnly);
}

TEST_CASE("a share, by its name or by a drive letter, is no place for an administrator")
{
    using switching::detail::PathKind;
    using switching::detail::pathKindOf;
    // The form of the name must be enough to tell a share: no machine called nas has to answer.
    CHECK(pathKindOf(switching::verbatimPath(std::filesystem::path(LR"(\\nas\games\Plimo)"))) ==
          PathKind::Network);
    CHECK(pathKindOf(LR"(\\?\UNC\nas\games)") == PathKind::Network);
    // A drive letter alone does not tell a local disk from a mapped share, so this and the last
    // check hold only where C: and the drive of the test's folder are local.
    CHECK(pathKindOf(LR"(\\?\C:\Games\Plimo)") == PathKind::Local);
    GameFolder game;
    CHECK(pathKindOf(switching::verbatimPath(game.path())) == PathKind::Local);
}

// The attributes and the tag are made up here, so no links have to be created, which would take a
// right that an ordinary user may lack.
TEST_CASE("only links and junctions are links; other reparse points are what they look like")
{
    using switching::EntryKind;
    struct Row
    {
        const char *name;
        DWORD attributes;
        DWORD tag;
        EntryKind kind;
    };
    constexpr DWORD folder = FILE_ATTRIBUTE_DIRECTORY;
    constexpr DWORD reparse = FILE_ATTRIBUTE_REPARSE_POINT;
    constexpr DWORD cloudTag = 0x9000001A; // a cloud drive's placeholder
    // The tag decides whether an entry is a link, and the directory attribute whether it counts as
    // a folder or a file. A cloud folder has attributes 0x10 | 0x400 = 0x410, but its tag is
    // neither a junction's nor a symbolic link's, so it stays a Folder. Calling it a link would
    // treat a player's synchronised folder as something else than it is.
    const std::initializer_list<Row> rows = {
        {"folder", folder, 0, EntryKind::Folder},
        {"file", FILE_ATTRIBUTE_ARCHIVE, 0, EntryKind::File},
        {"junction", folder | reparse, IO_REPARSE_TAG_MOUNT_POINT, EntryKind::LinkToFolder},
        {"link to a folder", folder | reparse, IO_REPARSE_TAG_SYMLINK, EntryKind::LinkToFolder},
        {"link to a file", reparse, IO_REPARSE_TAG_SYMLINK, EntryKind::LinkToFile},
        {"cloud folder", folder | reparse, cloudTag, EntryKind::Folder},
        {"cloud file", reparse | FILE_ATTRIBUTE_ARCHIVE, cloudTag, EntryKind::File},
        {"deduplicated file", reparse, IO_REPARSE_TAG_DEDUP, EntryKind::File},
        // A tag is only meaningful on a reparse point.
        {"tag without a reparse point", folder, IO_REPARSE_TAG_SYMLINK, EntryKind::Folder},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(switching::detail::kindFromListing(row.attributes, row.tag) == row.kind);
    }
}

TEST_CASE("entries are told apart by listing them")
{
    using switching::EntryKind;
    using switching::FolderName;
    using switching::SoundArrangement;
    GameFolder game;
    game.lay(GameFolder::plimoOnly);
    // In this arrangement sound1 is the free name, so one look has to tell folders and a gap
    // apart.
    const SoundArrangement found = SoundArrangement::lookAt(game.path());
    CHECK(found[FolderName::Sound] == EntryKind::Folder);
    CHECK(found[FolderName::Sound1] == EntryKind::Absent);
    CHECK(found[FolderName::Sound2] == EntryKind::Folder);
    // A game folder that does not exist reads as one without entries: the look gives Absent and no
    // error of its own.
    const SoundArrangement nowhere = SoundArrangement::lookAt(game.path() / "no such folder");
    CHECK(nowhere[FolderName::Sound] == EntryKind::Absent);
}

#endif
