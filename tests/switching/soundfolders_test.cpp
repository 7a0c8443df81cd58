/*
 * Runs the three click operations on real folders and checks the step that failed, its error and
 * the arrangement left behind. By their results, Enablecmd_Click parks "sound" as "sound2",
 * Disablecmd_Click makes "sound1" the active "sound", and Restore_Click moves "sound" to "sound1"
 * and then "sound2" to "sound". Most cases are table rows that runRows plays out, each in a folder
 * of its own. The cases on undoing and on folder queries call the operations directly, because
 * they look at further result fields or need a query that counts or interferes.
 */
#include "gamefolder.h"
#include "soundfolders.h"

#include <doctest/doctest.h>

#include <optional>
#include <string>

using namespace switching;

namespace {

using Operation = SwitchResult (*)(const AppFolderQuery &);

constexpr std::string_view normal = "sound=full sound1=plimo";
constexpr std::string_view silent = "sound1=plimo sound2=full";
constexpr std::string_view itemOnly = "sound=plimo sound2=full";

constexpr RenameStep soundToSound2{FolderName::Sound, FolderName::Sound2};
// Serves twice: as the single step of Disablecmd_Click and as the undo of the first step of
// Restore_Click.
constexpr RenameStep sound1ToSound{FolderName::Sound1, FolderName::Sound};
constexpr RenameStep soundToSound1{FolderName::Sound, FolderName::Sound1};
constexpr RenameStep sound2ToSound{FolderName::Sound2, FolderName::Sound};

struct Failure
{
    RenameStep step;
    std::errc error;
};

struct Row
{
    const char *name;
    std::string_view before;
    Operation operation;
    std::string_view after;
    std::optional<Failure> failure;
};

// The query keeps a reference to the folder, so the GameFolder must outlive it.
AppFolderQuery queryFor(const GameFolder &game)
{
    return [&game] { return game.path(); };
}

// Whether there is a failure at all has to agree first: REQUIRE ends the test case on a mismatch,
// so the dereferences below are reached with both values present.
void checkFailure(const std::optional<StepFailure> &actual, const std::optional<Failure> &expected)
{
    REQUIRE(actual.has_value() == expected.has_value());
    if (!expected)
        return;
    CHECK(actual->step == expected->step);
    CHECK(actual->error == expected->error);
    CHECK_FALSE(actual->error.message().empty());
}

void runRows(std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        GameFolder game;
        game.lay(row.before);
        const SwitchResult result = row.operation(queryFor(game));
        checkFailure(result.failure, row.failure);
        // Checked after failures as well as successes, since a failed operation must also leave
        // the folder exactly as the row says.
        CHECK(game.state() == row.after);
    }
}

} // namespace

TEST_CASE("every operation from every arrangement")
{
    using enum std::errc;
    // From each arrangement exactly one operation succeeds, and together they form a cycle: normal
    // to silent, silent to item-only, item-only back to normal. The other six rows must fail at
    // their first step and change nothing.
    runRows({
        {"normal, disable all", normal, Enablecmd_Click, silent, {}},
        {"normal, plimo only", normal, Disablecmd_Click, normal,
         Failure{sound1ToSound, file_exists}},
        {"normal, restore", normal, Restore_Click, normal, Failure{soundToSound1, file_exists}},
        {"silent, disable all", silent, Enablecmd_Click, silent,
         Failure{soundToSound2, no_such_file_or_directory}},
        {"silent, plimo only", silent, Disablecmd_Click, itemOnly, {}},
        {"silent, restore", silent, Restore_Click, silent,
         Failure{soundToSound1, no_such_file_or_directory}},
        {"item-only, disable all", itemOnly, Enablecmd_Click, itemOnly,
         Failure{soundToSound2, file_exists}},
        {"item-only, plimo only", itemOnly, Disablecmd_Click, itemOnly,
         Failure{sound1ToSound, no_such_file_or_directory}},
        {"item-only, restore", itemOnly, Restore_Click, normal, {}},
    });
}

TEST_CASE("nothing at the new name is ever replaced")
{
    using enum std::errc;
    // The empty folder is the telling row: a plain POSIX rename of a folder onto an empty one
    // succeeds and replaces it without an error.
    runRows({
        {"empty folder", "sound=full sound2=empty", Enablecmd_Click, "sound=full sound2=empty",
         Failure{soundToSound2, file_exists}},
        {"file", "sound=full sound2=file", Enablecmd_Click, "sound=full sound2=file",
         Failure{soundToSound2, file_exists}},
        {"empty folder under plimo only", "sound=empty sound1=plimo", Disablecmd_Click,
         "sound=empty sound1=plimo", Failure{sound1ToSound, file_exists}},
#ifndef _WIN32
        {"broken symbolic link", "sound=full sound2=link", Enablecmd_Click,
         "sound=full sound2=link", Failure{soundToSound2, file_exists}},
#endif
    });
}

TEST_CASE("the traps of a folder without a plimo set")
{
    using enum std::errc;
    // The second and third rows start from "sound2=full", the arrangement the first one leaves,
    // and show that neither other operation leads out of it.
    runRows({
        {"disable all without sound1 succeeds", "sound=full", Enablecmd_Click, "sound2=full", {}},
        {"plimo only then has nothing to enable", "sound2=full", Disablecmd_Click, "sound2=full",
         Failure{sound1ToSound, no_such_file_or_directory}},
        {"restore then finds no sound", "sound2=full", Restore_Click, "sound2=full",
         Failure{soundToSound1, no_such_file_or_directory}},
    });
}

TEST_CASE("restore all undoes its first step when the second fails")
{
    GameFolder game;
    // With no "sound2", the first step still works and makes "sound1"; the second then finds
    // nothing to move, and the undo has to bring "sound" back.
    game.lay("sound=full");

    const SwitchResult result = Restore_Click(queryFor(game));

    REQUIRE(result.failure);
    CHECK(result.failure->step == sound2ToSound);
    CHECK(result.failure->error == std::errc::no_such_file_or_directory);
    CHECK(result.firstStepUndone);
    CHECK_FALSE(result.undoFailure);
    CHECK(game.state() == "sound=full");
}

TEST_CASE("restore all reports an undo that fails too")
{
    GameFolder game;
    game.lay("sound=plimo");
    // A second program takes the name "sound" just before the undo asks for its paths.
    int queries = 0;
    const AppFolderQuery racingQuery = [&] {
        // Each rename asks for the folder twice, once per path. Queries 1 and 2 serve the first
        // step, 3 and 4 the second, so the fifth is the first one of the undo.
        if (++queries == 5)
            game.add("sound", "file");
        return game.path();
    };

    const SwitchResult result = Restore_Click(racingQuery);

    REQUIRE(result.failure);
    CHECK(result.failure->step == sound2ToSound);
    CHECK_FALSE(result.firstStepUndone);
    REQUIRE(result.undoFailure);
    CHECK(result.undoFailure->step == sound1ToSound);
    CHECK(result.undoFailure->error == std::errc::file_exists);
    // The plimo set stays under "sound1", where the first step put it, and the file that took its
    // name is left as it was.
    CHECK(game.state() == "sound=file sound1=plimo");
}

TEST_CASE("the application folder is asked for every path")
{
    GameFolder game;
    game.lay(itemOnly);
    int queries = 0;
    const AppFolderQuery countingQuery = [&] {
        ++queries;
        return game.path();
    };

    CHECK(Restore_Click(countingQuery).succeeded());
    // Two renames with two paths each make four queries; the single rename of Enablecmd_Click
    // below brings the count to six.
    CHECK(queries == 4);
    CHECK(Enablecmd_Click(countingQuery).succeeded());
    CHECK(queries == 6);
}

TEST_CASE("the whole cycle keeps both sets intact")
{
    GameFolder game(u8"Program Files (x86)/Plimö Wörld 世界");
    game.lay(normal);
    const AppFolderQuery query = queryFor(game);

    // Later rounds start from what the earlier ones left, so anything lost or left over would show
    // up as a wrong arrangement.
    for (int round = 0; round < 3; ++round) {
        CAPTURE(round);
        REQUIRE(Enablecmd_Click(query).succeeded());
        CHECK(game.state() == silent);
        REQUIRE(Disablecmd_Click(query).succeeded());
        CHECK(game.state() == itemOnly);
        REQUIRE(Restore_Click(query).succeeded());
        CHECK(game.state() == normal);
    }
}
