#pragma once

#include "switchoutcome.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace switching {

std::string_view folderLiteral(FolderName name);

// The folder that holds the sound folders, or an error when it cannot be told; an empty
// answer counts as not found. It is asked again for every path, so a game folder that is
// moved while the program runs is never addressed by a stale name.
using AppFolderQuery = std::function<std::filesystem::path(std::error_code &error)>;

// The three switches, by what they do.
enum class Switch { DisableAllSounds, EnableOnlyPlimoSound, RestoreAll };

SwitchOutcome perform(Switch which, const AppFolderQuery &appFolder);

// "Disable all sounds": sound becomes sound2.
SwitchOutcome disableAllSounds(const AppFolderQuery &appFolder);

// "Enable only plimo sound": sound1 becomes sound.
SwitchOutcome enableOnlyPlimoSound(const AppFolderQuery &appFolder);

// "Restore all": sound becomes sound1, then sound2 becomes sound. When the second rename
// fails the first is put back, so the game is never left silent with its set parked.
SwitchOutcome restoreAll(const AppFolderQuery &appFolder);

} // namespace switching
