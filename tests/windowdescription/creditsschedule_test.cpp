#include "creditsschedule.h"

#include <doctest/doctest.h>

#include <cstdint>

using description::CreditsSchedule;
using description::CreditsScroller;
using namespace std::chrono_literals;

namespace {

CreditsScroller ticked(CreditsScroller scroller, std::uint64_t ticks)
{
    for (; ticks > 0; --ticks)
        scroller.tick();
    return scroller;
}

} // namespace

TEST_CASE("many ticks at once land where as many single ticks do")
{
    CreditsScroller started;
    started.start();
    const CreditsScroller midway = ticked(started, 100);
    const CreditsScroller neverStarted; // outside the cycle until it first starts again
    for (const std::uint64_t ticks : {0, 1, 155, 156, 255, 256, 257, 511, 512, 10000, 123457}) {
        for (const CreditsScroller &from : {started, midway, neverStarted}) {
            CAPTURE(ticks);
            CAPTURE(from.top());
            CreditsScroller atOnce = from;
            atOnce.advance(ticks);
            CHECK(atOnce.top() == ticked(from, ticks).top());
        }
    }
}

// Nobody watches for a while; when the window shows again, the credits stand where ticking
// all along would have brought them.
TEST_CASE("the schedule follows the clock while nobody watches")
{
    const CreditsSchedule::Clock::time_point loaded{1h};
    for (const std::uint64_t hidden : {1, 255, 256, 10000}) {
        CAPTURE(hidden);
        CreditsSchedule schedule;
        schedule.start(loaded);
        schedule.catchUp(loaded + 30ms);

        // Hidden three ticks in, shown again hidden ticks and a fraction of one later.
        const auto shown = loaded + 30ms + static_cast<std::int64_t>(hidden) * 10ms + 7ms;
        schedule.catchUp(shown);

        CreditsScroller reference;
        reference.start();
        CHECK(schedule.ticksTaken() == 3 + hidden);
        CHECK(schedule.scroller().top() == ticked(reference, 3 + hidden).top());
    }
}

TEST_CASE("a window that wakes only when the pixel changes draws what ticking draws")
{
    for (const int dpi : {96, 120, 144, 192}) {
        CAPTURE(dpi);
        const CreditsSchedule::Clock::time_point loaded{};
        CreditsSchedule schedule;
        schedule.start(loaded);
        CreditsScroller reference; // one tick at a time
        reference.start();
        int drawn = schedule.scroller().topInPixels(dpi);
        auto now = loaded;
        std::uint64_t wakes = 0;
        // Three cycles of 256 ticks, waking only when told to.
        while (schedule.ticksTaken() < std::uint64_t{768}) {
            const std::uint64_t before = schedule.ticksTaken();
            now += schedule.untilAnotherPixel(now, dpi);
            schedule.catchUp(now);
            ++wakes;
            // Every tick slept through would have drawn what the last wake drew.
            for (std::uint64_t tick = before + 1; tick < schedule.ticksTaken(); ++tick) {
                reference.tick();
                REQUIRE(reference.topInPixels(dpi) == drawn);
            }
            reference.tick();
            REQUIRE(reference.top() == schedule.scroller().top());
            REQUIRE(reference.topInPixels(dpi) != drawn);
            REQUIRE(now == loaded + static_cast<std::int64_t>(schedule.ticksTaken()) * 10ms);
            drawn = reference.topInPixels(dpi);
        }
        // At 96 dpi ten twips is two thirds of a pixel: a third of the ticks change nothing,
        // so three cycles of 256 ticks take 3 x 171 wakes.
        if (dpi == 96)
            CHECK(wakes <= std::uint64_t{515});
    }
}
