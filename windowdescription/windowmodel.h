#pragma once

#include "control.h"
#include "creditsschedule.h"
#include "failurereport.h"
#include "switches.h"

#include <chrono>
#include <optional>

namespace description {

// The window's behaviour, for every front-end: what pressing a control does, and where the
// credits stand and when to wake for them. A front-end creates the controls from the table,
// turns its events into these calls, and draws what they answer.
class WindowModel
{
public:
    using Clock = CreditsSchedule::Clock;

    // appFolder is where the sound folders are looked for, asked once for every click.
    WindowModel(switching::AppFolderQuery appFolder, Clock::time_point loaded);

    struct Pressed
    {
        std::optional<FailureReport> report; // to show, when a switch could not be made
        bool exit = false;                   // the program ends
    };
    Pressed press(Role role);

    // Where the credits stand, and when to wake next: never while nobody can see them.
    struct Credits
    {
        int top = 0; // in the frame's pixels at the dpi asked for
        std::optional<Clock::duration> nextWake;
    };
    // Whether the credits can be seen. Nothing when that is no change; otherwise the credits
    // caught up with the clock, with the next wake when they are now watched and none when
    // they are not.
    std::optional<Credits> watch(bool watched, Clock::time_point now, int dpi);
    // A wake of the timer: the credits caught up with the clock, and the next wake.
    Credits wake(Clock::time_point now, int dpi);
    [[nodiscard]] int creditsTop(int dpi) const { return schedule_.scroller().topInPixels(dpi); }

private:
    switching::AppFolderQuery appFolder_;
    CreditsSchedule schedule_;
    bool watched_ = false;
};

} // namespace description
