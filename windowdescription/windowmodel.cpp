/*
 * Turns a pressed control into a switch attempt or an exit, and keeps the credits in step with the
 * clock. A change in visibility goes through the same path as a timer wake, so both catch up
 * before the position is read.
 */
#include "windowmodel.h"

#include "mainwindow.h"

namespace description {

WindowModel::WindowModel(switching::AppFolderQuery appFolder, Clock::time_point loaded)
    : appFolder_(std::move(appFolder))
{
    schedule_.start(loaded);
}

WindowModel::Pressed WindowModel::press(Role role)
{
    const Action action = control(role).action;
    if (const std::optional<switching::Switch> which = switchOf(action))
        return {pressSwitch(*which, appFolder_)};
    return {std::nullopt, action == Action::Exit};
}

std::optional<WindowModel::Credits> WindowModel::watch(bool watched, Clock::time_point now, int dpi)
{
    if (watched == watched_)
        return std::nullopt;
    // Set before wake(), which reads it to decide whether to give a next wake.
    watched_ = watched;
    return wake(now, dpi);
}

WindowModel::Credits WindowModel::wake(Clock::time_point now, int dpi)
{
    schedule_.catchUp(now);
    Credits credits{creditsTop(dpi), std::nullopt};
    if (watched_)
        credits.nextWake = schedule_.untilAnotherPixel(now, dpi);
    return credits;
}

} // namespace description
