#include "switches.h"

#include "renamenoreplace.h"
#include "soundarrangement.h"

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

std::vector<FolderName> namesRenamedBy(Switch which)
{
    switch (which) {
    case Switch::DisableAllSounds:
        return {FolderName::Sound};
    case Switch::EnableOnlyPlimoSound:
        return {FolderName::Sound1};
    case Switch::RestoreAll:
        break;
    }
    return {FolderName::Sound, FolderName::Sound2};
}

namespace {

// The old name as the disk spells it; the new one is always the game's own, in lower case.
std::error_code rename(const std::filesystem::path &folder, const std::string &from, FolderName to)
{
    return renameNoReplace(folder / from, folder / folderLiteral(to));
}

// A file, a link to nothing or something that cannot be looked at is never renamed, so the
// game never finds one of them where it reads its sounds; nor is anything renamed while two
// entries stand for one name, since the game might take either for it.
SwitchOutcome refusal(Switch which, const SoundArrangement &found)
{
    for (const FolderName name : {FolderName::Sound, FolderName::Sound1, FolderName::Sound2}) {
        if (std::vector<std::string> entries = found.sameNameEntries(name); !entries.empty())
            return outcome::SameNameTwice{name, std::move(entries)};
    }
    for (const FolderName name : namesRenamedBy(which)) {
        if (isNotAFolder(found[name]))
            return outcome::NotAFolder{name, found[name]};
    }
    return outcome::Done{};
}

// The new name counts as taken when an entry differs from it only in case: the game would
// take that entry for it. The old name is looked for first, as the system's own rename does:
// where there is nothing to rename, that is what failed, whatever holds the new name.
std::error_code renameStep(const std::filesystem::path &folder, const SoundArrangement &found,
                           RenameStep step)
{
    if (found[step.to] != EntryKind::Absent && found.nameOnDisk(step.to) != folderLiteral(step.to))
        return std::make_error_code(found[step.from] == EntryKind::Absent
                                        ? std::errc::no_such_file_or_directory
                                        : std::errc::file_exists);
    return rename(folder, found.nameOnDisk(step.from), step.to);
}

SwitchOutcome oneStep(Switch which, const std::filesystem::path &folder,
                      const SoundArrangement &found, RenameStep step)
{
    SwitchOutcome refused = refusal(which, found);
    if (!succeeded(refused))
        return refused;
    if (const std::error_code error = renameStep(folder, found, step))
        return outcome::NothingChanged{{step, error}};
    return outcome::Done{};
}

} // namespace

SwitchOutcome disableAllSounds(const std::filesystem::path &folder)
{
    return oneStep(Switch::DisableAllSounds, folder, SoundArrangement::lookAt(folder),
                   {FolderName::Sound, FolderName::Sound2});
}

SwitchOutcome enableOnlyPlimoSound(const std::filesystem::path &folder)
{
    return oneStep(Switch::EnableOnlyPlimoSound, folder, SoundArrangement::lookAt(folder),
                   {FolderName::Sound1, FolderName::Sound});
}

SwitchOutcome restoreAll(const std::filesystem::path &folder)
{
    return detail::restoreAllWith(folder, {});
}

SwitchOutcome detail::restoreAllWith(const std::filesystem::path &folder,
                                     const std::function<void()> &betweenSteps)
{
    constexpr RenameStep parkPlimoSet{FolderName::Sound, FolderName::Sound1};
    constexpr RenameStep bringBackFullSet{FolderName::Sound2, FolderName::Sound};
    constexpr RenameStep putPlimoSetBack{FolderName::Sound1, FolderName::Sound};

    const SoundArrangement found = SoundArrangement::lookAt(folder);
    if (SwitchOutcome first = oneStep(Switch::RestoreAll, folder, found, parkPlimoSet);
        !succeeded(first))
        return first;
    if (betweenSteps)
        betweenSteps();

    // Without putting the first step back the game would be left silent with its plimo set
    // parked under "sound1". It gets back the very name it had.
    const auto putPlimoSetBackFor = [&](const StepFailure &failure) -> SwitchOutcome {
        const std::error_code putBackFailed =
            renameNoReplace(folder / folderLiteral(FolderName::Sound1),
                            folder / found.nameOnDisk(FolderName::Sound));
        if (putBackFailed)
            return outcome::PutBackFailed{failure, {putPlimoSetBack, putBackFailed}};
        return outcome::FirstStepPutBack{failure, putPlimoSetBack};
    };

    const std::string parkedName = found.nameOnDisk(FolderName::Sound2);
    if (const std::error_code failed = rename(folder, parkedName, bringBackFullSet.to))
        return putPlimoSetBackFor({bringBackFullSet, failed});

    // Another program may have put a file, or a link to one or to nothing, in the place of
    // "sound2" since it was looked at: the game must not find it under "sound".
    const EntryKind brought = SoundArrangement::kindOf(folder / folderLiteral(FolderName::Sound));
    if (!isNotAFolder(brought))
        return outcome::Done{};
    const StepFailure notAFolder{bringBackFullSet,
                                 std::make_error_code(std::errc::not_a_directory)};
    if (const std::error_code failed =
            renameNoReplace(folder / folderLiteral(FolderName::Sound), folder / parkedName))
        return outcome::PutBackFailed{notAFolder,
                                      {{FolderName::Sound, FolderName::Sound2}, failed}};
    if (SwitchOutcome undone = putPlimoSetBackFor(notAFolder);
        !std::holds_alternative<outcome::FirstStepPutBack>(undone))
        return undone;
    return outcome::NotAFolder{FolderName::Sound2, brought};
}

SwitchOutcome perform(Switch which, const std::filesystem::path &folder)
{
    switch (which) {
    case Switch::DisableAllSounds:
        return disableAllSounds(folder);
    case Switch::EnableOnlyPlimoSound:
        return enableOnlyPlimoSound(folder);
    case Switch::RestoreAll:
        break;
    }
    return restoreAll(folder);
}

SwitchRun perform(Switch which, const AppFolderQuery &appFolder)
{
    std::error_code error;
    std::filesystem::path folder = appFolder(error);
    if (!error && folder.empty())
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (error)
        return {{}, outcome::AppFolderNotFound{error}};
    SwitchOutcome outcome = perform(which, folder);
    return {std::move(folder), outcome};
}

} // namespace switching
