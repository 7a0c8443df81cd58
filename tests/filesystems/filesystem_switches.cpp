// The switches on one mounted file system, given as the first argument: every game folder of
// these tests is made on it. The rest of the command line is doctest's, but for
//   --lower-layer FOLDER   game folders already in an overlay's lower layer, laid out as
//                          "normal", "silent" and "plimo only" (see filesystems_test.py)
//   --lower-renames exdev|yes   whether the overlay renames a folder of its lower layer
#define DOCTEST_CONFIG_IMPLEMENT
#include "gamefolder.h"
#include "switches.h"
#include "switchexpectations.h"

#include <doctest/doctest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace switching;
using namespace expected;

namespace {

// What the drive under test can hold, found by trying, since the test is run on each.
struct Drive
{
    fs::path mountPoint;
    bool caseSensitive = true;
    bool links = true;
    fs::path lowerLayer;
    bool lowerRenames = true;
};

// Found once, before the tests run.
Drive &drive()
{
    static Drive found;
    return found;
}

// The contents of every set's marker under a folder, links not followed: a set lost, emptied,
// doubled or replaced changes them.
std::multiset<std::string> markers(const fs::path &folder)
{
    std::multiset<std::string> found;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() == "set.txt") {
            std::ifstream in(entry.path(), std::ios::binary);
            found.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return found;
}

void remount(unsigned long flags)
{
    REQUIRE_MESSAGE(
        ::mount(nullptr, drive().mountPoint.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0,
        "remounting " << drive().mountPoint << ": " << std::strerror(errno));
}

// What happens between the two steps of "Restore all".
enum class Between { Nothing, ReadOnly, SwapFile, SwapLink, SwapFileLink };

// What a row needs of the drive to be laid out at all.
enum class Needs { Nothing, Links, CaseSensitive };

struct Row
{
    const char *name;
    std::string_view before;
    Switch which;
    std::string_view after;
    SwitchOutcome expected;
    Needs needs = Needs::Nothing;
    Between between = Between::Nothing;
};

bool canLay(Needs needs)
{
    switch (needs) {
    case Needs::Links:
        return drive().links;
    case Needs::CaseSensitive:
        return drive().caseSensitive;
    case Needs::Nothing:
        break;
    }
    return true;
}

SwitchOutcome run(const Row &row, const GameFolder &game)
{
    if (row.between == Between::Nothing)
        return perform(row.which, game.path());
    bool readOnly = false;
    SwitchOutcome result = detail::restoreAllWith(game.path(), [&] {
        if (row.between == Between::ReadOnly) {
            remount(MS_RDONLY);
            readOnly = true;
            return;
        }
        fs::rename(game.path() / "sound2", game.path() / "kept");
        game.add("sound2", row.between == Between::SwapFile   ? "file"
                           : row.between == Between::SwapLink ? "link"
                                                              : "filelink");
    });
    if (readOnly)
        remount(0);
    return result;
}

} // namespace

TEST_CASE("every switch from every arrangement, and what stands in the way")
{
    using enum std::errc;
    using enum Switch;
    constexpr std::string_view silent = GameFolder::silent;
    constexpr std::string_view plimoOnly = GameFolder::plimoOnly;
    std::vector<Row> rows;
    // Where the drive ignores case, the entries keep their capitals all the same: the names in
    // capitals are tried on every drive.
    for (const std::vector<Transition> &moves : {cycleTransitions(), capitalsTransitions()}) {
        for (const Transition &move : moves)
            rows.push_back({move.name, move.before, move.which, move.after, move.outcome});
    }
    rows.insert(
        rows.end(),
        {
            {"a file at the new name", "sound=full sound1=plimo sound2=file", DisableAllSounds,
             "sound=full sound1=plimo sound2=file", nothingChanged(soundToSound2, file_exists)},
            {"a file as sound", "sound=file sound1=plimo", EnableOnlyPlimoSound,
             "sound=file sound1=plimo", nothingChanged(sound1ToSound, file_exists)},
            {"a file as the plimo set", "sound=full sound1=file", EnableOnlyPlimoSound,
             "sound=full sound1=file", outcome::NotAFolder{FolderName::Sound1, EntryKind::File}},
            {"a file as the parked set", "sound=plimo sound2=file", RestoreAll,
             "sound=plimo sound2=file", outcome::NotAFolder{FolderName::Sound2, EntryKind::File}},
            {"an empty folder at the new name", "sound=full sound1=plimo sound2=empty",
             DisableAllSounds, "sound=full sound1=plimo sound2=empty",
             nothingChanged(soundToSound2, file_exists)},
            {"a link to nothing at the new name", "sound=full sound1=plimo sound2=link",
             DisableAllSounds, "sound=full sound1=plimo sound2=link",
             nothingChanged(soundToSound2, file_exists), Needs::Links},
            {"a link to a folder is renamed", "sound=folderlink sound1=plimo", DisableAllSounds,
             "sound1=plimo sound2=folderlink", outcome::Done{}, Needs::Links},
            {"restore without sound2 puts its first step back", "sound=full", RestoreAll,
             "sound=full", putBack(sound2ToSound, no_such_file_or_directory)},

            {"two entries for sound", "Sound=full sound=plimo sound1=plimo", DisableAllSounds,
             "Sound=full sound=plimo sound1=plimo",
             outcome::SameNameTwice{FolderName::Sound, {"Sound", "sound"}}, Needs::CaseSensitive},

            // The drive turns read-only between the two steps: the first one cannot be put back.
            {"restore all on a drive turned read-only", plimoOnly, RestoreAll, silent,
             outcome::PutBackFailed{failed(sound2ToSound, read_only_file_system),
                                    failed(sound1ToSound, read_only_file_system)},
             Needs::Nothing, Between::ReadOnly},
            {"a file swapped in for sound2", plimoOnly, RestoreAll,
             "kept=full sound=plimo sound2=file",
             outcome::NotAFolder{FolderName::Sound2, EntryKind::File}, Needs::Nothing,
             Between::SwapFile},
            {"a link to nothing swapped in for sound2", plimoOnly, RestoreAll,
             "kept=full sound=plimo sound2=link",
             outcome::NotAFolder{FolderName::Sound2, EntryKind::LinkToNothing}, Needs::Links,
             Between::SwapLink},
            {"a link to a file swapped in for sound2", plimoOnly, RestoreAll,
             "kept=full sound=plimo sound2=filelink",
             outcome::NotAFolder{FolderName::Sound2, EntryKind::LinkToFile}, Needs::Links,
             Between::SwapFileLink},
        });

    int tried = 0;
    for (const Row &row : rows) {
        if (!canLay(row.needs))
            continue;
        ++tried;
        INFO(row.name);
        GameFolder game;
        game.lay(row.before);
        const std::multiset<std::string> before = markers(game.root());
        const SwitchOutcome result = run(row, game);
        CHECK_MESSAGE(matches(result, row.expected), shown(result));
        CHECK(game.state() == row.after);
        CHECK(markers(game.root()) == before);
    }
    std::cout << "rows tried: " << tried << " of " << rows.size() << "\n";
}

TEST_CASE("the whole cycle, three times round")
{
    GameFolder game;
    game.lay(GameFolder::normal);
    const std::multiset<std::string> sets = markers(game.root());
    for (int round = 0; round < 3; ++round) {
        CAPTURE(round);
        CHECK(succeeded(disableAllSounds(game.path())));
        CHECK(game.state() == GameFolder::silent);
        CHECK(succeeded(enableOnlyPlimoSound(game.path())));
        CHECK(game.state() == GameFolder::plimoOnly);
        CHECK(succeeded(restoreAll(game.path())));
        CHECK(game.state() == GameFolder::normal);
        CHECK(markers(game.root()) == sets);
    }
}

// Folders that lie in an overlay's read-only lower layer: where the overlay does not redirect
// renamed folders, the system answers EXDEV, and nothing may have moved. Run only where such
// folders are given.
constexpr const char *lowerLayerCase = "game folders in an overlay's lower layer";

TEST_CASE(lowerLayerCase)
{
    struct LowerRow
    {
        const char *folder;
        Switch which;
        RenameStep firstStep;
        std::string_view next;
    };
    const std::vector<LowerRow> rows = {
        {"normal", Switch::DisableAllSounds, soundToSound2, GameFolder::silent},
        {"silent", Switch::EnableOnlyPlimoSound, sound1ToSound, GameFolder::plimoOnly},
        {"plimo only", Switch::RestoreAll, soundToSound1, GameFolder::normal},
    };
    for (const LowerRow &row : rows) {
        INFO(row.folder);
        const fs::path game = drive().lowerLayer / row.folder;
        const std::string before = GameFolder::stateOf(game);
        const std::multiset<std::string> sets = markers(game);
        const SwitchOutcome result = perform(row.which, game);
        if (drive().lowerRenames) {
            CHECK_MESSAGE(succeeded(result), shown(result));
            CHECK(GameFolder::stateOf(game) == row.next);
        } else {
            CHECK_MESSAGE(
                matches(result, nothingChanged(row.firstStep, std::errc::cross_device_link)),
                shown(result));
            CHECK(GameFolder::stateOf(game) == before);
        }
        CHECK(markers(game) == sets);
    }
}

namespace {

// A drive that finds "probe" by "Probe" ignores case; one that cannot make a symbolic link has
// none (exFAT).
void probe(Drive &found)
{
    const fs::path folder = found.mountPoint / "plimo-probe";
    fs::create_directories(folder / "Probe");
    found.caseSensitive = !fs::exists(folder / "probe");
    std::error_code noLinks;
    fs::create_directory_symlink("Probe", folder / "link", noLinks);
    found.links = !noLinks;
    fs::remove_all(folder);
}

} // namespace

int main(int argc, char **argv)
{
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2) {
        std::cerr << "usage: " << arguments[0]
                  << " MOUNTED_FOLDER [--lower-layer FOLDER --lower-renames exdev|yes] "
                     "[doctest options]\n";
        return 2;
    }
    Drive &found = drive();
    found.mountPoint = arguments[1];
    std::vector<char *> rest{arguments[0]};
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        if (word == "--lower-layer" && i + 1 < arguments.size())
            found.lowerLayer = arguments[++i];
        else if (word == "--lower-renames" && i + 1 < arguments.size())
            found.lowerRenames = std::string(arguments[++i]) == "yes";
        else
            rest.push_back(arguments[i]);
    }
    probe(found);
    std::cout << (found.caseSensitive ? "case-sensitive" : "case-insensitive") << ", "
              << (found.links ? "symbolic links" : "no symbolic links") << "\n";
    // The game folders are made where the temporary folder is.
    ::setenv("TMPDIR", found.mountPoint.c_str(), 1);

    doctest::Context context;
    context.applyCommandLine(static_cast<int>(rest.size()), rest.data());
    if (found.lowerLayer.empty())
        context.addFilter("test-case-exclude", lowerLayerCase);
    return context.run();
}
