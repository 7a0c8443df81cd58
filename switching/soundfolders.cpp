#include "soundfolders.h"

#include "norename.h"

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

std::optional<StepFailure> renameStep(const AppFolderQuery &appFolder, RenameStep step)
{
    const std::filesystem::path oldPath = appFolder() / folderLiteral(step.from);
    const std::filesystem::path newPath = appFolder() / folderLiteral(step.to);
    if (const std::error_code error = renameNoReplace(oldPath, newPath))
        return StepFailure{step, error};
    return std::nullopt;
}

SwitchResult singleStep(const AppFolderQuery &appFolder, RenameStep step)
{
    SwitchResult result;
    result.failure = renameStep(appFolder, step);
    return result;
}

} // namespace

SwitchResult Enablecmd_Click(const AppFolderQuery &appFolder)
{
    return singleStep(appFolder, {FolderName::Sound, FolderName::Sound2});
}

SwitchResult Disablecmd_Click(const AppFolderQuery &appFolder)
{
    return singleStep(appFolder, {FolderName::Sound1, FolderName::Sound});
}

SwitchResult Restore_Click(const AppFolderQuery &appFolder)
{
    constexpr RenameStep parkItemSet{FolderName::Sound, FolderName::Sound1};
    constexpr RenameStep bringBackFullSet{FolderName::Sound2, FolderName::Sound};
    constexpr RenameStep undoParkItemSet{FolderName::Sound1, FolderName::Sound};

    SwitchResult result;
    result.failure = renameStep(appFolder, parkItemSet);
    if (result.failure)
        return result;

    result.failure = renameStep(appFolder, bringBackFullSet);
    if (!result.failure)
        return result;

    // Without the undo the game would be left silent with its set under "sound1".
    result.undoFailure = renameStep(appFolder, undoParkItemSet);
    result.firstStepUndone = !result.undoFailure;
    return result;
}

} // namespace switching
