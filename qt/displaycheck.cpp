#include "displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

// The value Qt takes for an option of its own, "-platform xcb", from the command line.
std::optional<std::string_view> option(std::span<char *> arguments, std::string_view name)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == name)
            return arguments[i + 1];
    return std::nullopt;
}

std::string_view environment(const char *name)
{
    const char *value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): before any thread
    return value != nullptr ? value : std::string_view();
}

// The first platform Qt tries, chosen as Qt chooses it: the command line, then
// QT_QPA_PLATFORM, then the desktop session's type, X11 where none says otherwise.
bool qtWouldUseX11(std::span<char *> arguments)
{
    std::string_view platforms =
        option(arguments, "-platform").value_or(environment("QT_QPA_PLATFORM"));
    if (platforms.empty())
        return environment("XDG_SESSION_TYPE") != "wayland";
    const std::string_view first = platforms.substr(0, platforms.find(';'));
    return first == "xcb" || first.starts_with("xcb:");
}

} // namespace

std::optional<std::string> unopenableDisplay(std::span<char *> arguments)
{
    if (!qtWouldUseX11(arguments))
        return std::nullopt;
    const std::optional<std::string_view> given = option(arguments, "-display");
    const std::string name(given.value_or(environment("DISPLAY")));
    if (name.empty())
        return "cannot open the display: DISPLAY is not set";
    // Given somewhere to put the screen's number, xcb also checks that the display has it.
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(name.c_str(), &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0)
        return std::nullopt;
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        return "cannot open the display \"" + name + "\": that is not the name of a display";
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "cannot open the display \"" + name + "\": it has no such screen";
    return "cannot open the display \"" + name + "\"";
}
