// Runs each of the three switches once on the game folder given, for counting their system
// calls: "Disable all sounds", "Enable only plimo sound", then "Restore all".
// usage: switch_bench GAME_FOLDER

#include "switches.h"

#include <cstdio>
#include <span>

int main(int argc, char *argv[])
{
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 2)
        return 2;
    const std::filesystem::path folder = arguments[1];
    const bool succeeded = switching::succeeded(switching::disableAllSounds(folder)) &&
                           switching::succeeded(switching::enableOnlyPlimoSound(folder)) &&
                           switching::succeeded(switching::restoreAll(folder));
    if (!succeeded)
        std::fputs("a switch failed\n", stderr);
    return succeeded ? 0 : 1;
}
