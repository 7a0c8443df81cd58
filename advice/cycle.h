#pragma once

#include "advice.h"

namespace advice {

// The clicks of the switches' own cycle, normal, silent, plimo-only and back, that lead from
// a known arrangement to what was clicked for; NothingMore where that is so already, and
// ClickAgain off the cycle.
Then routeFrom(switching::SoundArrangement::Known known, Switch clicked);

// What the click asks for is so already: silence where there is no "sound", or the
// arrangement of the cycle it leads to.
bool alreadyDone(Switch clicked, const switching::SoundArrangement &found);

} // namespace advice
