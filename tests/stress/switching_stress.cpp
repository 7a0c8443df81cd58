// Several copies of the switching core click at random on one game folder at once, the way
// two copies of the program started side by side could. The operations of all copies overlap
// freely; only the check after each operation pauses the others (a writer's lock), so that
// it sees the folder at rest. Any sound set lost, duplicated, emptied, moved into the other
// or replaced by another entry fails the run.

#include "gamefolder.h"
#include "soundfolders.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Counts
{
    long operations = 0;
    long failures = 0;
    long violations = 0;
};

// Both sets, each under exactly one of the three names, each with only its marker inside,
// and nothing else in the folder.
bool setsIntact(const std::string &state, std::string &why)
{
    std::istringstream entries(state);
    std::map<std::string, int> seen;
    for (std::string entry; entries >> entry;) {
        const auto equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        const std::string kind = entry.substr(equals + 1);
        if (name != "sound" && name != "sound1" && name != "sound2") {
            why = "unexpected entry " + entry;
            return false;
        }
        ++seen[kind];
    }
    if (seen.size() != 2 || seen["full"] != 1 || seen["plimo"] != 1) {
        why = "sets not intact: " + state;
        return false;
    }
    return true;
}

Counts runCopy(const GameFolder &game, const std::string &lockPath, unsigned seed,
               std::chrono::steady_clock::time_point deadline, long maxOperations)
{
    using Operation = switching::SwitchResult (*)(const switching::AppFolderQuery &);
    constexpr std::array<Operation, 3> operations = {
        switching::Enablecmd_Click, switching::Disablecmd_Click, switching::Restore_Click};
    const int lock = ::open(lockPath.c_str(), O_RDWR);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, 2);
    const switching::AppFolderQuery folder = [&game] { return game.path(); };
    Counts counts;
    while (counts.operations < maxOperations && std::chrono::steady_clock::now() < deadline) {
        ::flock(lock, LOCK_SH);
        const bool failed = !operations.at(pick(random))(folder).succeeded();
        ::flock(lock, LOCK_UN);
        ++counts.operations;
        counts.failures += failed ? 1 : 0;

        ::flock(lock, LOCK_EX);
        std::string why;
        if (!setsIntact(game.state(), why)) {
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
    const int copies = argc > 1 ? std::atoi(arguments[1]) : 4;
    const double seconds = argc > 2 ? std::atof(arguments[2]) : 5.0;
    const long maxOperations = argc > 3 ? std::atol(arguments[3]) : 20000;

    const GameFolder game(u8"stress game ü");
    game.lay("sound=full sound1=plimo");
    const std::string lockPath = (game.path().parent_path() / "check.lock").string();
    ::close(::open(lockPath.c_str(), O_CREAT | O_RDWR, 0600));
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));

    std::array<int, 2> pipes{};
    if (::pipe(pipes.data()) != 0)
        return 2;
    for (int copy = 0; copy < copies; ++copy) {
        if (::fork() == 0) {
            ::close(pipes[0]);
            const Counts counts =
                runCopy(game, lockPath, 1000u + unsigned(copy), deadline, maxOperations);
            const ssize_t written = ::write(pipes[1], &counts, sizeof counts);
            ::_exit(written == sizeof counts ? 0 : 3);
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

    std::string why;
    const bool intactAtEnd = setsIntact(game.state(), why);
    const long setsLost = intactAtEnd ? 0 : 1;
    std::printf("copies %d, operations %ld, failed operations %ld, broken checks %ld, "
                "sets lost at the end %ld (%s)\n",
                copies, total.operations, total.failures, total.violations, setsLost,
                game.state().c_str());
    if (!intactAtEnd)
        std::fprintf(stderr, "at the end: %s\n", why.c_str());
    const bool passed = reported == copies && !copiesFailed && total.violations == 0 &&
                        intactAtEnd && total.operations > copies;
    return passed ? 0 : 1;
}
