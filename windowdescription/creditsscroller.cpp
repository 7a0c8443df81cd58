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
    , cycleTicks_(ticksInACycle(creditsHeight, frameHeight))
{}

float CreditsScroller::after(float top, float creditsHeight, float frameHeight)
{
    // While any of the text is still below the top edge it moves on; a top of exactly minus
    // its height has just left, and starts again.
    return -creditsHeight < top ? top - step : frameHeight;
}

std::uint64_t CreditsScroller::ticksInACycle(float creditsHeight, float frameHeight)
{
    // From the start below the frame, the ticks that bring the credits back there.
    float top = frameHeight;
    std::uint64_t ticks = 0;
    do {
        top = after(top, creditsHeight, frameHeight);
        ++ticks;
    } while (top != frameHeight);
    return ticks;
}

void CreditsScroller::start()
{
    top_ = frameHeight_;
}

void CreditsScroller::tick()
{
    top_ = after(top_, creditsHeight_, frameHeight_);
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
