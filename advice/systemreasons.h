#pragma once

#include "advice.h"

#include <optional>

namespace advice::detail {

Advice with(Advice advice, Reason reason, NextStep next);

// The system's reason for a failed step, where it is one the player can act on, with then
// after the step it leads to; nothing where the folder's arrangement is what to go by.
std::optional<Advice> forTheReason(Advice advice, const switching::StepFailure &failure,
                                   const switching::SoundArrangement &found,
                                   switching::RenameRights rights, Then then);

} // namespace advice::detail
