#include "creditsscroller.h"

#include <doctest/doctest.h>

#include <vector>

using description::CreditsScroller;

TEST_CASE("one cycle of the credits takes 256 ticks")
{
    CreditsScroller scroller;
    scroller.start();
    CHECK(scroller.top() == 735.0f);
    CHECK(scroller.topInPixels() == 49); // just below the 45 pixels inside the frame

    for (int tick = 1; tick <= 255; ++tick) {
        scroller.tick();
        REQUIRE(scroller.top() == 735.0f - 10.0f * static_cast<float>(tick));
    }
    // Its bottom edge meets the top of the frame: it has left, not moved on to -1825.
    CHECK(scroller.top() == -1815.0f);
    CHECK(scroller.topInPixels() == -121);

    scroller.tick();
    CHECK(scroller.top() == 735.0f);
}

TEST_CASE("the credits never rest and never stop short")
{
    struct Row
    {
        const char *name;
        float creditsHeight;
        float frameHeight;
        int ticks;
        std::vector<float> tops;
    };
    const std::initializer_list<Row> rows = {
        // With a frame of 740 twips the top meets zero on its way.
        {"zero is no resting place", 1815.0f, 740.0f, 73, {10.0f, 0.0f, -10.0f, -20.0f}},
        {"just short of leaving", 1815.0f, 735.0f, 253, {-1795.0f, -1805.0f, -1815.0f, 735.0f}},
        {"a step that overshoots still restarts",
         1812.0f,
         735.0f,
         254,
         {-1805.0f, -1815.0f, 735.0f}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CreditsScroller scroller(row.creditsHeight, row.frameHeight);
        scroller.start();
        for (int tick = 0; tick < row.ticks; ++tick)
            scroller.tick();
        for (const float expected : row.tops) {
            CHECK(scroller.top() == expected);
            scroller.tick();
        }
    }
}

TEST_CASE("the top in pixels at any dpi")
{
    CreditsScroller scroller;
    scroller.start();
    CHECK(scroller.topInPixels(96) == 49);
    CHECK(scroller.topInPixels(120) == 61); // 61.25
    CHECK(scroller.topInPixels(144) == 74); // 73.5, to the nearest
    CHECK(scroller.topInPixels(192) == 98);
    for (int tick = 0; tick < 80; ++tick)
        scroller.tick();
    CHECK(scroller.top() == -65.0f);
    CHECK(scroller.topInPixels(96) == -4);  // -4.33
    CHECK(scroller.topInPixels(144) == -7); // -6.5, away from zero
}
