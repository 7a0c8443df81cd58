#pragma once

#include "creditsscroller.h"

#include <chrono>
#include <cstdint>

namespace description {

// When the credits move. The model is uninterrupted ticking every scrollInterval from the
// load: tick n falls n intervals after it, whether or not anything wakes for it. A window
// wakes only for a tick that puts the credits on another pixel, and not at all while nobody
// can see it; whenever it looks, catchUp() takes every tick due by then, so the credits
// stand where ticking all along would have brought them.
class CreditsSchedule
{
public:
    using Clock = std::chrono::steady_clock;

    explicit CreditsSchedule(CreditsScroller scroller = {});

    // The load: the credits just below the frame, tick 0 now.
    void start(Clock::time_point now);
    // Takes every tick due by now.
    void catchUp(Clock::time_point now);
    // From now until the next tick that puts the credits on another pixel at this dpi.
    [[nodiscard]] Clock::duration untilAnotherPixel(Clock::time_point now, int dpi) const;

    [[nodiscard]] const CreditsScroller &scroller() const { return scroller_; }
    [[nodiscard]] std::uint64_t ticksTaken() const { return ticksTaken_; }

private:
    CreditsScroller scroller_;
    Clock::time_point loaded_{};
    std::uint64_t ticksTaken_ = 0;
};

} // namespace description
