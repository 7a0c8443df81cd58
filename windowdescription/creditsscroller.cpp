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
{}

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

int CreditsScroller::topInPixels(int dpi) const
{
    return static_cast<int>(
        std::lround(top_ * static_cast<float>(dpi) / static_cast<float>(twips::perInch)));
}

} // namespace description
