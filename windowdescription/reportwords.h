#pragma once

#include "advice.h"

#include <filesystem>
#include <optional>
#include <string>

namespace description {

// What the player reads, in UTF-8.
struct ReportText
{
    // What happened, what the game folder holds now, and what to click or do next.
    std::string summary;
    // For the few who need it: the folder names, the system's words, the error number, and
    // the folder that was looked at.
    std::string details;
};

// The words of an advice, in the report's language: the only place that words one. found is
// what the advice was decided over; the outcome gives the technical lines.
ReportText reportText(const advice::Advice &advice, const switching::SwitchOutcome &outcome,
                      const std::optional<switching::SoundArrangement> &found,
                      const std::filesystem::path &gameFolder);

} // namespace description
