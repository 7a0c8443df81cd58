/*
 * Runs the sound switches on real throw-away folders and checks both the outcome they return and
 * the folder read back afterwards, so a switch that answers rightly but moves the wrong entry
 * still fails. Tables of rows go through runRows(), which calls an operation directly, or
 * runTransitions(), which goes through perform(); both end in checkOutcome(). Cases that need
 * another program to step in pass a callback to detail::restoreAllWith(), which runs it between
 * the two renames. Two cases test only how a folder is looked at, without any switch. Cases that
 * need symbolic links or names differing only in case are compiled only where the system has them.
 */
#include "gamefolder.h"
#include "soundarrangement.h"
#include "switches.h"
#include "switchexpectations.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace switching;
using namespace expected;

namespace {

using Operation = SwitchOutcome (*)(const std::filesystem::path &);

constexpr std::string_view normal = GameFolder::normal;
constexpr std::string_view silent = GameFolder::silent;
constexpr std::string_view plimoOnly = GameFolder::plimoOnly;

const SwitchOutcome done = outcome::Done{};

// The kind is part of the answer: matches() compares this outcome with ==, so a link to nothing
// reported as a file fails the row.
SwitchOutcome refused(FolderName name, EntryKind kind)
{
    return outcome::NotAFolder{name, kind};
}

// Errors are compared by condition, not by number, through expected::matches(). Both checks are
// CHECK and not REQUIRE, so after a wrong outcome the caller still goes on to compare the folder's
// state, and one run shows both.
void checkOutcome(const SwitchOutcome &actual, const SwitchOutcome &wanted)
{
    CHECK_MESSAGE(expected::matches(actual, wanted), expected::shown(actual));
    // The report quotes the system's own words.
    if (const auto *failed = std::get_if<outcome::NothingChanged>(&actual))
        CHECK_FALSE(failed->failure.error.message().empty());
}

struct Row
{
    const char *name;
    // Laid entry by entry, so the order is free.
    std::string_view before;
    Operation operation;
    // Compared as text with state(), so the entries must stand in name order and be spelled
    // exactly: "sound1=plimo sound2=full", not the other way round.
    std::string_view after;
    SwitchOutcome expected;
};

// Each row gets a folder of its own, so what one row leaves behind cannot help or spoil the next.
// The INFO lives as long as one turn of the loop, so a failure names its own row.
void runRows(std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        GameFolder game;
        game.lay(row.before);
        checkOutcome(row.operation(game.path()), row.expected);
        CHECK(game.state() == row.after);
    }
}

// Differs from runRows() in going through perform() with a Switch value, so the choice of
// operation for each switch is tested along with the operation.
void runTransitions(const std::vector<Transition> &rows)
{
    for (const Transition &row : rows) {
        INFO(row.name);
        GameFolder game;
        game.lay(row.before);
        checkOutcome(perform(row.which, game.path()), row.outcome);
        CHECK(game.state() == row.after);
    }
}

} // namespace

// Nine rows: three switches from three arrangements. Three of them succeed; the other six must
// leave the folder as it was.
TEST_CASE("every operation from every arrangement")
{
    runTransitions(cycleTransitions());
}

// The empty folder is the telling row: a plain POSIX rename() of a folder onto an empty folder
// succeeds and replaces it. The expected file_exists holds a switch to refusing the taken name
// instead.
TEST_CASE("nothing at the new name is ever replaced")
{
    using enum std::errc;
    runRows({
        {"empty folder", "sound=full sound2=empty", disableAllSounds, "sound=full sound2=empty",
         nothingChanged(soundToSound2, file_exists)},
        {"file", "sound=full sound2=file", disableAllSounds, "sound=full sound2=file",
         nothingChanged(soundToSound2, file_exists)},
        {"empty folder under plimo only", "sound=empty sound1=plimo", enableOnlyPlimoSound,
         "sound=empty sound1=plimo", nothingChanged(sound1ToSound, file_exists)},
#ifndef _WIN32
        {"broken symbolic link", "sound=full sound2=link", disableAllSounds,
         "sound=full sound2=link", nothingChanged(soundToSound2, file_exists)},
#endif
    });
}

// The first three rows follow one another: parking "sound" succeeds without a plimo set, and from
// "sound2=full" neither other switch finds the name its first rename starts from. In the last row
// "sound" does move to "sound1", then "sound2" is missing, so the full set must return to "sound".
TEST_CASE("the traps of a folder without a plimo set")
{
    using enum std::errc;
    runRows({
        {"disable all without sound1 succeeds", "sound=full", disableAllSounds, "sound2=full",
         done},
        {"plimo only then has nothing to enable", "sound2=full", enableOnlyPlimoSound,
         "sound2=full", nothingChanged(sound1ToSound, no_such_file_or_directory)},
        {"restore then finds no sound", "sound2=full", restoreAll, "sound2=full",
         nothingChanged(soundToSound1, no_such_file_or_directory)},
        {"restore without sound2 puts its first step back", "sound=full", restoreAll, "sound=full",
         putBack(sound2ToSound, no_such_file_or_directory)},
    });
}

TEST_CASE("what is not a folder is never renamed")
{
    using enum EntryKind;
    // In the restore row the file is at "sound2", which only the second rename needs. NotAFolder
    // as the answer, rather than a step put back, shows the check came before "sound" was touched.
    // A link to a folder moves as the link itself and is still a link under its new name.
    runRows({
        {"a file as the plimo set", "sound=full sound1=file", enableOnlyPlimoSound,
         "sound=full sound1=file", refused(FolderName::Sound1, File)},
        {"a file as sound", "sound=file sound1=plimo", disableAllSounds, "sound=file sound1=plimo",
         refused(FolderName::Sound, File)},
        {"restore all looks at its second name before its first rename", "sound=plimo sound2=file",
         restoreAll, "sound=plimo sound2=file", refused(FolderName::Sound2, File)},
#ifndef _WIN32
        {"a link to nothing", "sound=full sound1=link", enableOnlyPlimoSound,
         "sound=full sound1=link", refused(FolderName::Sound1, LinkToNothing)},
        {"a link to a folder is renamed like a folder", "sound=folderlink sound1=plimo",
         disableAllSounds, "sound1=plimo sound2=folderlink", done},
        {"a link to a folder as the parked set", "sound=plimo sound2=folderlink", restoreAll,
         "sound=folderlink sound1=plimo", done},
#endif
    });
}

// Emptiness alone neither stops a rename nor makes an entry free to overwrite: the same kind of
// folder is moved in the first row and blocks the move in the second.
TEST_CASE("the switches rename an empty folder as any other")
{
    runRows({
        {"an empty sound is parked", "sound=empty sound1=plimo", disableAllSounds,
         "sound1=plimo sound2=empty", done},
        {"an empty folder at the new name is not replaced", "sound=full sound1=plimo sound2=empty",
         disableAllSounds, "sound=full sound1=plimo sound2=empty",
         nothingChanged(soundToSound2, std::errc::file_exists)},
    });
}

TEST_CASE("an empty folder is told apart by its listing, a link to one as well")
{
    GameFolder game;
    game.lay("sound=empty sound1=plimo");
    SoundArrangement found = SoundArrangement::lookAt(game.path());
    CHECK(found[FolderName::Sound] == EntryKind::EmptyFolder);
    CHECK(found[FolderName::Sound1] == EntryKind::Folder);
    CHECK(found[FolderName::Sound2] == EntryKind::Absent);
    // An empty folder holds no set, so the names make none of the switches' arrangements.
    CHECK(found.known() == SoundArrangement::Known::Other);
#ifndef _WIN32
    // Added only after the first look, so the same name is seen first as Absent and then as a link
    // to an empty folder. The arrangement has to be looked at again to show it.
    std::filesystem::create_directory_symlink(game.path() / "sound", game.path() / "sound2");
    found = SoundArrangement::lookAt(game.path());
    CHECK(found[FolderName::Sound2] == EntryKind::LinkToEmptyFolder);
#endif
}

TEST_CASE("a game folder that is gone is told from one without the names")
{
    // Nothing is laid here on purpose: the folder exists but holds none of the names, which must
    // not count as gone.
    GameFolder game;
    CHECK_FALSE(SoundArrangement::folderIsGone(game.path()));
    const std::filesystem::path moved = game.path().parent_path() / "moved away";
    std::filesystem::rename(game.path(), moved);
    CHECK(SoundArrangement::folderIsGone(game.path()));
    // A file where the folder was is no folder either.
    std::ofstream(game.path()) << "not a folder";
    CHECK(SoundArrangement::folderIsGone(game.path()));
    // A path leading through a file fails on POSIX with "not a directory" instead of "no such
    // file", and must count as gone too.
    CHECK(SoundArrangement::folderIsGone(game.path() / "under a file"));
    // The file has to go first, since a folder cannot be renamed onto a file. The game folder then
    // ends the test under its own name.
    std::filesystem::remove(game.path());
    std::filesystem::rename(moved, game.path());
}

#ifdef __linux__
// Needs a file system that keeps "Sound" and "sound" apart, hence Linux only.
TEST_CASE("names that differ only in case")
{
    runTransitions(capitalsTransitions());
}

TEST_CASE("two entries for one name: nothing is renamed")
{
    struct Row
    {
        std::string_view before;
        Operation operation;
        FolderName name;
        // In byte order, where ASCII capitals come before small letters: "SOUND1", "Sound1",
        // "sound1". The order counts, as the outcome is compared with ==.
        std::vector<std::string> entries;
    };
    const std::initializer_list<Row> rows = {
        {"Sound=full sound=plimo sound1=plimo",
         disableAllSounds,
         FolderName::Sound,
         {"Sound", "sound"}},
        {"sound=full sound1=plimo SOUND1=empty Sound1=plimo",
         enableOnlyPlimoSound,
         FolderName::Sound1,
         {"SOUND1", "Sound1", "sound1"}},
        // And a name the switch leaves alone: the cycle comes to it next.
        {"sound=full sound1=plimo Sound1=plimo",
         disableAllSounds,
         FolderName::Sound1,
         {"Sound1", "sound1"}},
        // The new name counts as well: the game might read either afterwards.
        {"sound1=plimo sound2=full Sound2=full",
         restoreAll,
         FolderName::Sound2,
         {"Sound2", "sound2"}},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.before));
        GameFolder game;
        game.lay(row.before);
        // Read back rather than taken from row.before, whose entries are not in name order in
        // every row: the second lists "sound1" before "SOUND1".
        const std::string before = game.state();
        CHECK(row.operation(game.path()) ==
              SwitchOutcome{outcome::SameNameTwice{row.name, row.entries}});
        CHECK(game.state() == before);
    }
}
#endif

TEST_CASE("restore all says so when putting its first step back fails too")
{
    GameFolder game;
    // There is no "sound2", so the second rename is bound to fail. The plimo set is at "sound1" by
    // then and the callback's file holds "sound", so the way back is blocked as well.
    game.lay("sound=plimo");
    // A second program takes the name "sound" once the first step has parked the plimo set.
    const SwitchOutcome outcome =
        detail::restoreAllWith(game.path(), [&game] { game.add("sound", "file"); });

    checkOutcome(outcome,
                 outcome::PutBackFailed{failed(sound2ToSound, std::errc::no_such_file_or_directory),
                                        failed(sound1ToSound, std::errc::file_exists)});
    CHECK(game.state() == "sound=file sound1=plimo");
}

#ifndef _WIN32
// Another program swaps "sound2" for something else after "Restore all" has looked at it:
// whatever is not a folder goes back where it was, and so does the plimo set.
TEST_CASE("restore all puts back what was swapped for the parked set meanwhile")
{
    struct Row
    {
        std::string_view kind;
        // What the swapped-in entry must be reported as; a link is told by what it leads to.
        EntryKind seen;
    };
    for (const Row &row : {Row{"file", EntryKind::File}, Row{"link", EntryKind::LinkToNothing},
                           Row{"filelink", EntryKind::LinkToFile}}) {
        CAPTURE(std::string(row.kind));
        GameFolder game;
        game.lay(plimoOnly);
        const SwitchOutcome outcome = detail::restoreAllWith(game.path(), [&] {
            // The full set is moved aside and not deleted, so the final state also shows that it
            // was left alone.
            std::filesystem::rename(game.path() / "sound2", game.path() / "kept");
            game.add("sound2", row.kind);
        });
        CHECK(outcome == SwitchOutcome{outcome::NotAFolder{FolderName::Sound2, row.seen}});
        CHECK(game.state() == "kept=full sound=plimo sound2=" + std::string(row.kind));
    }
}

#ifdef __linux__
TEST_CASE("restore all says so when what was swapped in goes back but the plimo set cannot")
{
    // The plimo set goes from "Sound" to "sound1". The callback then puts a file at "sound2" and
    // an empty folder at "Sound", so the file can return to its place while the plimo set has to
    // stay at "sound1".
    GameFolder game;
    game.lay("Sound=plimo sound2=full");
    // The swap also takes the name the plimo set had, in its own capitals.
    const SwitchOutcome outcome = detail::restoreAllWith(game.path(), [&game] {
        std::filesystem::rename(game.path() / "sound2", game.path() / "kept");
        game.add("sound2", "file");
        game.add("Sound", "empty");
    });

    // This outcome carries a failed step and not an entry kind, so the swapped-in file appears as
    // not_a_directory.
    checkOutcome(outcome, outcome::PutBackFailed{failed(sound2ToSound, std::errc::not_a_directory),
                                                 failed(sound1ToSound, std::errc::file_exists)});
    CHECK(game.state() == "Sound=empty kept=full sound1=plimo sound2=file");
}
#endif
#endif

TEST_CASE("the program's folder")
{
    SUBCASE("each click asks for it once, and a game folder moved between clicks is followed")
    {
        GameFolder game;
        GameFolder other;
        game.lay(normal);
        other.lay(normal);
        std::vector<std::filesystem::path> answers{game.path(), other.path()};
        // Answers with the front path and then turns the list, so calls alternate between the two
        // folders. If one click asked twice, the next click would get the wrong folder and the
        // checks on second.folder and the states would fail.
        const AppFolderQuery query = [&answers](std::error_code &) {
            std::filesystem::path answer = answers.front();
            std::rotate(answers.begin(), answers.begin() + 1, answers.end());
            return answer;
        };

        const SwitchRun first = perform(Switch::RestoreAll, query);
        CHECK(first.folder == game.path());
        checkOutcome(first.outcome, nothingChanged(soundToSound1, std::errc::file_exists));
        const SwitchRun second = perform(Switch::DisableAllSounds, query);
        CHECK(second.folder == other.path());
        checkOutcome(second.outcome, done);
        CHECK(game.state() == normal);
        CHECK(other.state() == silent);
    }

    const std::error_code tooLong = std::make_error_code(std::errc::filename_too_long);
    const AppFolderQuery failing = [&tooLong](std::error_code &error) {
        error = tooLong;
        return std::filesystem::path();
    };
    // Gives no path and sets no error either; the switches must still report a missing folder, not
    // success.
    const AppFolderQuery empty = [](std::error_code &) { return std::filesystem::path(); };

    SUBCASE("a folder that cannot be found renames nothing, not even in the working folder")
    {
        GameFolder game;
        game.lay(plimoOnly);
        const std::filesystem::path started = std::filesystem::current_path();
        // Joined to an empty path, "sound" would be a relative name and resolve here. From this
        // arrangement "Restore all" could then really rename, which the state check would show.
        std::filesystem::current_path(game.path());

        for (const Switch which :
             {Switch::DisableAllSounds, Switch::EnableOnlyPlimoSound, Switch::RestoreAll}) {
            const SwitchRun lost = perform(which, failing);
            checkOutcome(lost.outcome, outcome::AppFolderNotFound{tooLong});
            CHECK(lost.folder.empty());
            checkOutcome(perform(which, empty).outcome,
                         outcome::AppFolderNotFound{
                             std::make_error_code(std::errc::no_such_file_or_directory)});
        }

        // Set back before the game folder is destroyed, because Windows does not let a process's
        // working folder be removed.
        std::filesystem::current_path(started);
        CHECK(game.state() == plimoOnly);
    }
}

TEST_CASE("the whole cycle keeps both sets intact")
{
    GameFolder game(u8"Program Files (x86)/Plimö Wörld 世界");
    game.lay(normal);

    // Each switch starts from what the one before left, and later rounds start from a restored
    // folder rather than a freshly laid one.
    for (int round = 0; round < 3; ++round) {
        CAPTURE(round);
        checkOutcome(disableAllSounds(game.path()), done);
        CHECK(game.state() == silent);
        checkOutcome(enableOnlyPlimoSound(game.path()), done);
        CHECK(game.state() == plimoOnly);
        checkOutcome(restoreAll(game.path()), done);
        CHECK(game.state() == normal);
    }
}
