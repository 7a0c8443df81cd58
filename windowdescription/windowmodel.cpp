/*
 * Turns control presses into switch actions or an exit, and keeps the credits in step with the
 * clock. The schedule starts at construction; watch and wake both bring it up to now, and a next
 * wake is given only while the credits are watched.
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
    switch (control(role).action) {
    case Action::None:
        return {};
    case Action::DisableAllSounds:
        return {pressSwitch(switching::Switch::DisableAllSounds, appFolder_)};
    case Action::EnableOnlyPlimoSound:
        return {pressSwitch(switching::Switch::EnableOnlyPlimoSound, appFolder_)};
    case Action::RestoreAll:
        return {pressSwitch(switching::Switch::RestoreAll, appFolder_)};
    case Action::Exit:
        break;
    }
    return {std::nullopt, true};
}

std::optional<WindowModel::Credits> WindowModel::watch(bool watched, Clock::time_point now, int dpi)
{
    // A repeated state leaves the schedule alone and hands out no second wake.
    if (watched == watched_)
        return std::nullopt;
    watched_ = watched;
    return wake(now, dpi);
}

WindowModel::Credits WindowModel::wake(Clock::time_point now, int dpi)
{
    // Must precede creditsTop, which would otherwise return the old position.
    schedule_.catchUp(now);
    Credits credits{creditsTop(dpi), std::nullopt};
    if (watched_)
        credits.nextWake = schedule_.untilAnotherPixel(now, dpi);
    return credits;
}

} // namespace description
