#pragma once

#include "advice.h"
#include "switches.h"

#include <filesystem>
#include <optional>
#include <string>

namespace description {

// What the player reads, in UTF-8, when a switch could not be made, and the advice it words.
struct FailureReport
{
    // What happened, what the game folder holds now, and what to click or do next.
    std::string summary;
    // For the few who need it: the folder names, the system's words, the error number, and
    // the folder that was looked at.
    std::string details;
    // Where the sound folders are, for a button that opens it; empty when unknown.
    std::filesystem::path gameFolder;
    advice::Advice advice;

    // The report offers to start this program again as administrator.
    [[nodiscard]] bool offersAdministrator() const
    {
        return std::holds_alternative<advice::step::StartAsAdministrator>(advice.next);
    }

    bool operator==(const FailureReport &) const = default;
};

// The report of a click, after looking at its game folder again: what is on the disk now,
// whoever changed it, is what the report describes. Nothing when the switch was made.
std::optional<FailureReport> failureReport(switching::Switch clicked,
                                           const switching::SwitchRun &run);

// A click on a switch: it is made in the folder asked for once, and answered with the report
// to show when it could not be made.
std::optional<FailureReport> pressSwitch(switching::Switch clicked,
                                         const switching::AppFolderQuery &appFolder);

} // namespace description
