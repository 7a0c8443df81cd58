#pragma once

#include "switchoutcome.h"

#include <string>

namespace description {

// What the player reads, in UTF-8, when a switch could not be made: which folder could not
// be renamed to which, the system's reason and error number, and where the folders now
// stand. Empty when the switch was made.
std::string failureReport(const switching::SwitchOutcome &outcome);

} // namespace description
