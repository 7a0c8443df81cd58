/*
 * Turns clock time into whole ticks counted from the load and hands the scroller just those not
 * yet taken, so late or uneven wake-ups do not add up to drift. start() comes first, and catchUp()
 * before untilAnotherPixel(), which counts on from the ticks taken.
 */
#include "creditsschedule.h"

#include "mainwindow.h"

#include <algorithm>

namespace description {

namespace {

constexpr std::chrono::milliseconds interval{scrollInterval};

} // namespace

CreditsSchedule::CreditsSchedule(CreditsScroller scroller)
    : scroller_(scroller)
{}

void CreditsSchedule::start(Clock::time_point now)
{
    scroller_.start();
    loaded_ = now;
    ticksTaken_ = 0;
}

void CreditsSchedule::catchUp(Clock::time_point now)
{
    if (now <= loaded_)
        return;
    // The division drops an unfinished interval: after 2.5 intervals, two ticks are due.
    const auto due = static_cast<std::uint64_t>((now - loaded_) / interval);
    if (due <= ticksTaken_)
        return;
    scroller_.advance(due - ticksTaken_);
    ticksTaken_ = due;
}

CreditsSchedule::Clock::duration CreditsSchedule::untilAnotherPixel(Clock::time_point now,
                                                                    int dpi) const
{
    const std::uint64_t tick = ticksTaken_ + scroller_.ticksUntilAnotherPixel(dpi);
    const Clock::time_point due = loaded_ + static_cast<std::int64_t>(tick) * interval;
    // An overdue tick gives zero, not a negative wait.
    return std::max(due - now, Clock::duration::zero());
}

} // namespace description
