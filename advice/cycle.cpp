/*
 * Places a click on the three-arrangement cycle, Normal to Silent to PlimoOnly and back, to tell
 * what must still be clicked and whether anything is left to do.
 */
#include "cycle.h"

namespace advice {

using Known = switching::SoundArrangement::Known;

Then routeFrom(Known known, Switch clicked)
{
    switch (known) {
    case Known::Normal:
        if (clicked == Switch::EnableOnlyPlimoSound)
            return then::ClickFirst{Switch::DisableAllSounds};
        if (clicked == Switch::RestoreAll)
            return then::NothingMore{};
        break;
    case Known::Silent:
        // Two clicks away: EnableOnlyPlimoSound leads to PlimoOnly, and from there RestoreAll
        // leads to Normal.
        if (clicked == Switch::RestoreAll)
            return then::ClickFirst{Switch::EnableOnlyPlimoSound};
        if (clicked == Switch::DisableAllSounds)
            return then::NothingMore{};
        break;
    case Known::PlimoOnly:
        if (clicked == Switch::DisableAllSounds)
            return then::ClickFirst{Switch::RestoreAll};
        if (clicked == Switch::EnableOnlyPlimoSound)
            return then::NothingMore{};
        break;
    case Known::Other:
        break;
    }
    // Reached on the cycle too, by the one click that leads straight on, such as DisableAllSounds
    // from Normal.
    return then::ClickAgain{};
}

bool alreadyDone(Switch clicked, const switching::SoundArrangement &found)
{
    // Tested apart from the route, since off the cycle routeFrom answers ClickAgain even where
    // "sound" is missing.
    if (clicked == Switch::DisableAllSounds &&
        found[FolderName::Sound] == switching::EntryKind::Absent &&
        found.sameNameEntries(FolderName::Sound).empty())
        return true;
    return std::holds_alternative<then::NothingMore>(routeFrom(found.known(), clicked));
}

} // namespace advice
