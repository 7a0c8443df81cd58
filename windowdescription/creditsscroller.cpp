#include "creditsscroller.h"

#include "mainwindow.h"

#include <cmath>

namespace description {

CreditsScroller::CreditsScroller()
    : CreditsScroller(static_cast<float>(control(Role::Credits).rect.height),
                      static_cast<float>(control(Role::CreditsFrame).rect.height))
{}

CreditsScroller::CreditsScroller(float creditsHeight, float frameHeight)
    : creditsHeight_(creditsHeight)
    , frameHeight_(frameHeight)
{
    // From the start below the frame, the ticks that bring the credits back there.
    CreditsScroller cycle = *this;
    cycle.start();
    cycleTicks_ = 0;
    do {
        cycle.tick();
        ++cycleTicks_;
    } while (cycle.top_ != frameHeight_);
}

void CreditsScroller::start()
{
    top_ = frameHeight_;
}

void CreditsScroller::tick()
{
    // While any of the text is still below the top edge it moves on; a top of exactly minus
    // its height has just left, and starts again.
    if (-creditsHeight_ < top_)
        top_ -= step;
    else
        top_ = frameHeight_;
}

void CreditsScroller::advance(std::uint64_t ticks)
{
    // Once the credits start again from below the frame every cycle is the same, so whole
    // cycles change nothing.
    for (; ticks > 0 && top_ != frameHeight_; --ticks)
        tick();
    for (ticks %= cycleTicks_; ticks > 0; --ticks)
        tick();
}

std::uint64_t CreditsScroller::ticksUntilAnotherPixel(int dpi) const
{
    CreditsScroller ahead = *this;
    const int now = topInPixels(dpi);
    std::uint64_t ticks = 0;
    // A cycle goes round every pixel it passes, so it always finds another one, unless the
    // credits could stand on one pixel only.
    do {
        ahead.tick();
        ++ticks;
    } while (ahead.topInPixels(dpi) == now && ticks < cycleTicks_);
    return ticks;
}

int CreditsScroller::topInPixels(int dpi) const
{
    return static_cast<int>(
        std::lround(top_ * static_cast<float>(dpi) / static_cast<float>(twips::perInch)));
}

} // namespace description
