#pragma once

#include "switchoutcome.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

namespace switching {

std::string_view folderLiteral(FolderName name);

// The folder that holds the sound folders, or an error when it cannot be told; an empty
// answer counts as not found.
using AppFolderQuery = std::function<std::filesystem::path(std::error_code &error)>;

// The three switches, by what they do.
enum class Switch { DisableAllSounds, EnableOnlyPlimoSound, RestoreAll };

// The names a switch renames, in the order it renames them. Before renaming anything a switch
// looks at each of them, and refuses when one is there but is not a folder: renamed, it would
// stand where the game reads its sounds.
std::vector<FolderName> namesRenamedBy(Switch which);

SwitchOutcome perform(Switch which, const std::filesystem::path &folder);

// "Disable all sounds": sound becomes sound2.
SwitchOutcome disableAllSounds(const std::filesystem::path &folder);

// "Enable only plimo sound": sound1 becomes sound.
SwitchOutcome enableOnlyPlimoSound(const std::filesystem::path &folder);

// "Restore all": sound becomes sound1, then sound2 becomes sound. When the second rename
// fails the first is put back, so the game is never left silent with its set parked; and when
// what the second brought is no folder, since another program swapped it in, both are.
SwitchOutcome restoreAll(const std::filesystem::path &folder);

// One click: the folder is asked for once, so the switch and whatever is said of it afterwards
// speak of the same folder.
struct SwitchRun
{
    std::filesystem::path folder; // empty when it could not be found
    SwitchOutcome outcome;
};
SwitchRun perform(Switch which, const AppFolderQuery &appFolder);

namespace detail {

// "Restore all" with something run between its two steps, where another program could change
// the folder.
SwitchOutcome restoreAllWith(const std::filesystem::path &folder,
                             const std::function<void()> &betweenSteps);

} // namespace detail

} // namespace switching
