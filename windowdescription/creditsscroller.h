#pragma once

#include "twips.h"

#include <cstdint>

namespace description {

// The credits move upward through their frame without end: they start just below it, rise
// by a step every tick, and once wholly above it start below it again. The top is in twips,
// single precision, from the top of the area inside the frame's border, positive downwards.
class CreditsScroller
{
public:
    static constexpr float step = 10.0f;

    // With the heights of the window's credits label and credits frame.
    CreditsScroller();
    // frameHeight is the frame's outer height, its border included.
    CreditsScroller(float creditsHeight, float frameHeight);

    // Where the credits stand when the window has loaded: just below the visible area.
    void start();
    void tick();
    // As many ticks as given, wrap-arounds and all, exactly as one at a time would take them.
    void advance(std::uint64_t ticks);
    // How many ticks from now until the credits stand on another pixel at this dpi.
    [[nodiscard]] std::uint64_t ticksUntilAnotherPixel(int dpi) const;

    [[nodiscard]] float top() const { return top_; }
    // To the nearest pixel. The top itself is kept exactly as set, so no tick is lost to rounding.
    [[nodiscard]] int topInPixels(int dpi = twips::standardDpi) const;

private:
    static float after(float top, float creditsHeight, float frameHeight);
    static std::uint64_t ticksInACycle(float creditsHeight, float frameHeight);

    float creditsHeight_;
    float frameHeight_;
    float top_ = 0.0f;
    std::uint64_t cycleTicks_;
};

} // namespace description
