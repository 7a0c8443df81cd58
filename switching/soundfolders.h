#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

namespace switching {

// The game always loads its sounds from "sound"; "sound1" and "sound2" are the parking
// places of the set that is switched off.
enum class FolderName { Sound, Sound1, Sound2 };

std::string_view folderLiteral(FolderName name);

// The folder that holds the running executable. It is asked again for every path, so a
// folder that is moved while the program runs is never addressed by a stale name.
using AppFolderQuery = std::function<std::filesystem::path()>;

struct RenameStep
{
    FolderName from;
    FolderName to;

    bool operator==(const RenameStep &) const = default;
};

struct StepFailure
{
    RenameStep step;
    std::error_code error; // the system's error number and description
};

struct SwitchResult
{
    std::optional<StepFailure> failure;
    // "Restore all" puts its first step back when the second one fails, so it either
    // completes or leaves the folders as they were.
    bool firstStepUndone = false;
    std::optional<StepFailure> undoFailure;

    [[nodiscard]] bool succeeded() const { return !failure; }
};

// Named after the buttons that run them, whose names run against their captions:
// Enablecmd is "Disable all sounds", Disablecmd is "Enable only plimo sound".
SwitchResult Enablecmd_Click(const AppFolderQuery &appFolder);
SwitchResult Disablecmd_Click(const AppFolderQuery &appFolder);
SwitchResult Restore_Click(const AppFolderQuery &appFolder);

} // namespace switching
