/*
 * Drives WindowModel without a window. Button presses act on a game folder laid out for the test,
 * whose state is compared after each press; the credits are moved along with made-up times, and
 * their position is compared with a separate schedule taken to the same moments.
 */
#include "gamefolder.h"
#include "mainwindow.h"
#include "windowmodel.h"

#include <doctest/doctest.h>

using description::Role;
using description::WindowModel;
using namespace std::chrono_literals;

TEST_CASE("pressing each control does what the table says, in the folder asked for")
{
    // doctest runs the case again from the top for each subcase, so both start with a freshly laid
    // folder.
    GameFolder game;
    game.lay(GameFolder::normal);
    const WindowModel::Clock::time_point loaded{};
    WindowModel model(game.query(), loaded);

    SUBCASE("the switches")
    {
        CHECK_FALSE(model.press(Role::DisableAllButton).report);
        CHECK(game.state() == GameFolder::silent);
        CHECK_FALSE(model.press(Role::EnableOnlyPlimoButton).report);
        CHECK(game.state() == GameFolder::plimoOnly);
        // The second press in a row finds the switch already made: it yields a report naming the
        // folder and leaves the files as they were.
        const WindowModel::Pressed twice = model.press(Role::EnableOnlyPlimoButton);
        REQUIRE(twice.report);
        CHECK(twice.report->gameFolder == game.path());
        CHECK_FALSE(twice.exit);
        CHECK(game.state() == GameFolder::plimoOnly);
        CHECK_FALSE(model.press(Role::RestoreAllButton).report);
        CHECK(game.state() == GameFolder::normal);
    }
    SUBCASE("the alert, the labels and the frame do nothing; Exit ends the program")
    {
        for (const Role role : {Role::AlertButton, Role::Instructions, Role::CreditsFrame}) {
            CAPTURE(static_cast<int>(role));
            const WindowModel::Pressed pressed = model.press(role);
            CHECK_FALSE(pressed.report);
            CHECK_FALSE(pressed.exit);
        }
        CHECK(game.state() == GameFolder::normal);
        CHECK(model.press(Role::ExitButton).exit);
        CHECK(game.state() == GameFolder::normal);
    }
}

TEST_CASE("the credits wake only while watched, and keep to the clock meanwhile")
{
    const WindowModel::Clock::time_point loaded{};
    // The credits need no game folder, so the query returns an empty path.
    WindowModel model([](std::error_code &) { return std::filesystem::path(); }, loaded);
    description::CreditsSchedule reference;
    reference.start(loaded);
    const int start = model.creditsTop(96);

    const WindowModel::Credits unseen = model.wake(loaded + 1s, 96);
    // No next wake means no timer is wanted while nobody is watching.
    CHECK_FALSE(unseen.nextWake);

    const auto seen = model.watch(true, loaded + 2s, 96);
    // watch() returns a value only when the watching state changes, so the repeated true below
    // returns nothing.
    REQUIRE(seen);
    reference.catchUp(loaded + 2s);
    CHECK(seen->top == reference.scroller().topInPixels(96));
    // The credits move upwards, so a later moment has a smaller top.
    CHECK(seen->top < start);
    REQUIRE(seen->nextWake);
    CHECK(*seen->nextWake == reference.untilAnotherPixel(loaded + 2s, 96));
    CHECK_FALSE(model.watch(true, loaded + 3s, 96));

    const auto hidden = model.watch(false, loaded + 4s, 96);
    REQUIRE(hidden);
    CHECK_FALSE(hidden->nextWake);
    // At twice the dpi the same moment stands twice as many pixels up, give or take one.
    const WindowModel::Credits doubled = model.wake(loaded + 4s, 192);
    // The reference goes from 2 s straight to 4 s, as it can catch up over any gap.
    reference.catchUp(loaded + 4s);
    CHECK(doubled.top == reference.scroller().topInPixels(192));
    CHECK_FALSE(doubled.nextWake);
}
