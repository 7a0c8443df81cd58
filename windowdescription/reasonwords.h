#pragma once

#include "advice.h"

#include <string>

namespace description {

// The system's reason for a failed rename, and what the player can do about it, in the report's
// language. failure is the step that failed, where one did.
std::string systemReasonText(const advice::Advice &advice, const switching::SoundArrangement &found,
                             const switching::StepFailure *failure);

} // namespace description
