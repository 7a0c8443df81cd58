#include "failurereport.h"

#include "errorkind.h"
#include "mainwindow.h"
#include "systemtext.h"

#include <array>
#include <type_traits>
#include <vector>

namespace description {

namespace {

using switching::EntryKind;
using switching::FolderName;
using switching::SoundArrangement;
using switching::Switch;
using Known = SoundArrangement::Known;

constexpr std::array allNames{FolderName::Sound, FolderName::Sound1, FolderName::Sound2};

std::string quoted(FolderName name)
{
    return '"' + std::string(switching::folderLiteral(name)) + '"';
}

// A button by the caption the player sees on it.
std::string quoted(Switch button)
{
    Role role = Role::RestoreAllButton;
    if (button == Switch::DisableAllSounds)
        role = Role::DisableAllButton;
    else if (button == Switch::EnableOnlyPlimoSound)
        role = Role::EnableOnlyPlimoButton;
    return '"' + std::string(control(role).text) + '"';
}

std::string reason(const std::error_code &error)
{
    return systemText(error) + " (error " + std::to_string(error.value()) + ")";
}

std::string stepDetails(const switching::StepFailure &failure)
{
    return "Renaming " + quoted(failure.step.from) + " to " + quoted(failure.step.to) +
           " failed: " + reason(failure.error) + ".";
}

std::string kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        return "a folder";
    case EntryKind::File:
        return "a file";
    case EntryKind::Link:
        return "a link";
    case EntryKind::Unreadable:
        return "something that could not be looked at";
    case EntryKind::Absent:
        break;
    }
    return "nothing";
}

// "a", "a and b", "a, b and c"; or "a or b".
std::string listed(const std::vector<std::string> &items, const std::string &last = " and ")
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last : ", ";
        text += items[i];
    }
    return text;
}

std::string stateSentence(const SoundArrangement &found)
{
    switch (found.known()) {
    case Known::Normal:
        return "Every sound is on: the game's full sound set is in \"sound\", and the "
               "plimo-only set waits in \"sound1\".";
    case Known::Silent:
        return "All sounds are off: the game finds no \"sound\" folder, its full sound set is "
               "parked in \"sound2\", and the plimo-only set waits in \"sound1\".";
    case Known::ItemOnly:
        return "Only plimos are heard: \"sound\" holds the plimo-only set, and the full sound "
               "set is parked in \"sound2\".";
    case Known::Other:
        break;
    }
    std::vector<std::string> present;
    std::vector<std::string> absent;
    for (const FolderName name : allNames) {
        if (found[name] == EntryKind::Absent)
            absent.push_back(quoted(name));
        else
            present.push_back(quoted(name) + " (" + kindName(found[name]) + ")");
    }
    if (present.empty())
        return "The game folder holds none of \"sound\", \"sound1\" and \"sound2\", so the game "
               "has no sounds to play.";
    std::string sentence = "The game folder holds " + listed(present);
    if (!absent.empty())
        sentence += ", and no " + listed(absent, " or ");
    return sentence + ".";
}

// A name that holds something the switches never leave there.
std::optional<FolderName> nameInTheWay(const SoundArrangement &found,
                                       const switching::StepFailure &failure)
{
    const auto unexpected = [&](FolderName name) {
        const EntryKind kind = found[name];
        return kind == EntryKind::File || kind == EntryKind::Link || kind == EntryKind::Unreadable;
    };
    // The name the failed step wanted comes first: it is what stopped the switch.
    if (unexpected(failure.step.to))
        return failure.step.to;
    for (const FolderName name : allNames) {
        if (unexpected(name))
            return name;
    }
    return std::nullopt;
}

std::string fromKnownArrangement(Known known, Switch clicked)
{
    const std::string enable = quoted(Switch::EnableOnlyPlimoSound);
    const std::string restore = quoted(Switch::RestoreAll);
    switch (known) {
    case Known::Normal:
        if (clicked == Switch::EnableOnlyPlimoSound)
            return "Click " + quoted(Switch::DisableAllSounds) + " first, then " + enable + ".";
        if (clicked == Switch::RestoreAll)
            return "Every sound is on already: there is nothing to restore.";
        break;
    case Known::Silent:
        if (clicked == Switch::DisableAllSounds)
            return "All sounds are off already; click " + enable + " to hear plimos.";
        if (clicked == Switch::RestoreAll)
            return "Click " + enable + " first, then " + restore + ".";
        break;
    case Known::ItemOnly:
        if (clicked == Switch::DisableAllSounds)
            return "The full sound set is parked already; click " + restore +
                   " to hear every sound again.";
        if (clicked == Switch::EnableOnlyPlimoSound)
            return "Only plimos are heard already; click " + restore +
                   " to hear every sound again.";
        break;
    case Known::Other:
        break;
    }
    return {};
}

std::string fromOtherArrangement(const SoundArrangement &found,
                                 const switching::StepFailure &failure)
{
    if (const std::optional<FolderName> inTheWay = nameInTheWay(found, failure))
        return "The " + quoted(*inTheWay) + " there is " + kindName(found[*inTheWay]) +
               ", not a sound set, and it is in the way: move it or delete it, then try again.";
    const bool sound = found[FolderName::Sound] == EntryKind::Folder;
    const bool sound1 = found[FolderName::Sound1] == EntryKind::Folder;
    const bool sound2 = found[FolderName::Sound2] == EntryKind::Folder;
    if (!sound && !sound1 && sound2)
        return "Rename \"sound2\" back to \"sound\" to hear every sound again; the plimo-only "
               "set \"sound1\" is missing, and this program never makes it.";
    if (sound && !sound1 && !sound2)
        return "The plimo-only set \"sound1\" is missing, and this program never makes it: put "
               "a folder \"sound1\" holding only the plimo sound beside the program.";
    if (sound && sound1 && sound2)
        return "All three names are taken: move the set that the game does not need out of the "
               "game folder, then try again.";
    return "Put the folders back as the game had them, its full sound set in \"sound\" and the "
           "plimo-only set in \"sound1\", then try again.";
}

std::string nextStep(Switch clicked, const switching::StepFailure &failure,
                     const SoundArrangement &found)
{
    switch (switching::kindOfError(failure.error)) {
    case switching::ErrorKind::InUse:
        return "A program, perhaps the game, is using files in the game folder: close it and "
               "try again.";
    case switching::ErrorKind::InUseOrNoRight:
        return "A program, perhaps the game, is using files in the game folder, or you may not "
               "change that folder: close the game and try again.";
    case switching::ErrorKind::CannotBeChanged:
        return "The game folder cannot be changed: you may not have the right to change it, or "
               "it is on a read-only drive.";
    case switching::ErrorKind::Other:
        break;
    }
    if (found.known() == Known::Other)
        return fromOtherArrangement(found, failure);
    std::string step = fromKnownArrangement(found.known(), clicked);
    if (step.empty())
        step = "Try again; if it fails again, the details below say what the system answered.";
    return step;
}

struct Failure
{
    std::string headline;
    const switching::StepFailure *main;
    std::string details;
};

} // namespace

FailureReport failureReport(Switch clicked, const switching::SwitchOutcome &outcome,
                            const std::optional<SoundArrangement> &found,
                            const std::filesystem::path &gameFolder)
{
    using namespace switching::outcome;
    if (const auto *lost = std::get_if<AppFolderNotFound>(&outcome))
        return {"Nothing was renamed: the program cannot tell which folder it is in. Close it, "
                "and start it again from its copy in the game folder.",
                "The folder that holds this program could not be found: " + reason(lost->error) +
                    ".",
                {}};
    const Failure failure = std::visit(
        [](const auto &result) -> Failure {
            using Result = std::decay_t<decltype(result)>;
            if constexpr (std::is_same_v<Result, NothingChanged> ||
                          std::is_same_v<Result, FirstStepPutBack>) {
                return {"Nothing was changed.", &result.failure, stepDetails(result.failure)};
            } else if constexpr (std::is_same_v<Result, PutBackFailed>) {
                return {"The switch stopped halfway, and what it had already renamed could not "
                        "be put back.",
                        &result.failure,
                        stepDetails(result.failure) + " " + stepDetails(result.putBack)};
            } else {
                return {{}, nullptr, {}};
            }
        },
        outcome);
    if (failure.main == nullptr)
        return {};
    if (!found)
        return {failure.headline + " The sound folders could not be looked at again.",
                failure.details, gameFolder};
    return {failure.headline + " " + stateSentence(*found) + "\n\n" +
                nextStep(clicked, *failure.main, *found),
            failure.details, gameFolder};
}

FailureReport failureReport(Switch clicked, const switching::SwitchOutcome &outcome,
                            const switching::AppFolderQuery &appFolder)
{
    if (switching::succeeded(outcome))
        return {};
    std::error_code error;
    const std::filesystem::path folder = appFolder(error);
    if (error || folder.empty())
        return failureReport(clicked, outcome, std::nullopt);
    return failureReport(clicked, outcome, SoundArrangement::lookAt(folder), folder);
}

} // namespace description
