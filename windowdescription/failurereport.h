#pragma once

#include "soundarrangement.h"
#include "soundfolders.h"
#include "switchoutcome.h"

#include <filesystem>
#include <optional>
#include <string>

namespace description {

// What the player reads, in UTF-8, when a switch could not be made.
struct FailureReport
{
    // What happened, what state the sounds are in now, and what to click or do next.
    std::string summary;
    // For the few who need it: the folder names, the system's words and the error number.
    std::string details;
    // Where the sound folders are, for a button that opens it; empty when unknown.
    std::filesystem::path gameFolder;

    bool operator==(const FailureReport &) const = default;
};

// found is the arrangement as it stands after the failure, or nothing when the folder could
// not be looked at. Empty when the switch was made.
FailureReport failureReport(switching::Switch clicked, const switching::SwitchOutcome &outcome,
                            const std::optional<switching::SoundArrangement> &found,
                            const std::filesystem::path &gameFolder = {});

// The same, after looking at the game folder again: what is on the disk now, whoever changed
// it, is what the report describes.
FailureReport failureReport(switching::Switch clicked, const switching::SwitchOutcome &outcome,
                            const switching::AppFolderQuery &appFolder);

} // namespace description
