#pragma once

#include "advice.h"

#include <filesystem>
#include <string>

namespace description {

// What the player is to do next, in the report's language: the advice's next step and the
// reason for it. failure is the step that failed, where one did.
std::string nextStepText(const advice::Advice &advice, const switching::SoundArrangement &found,
                         const switching::StepFailure *failure,
                         const std::filesystem::path &gameFolder);

} // namespace description
