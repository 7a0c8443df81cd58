// Several copies of the switching core click at random on one game folder at once, the way
// two copies of the program started side by side could. The operations of all copies overlap
// freely; only the check after each operation pauses the others (a writer's lock), so that
// it sees the folder at rest. Three game folders are played at once: the usual one with both
// sets, one whose player never put a plimo set in place, and one where a stray empty folder
// holds the name "sound2". After every operation each entry must still be there exactly once,
// and the folder must stand in an arrangement that the switches can leave it in.

#include "gamefolder.h"
#include "switches.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Counts
{
    long operations = 0;
    long failures = 0;
    long violations = 0;
};

using Operation = switching::SwitchOutcome (*)(const std::filesystem::path &);

struct Game
{
    const char *name;
    std::string_view start;
    std::vector<Operation> operations;
    // Where the folder may stand whenever no switch is under way.
    std::vector<std::string_view> atRest;
};

constexpr Operation disableAll = switching::disableAllSounds;
constexpr Operation enableOnlyPlimo = switching::enableOnlyPlimoSound;
constexpr Operation restoreAll = switching::restoreAll;

// Beside the three arrangements, only what switches that keep their promises can leave
// behind. Without a plimo set, "Restore all" always puts its first step back; this player
// never disables all sounds there, which would trap the set under "sound2" for good and
// leave nothing more to try. A name taken by an empty folder is never given to a set.
const std::array<Game, 3> games = {{
    {"both sets",
     GameFolder::normal,
     {disableAll, enableOnlyPlimo, restoreAll},
     {GameFolder::normal, GameFolder::silent, GameFolder::plimoOnly}},
    {"no plimo set", "sound=full", {enableOnlyPlimo, restoreAll}, {"sound=full"}},
    {"empty sound2",
     "sound=full sound1=plimo sound2=empty",
     {disableAll, enableOnlyPlimo, restoreAll},
     {"sound=full sound1=plimo sound2=empty"}},
}};

bool atRest(const Game &game, const std::string &state, std::string &why)
{
    for (const std::string_view arrangement : game.atRest)
        if (state == arrangement)
            return true;
    why = std::string(game.name) + ": " + state;
    return false;
}

Counts runCopy(const Game &rules, const GameFolder &game, const std::string &lockPath,
               unsigned seed, std::chrono::steady_clock::time_point deadline, long maxOperations)
{
    const int lock = ::open(lockPath.c_str(), O_RDWR);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, rules.operations.size() - 1);
    const std::filesystem::path &folder = game.path();
    Counts counts;
    while (counts.operations < maxOperations && std::chrono::steady_clock::now() < deadline) {
        ::flock(lock, LOCK_SH);
        const bool failed = !switching::succeeded(rules.operations.at(pick(random))(folder));
        ::flock(lock, LOCK_UN);
        ++counts.operations;
        counts.failures += failed ? 1 : 0;

        ::flock(lock, LOCK_EX);
        std::string why;
        if (!atRest(rules, game.state(), why)) {
            ++counts.violations;
            std::fprintf(stderr, "after operation %ld: %s\n", counts.operations, why.c_str());
        }
        ::flock(lock, LOCK_UN);
    }
    ::close(lock);
    return counts;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    const int copies = argc > 1 ? std::atoi(arguments[1]) : 3;
    const double seconds = argc > 2 ? std::atof(arguments[2]) : 5.0;
    const long maxOperations = argc > 3 ? std::atol(arguments[3]) : 20000;

    std::vector<std::unique_ptr<GameFolder>> folders;
    std::vector<std::string> locks;
    for (const Game &rules : games) {
        folders.push_back(std::make_unique<GameFolder>(u8"stress game ü"));
        folders.back()->lay(rules.start);
        locks.push_back((folders.back()->path().parent_path() / "check.lock").string());
        ::close(::open(locks.back().c_str(), O_CREAT | O_RDWR, 0600));
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));

    std::array<int, 2> pipes{};
    if (::pipe(pipes.data()) != 0)
        return 2;
    for (std::size_t which = 0; which < games.size(); ++which) {
        for (int copy = 0; copy < copies; ++copy) {
            if (::fork() == 0) {
                ::close(pipes[0]);
                const unsigned seed = 1000u + unsigned(which) * 100u + unsigned(copy);
                const Counts counts = runCopy(games.at(which), *folders.at(which), locks.at(which),
                                              seed, deadline, maxOperations);
                const ssize_t written = ::write(pipes[1], &counts, sizeof counts);
                ::_exit(written == sizeof counts ? 0 : 3);
            }
        }
    }
    ::close(pipes[1]);

    Counts total;
    Counts one;
    int reported = 0;
    while (::read(pipes[0], &one, sizeof one) == sizeof one) {
        total.operations += one.operations;
        total.failures += one.failures;
        total.violations += one.violations;
        ++reported;
    }
    bool copiesFailed = false;
    for (int status = 0; ::wait(&status) > 0;)
        copiesFailed = copiesFailed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;

    bool restingAtEnd = true;
    for (std::size_t which = 0; which < games.size(); ++which) {
        std::string why;
        const std::string state = folders.at(which)->state();
        if (!atRest(games.at(which), state, why)) {
            std::fprintf(stderr, "at the end: %s\n", why.c_str());
            restingAtEnd = false;
        }
        std::printf("%s: %s\n", games.at(which).name, state.c_str());
    }
    const int processes = copies * static_cast<int>(games.size());
    std::printf("copies %d, operations %ld, failed operations %ld, broken checks %ld, "
                "folders astray at the end %d\n",
                processes, total.operations, total.failures, total.violations,
                restingAtEnd ? 0 : 1);
    const bool passed = reported == processes && !copiesFailed && total.violations == 0 &&
                        restingAtEnd && total.operations > processes;
    return passed ? 0 : 1;
}
