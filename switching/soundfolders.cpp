/*
 * Carries out the switches as renames among three fixed names in the game folder. Each switch
 * passes its steps to runStep, which looks up the folder and renames without replacing; firstStep
 * turns the result into an outcome. Only restoreAll takes two steps, and so it alone may have to
 * undo one.
 */
#include "soundfolders.h"

#include "norename.h"

#include <optional>

namespace switching {

std::string_view folderLiteral(FolderName name)
{
    switch (name) {
    case FolderName::Sound:
        return "sound";
    case FolderName::Sound1:
        return "sound1";
    case FolderName::Sound2:
        return "sound2";
    }
    return {};
}

namespace {

// appFolderUnknown is set when the folder lookup failed, in which case no rename was tried.
struct StepError
{
    std::error_code error;
    bool appFolderUnknown = false;
};

// An empty path without an error is made an error, since joining a name to it would give a
// relative path, resolved against the current directory.
std::filesystem::path locate(const AppFolderQuery &appFolder, std::error_code &error)
{
    error.clear();
    std::filesystem::path folder = appFolder(error);
    if (!error && folder.empty())
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    return folder;
}

std::optional<StepError> runStep(const AppFolderQuery &appFolder, RenameStep step)
{
    std::error_code error;
    const std::filesystem::path oldFolder = locate(appFolder, error);
    if (error)
        return StepError{error, true};
    const std::filesystem::path newFolder = locate(appFolder, error);
    if (error)
        return StepError{error, true};
    if (const std::error_code renameError = renameNoReplace(oldFolder / folderLiteral(step.from),
                                                            newFolder / folderLiteral(step.to)))
        return StepError{renameError};
    return std::nullopt;
}

// A failed first step has changed nothing, whichever way it failed.
SwitchOutcome firstStep(const AppFolderQuery &appFolder, RenameStep step)
{
    const std::optional<StepError> failed = runStep(appFolder, step);
    if (!failed)
        return outcome::Done{};
    if (failed->appFolderUnknown)
        return outcome::AppFolderNotFound{failed->error};
    return outcome::NothingChanged{{step, failed->error}};
}

} // namespace

// From sound and sound1 this leaves sound1 and sound2, the silent arrangement.
SwitchOutcome disableAllSounds(const AppFolderQuery &appFolder)
{
    return firstStep(appFolder, {FolderName::Sound, FolderName::Sound2});
}

// From sound1 and sound2 this leaves sound and sound2. It fails while sound is still taken.
SwitchOutcome enableOnlyPlimoSound(const AppFolderQuery &appFolder)
{
    return firstStep(appFolder, {FolderName::Sound1, FolderName::Sound});
}

// Starts from sound and sound2 and ends with sound1 and sound. The order matters: sound must be
// vacated first, because the rename refuses a name in use.
SwitchOutcome restoreAll(const AppFolderQuery &appFolder)
{
    constexpr RenameStep parkItemSet{FolderName::Sound, FolderName::Sound1};
    constexpr RenameStep bringBackFullSet{FolderName::Sound2, FolderName::Sound};
    constexpr RenameStep putItemSetBack{FolderName::Sound1, FolderName::Sound};

    SwitchOutcome parked = firstStep(appFolder, parkItemSet);
    // Stopping here leaves sound2 untouched, so there is nothing to undo.
    if (!succeeded(parked))
        return parked;

    const std::optional<StepError> failed = runStep(appFolder, bringBackFullSet);
    if (!failed)
        return outcome::Done{};
    const StepFailure failure{bringBackFullSet, failed->error};

    // Without this the game would be left silent with its plimo set parked under "sound1".
    if (const std::optional<StepError> putBackFailed = runStep(appFolder, putItemSetBack))
        return outcome::PutBackFailed{failure, {putItemSetBack, putBackFailed->error}};
    // The names are back where they began, yet the failure that stopped the switch is still
    // reported.
    return outcome::FirstStepPutBack{failure, putItemSetBack};
}

SwitchOutcome perform(Switch which, const AppFolderQuery &appFolder)
{
    switch (which) {
    case Switch::DisableAllSounds:
        return disableAllSounds(appFolder);
    case Switch::EnableOnlyPlimoSound:
        return enableOnlyPlimoSound(appFolder);
    case Switch::RestoreAll:
        break;
    }
    return restoreAll(appFolder);
}

} // namespace switching
