#include "displaycheck.h"

#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The value Qt takes for an option of its own, "-platform xcb", from the command line.
std::optional<std::string_view> option(std::span<char *> arguments, std::string_view name)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == name)
            return arguments[i + 1];
    return std::nullopt;
}

const char *variable(const char *name)
{
    return std::getenv(name); // NOLINT(concurrency-mt-unsafe): before any thread
}

std::string_view environment(const char *name)
{
    const char *value = variable(name);
    return value != nullptr ? value : std::string_view();
}

// The platforms Qt tries, in its order, chosen as Qt 6 chooses them: the command line, or else
// QT_QPA_PLATFORM, or else Wayland where its display is named or the session says Wayland,
// then X11 where DISPLAY is set, and X11, Qt's own default, last.
std::vector<std::string_view> platformsQtTries(std::span<char *> arguments)
{
    std::string_view asked =
        option(arguments, "-platform").value_or(environment("QT_QPA_PLATFORM"));
    std::vector<std::string_view> platforms;
    if (asked.empty()) {
        if (!environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland")
            platforms.emplace_back("wayland");
        platforms.emplace_back("xcb");
        return platforms;
    }
    while (!asked.empty()) {
        const std::size_t end = asked.find(';');
        const std::string_view entry = asked.substr(0, end);
        // "xcb:option=value": the options follow the plugin's name.
        platforms.push_back(entry.substr(0, entry.find(':')));
        asked = end == std::string_view::npos ? std::string_view() : asked.substr(end + 1);
    }
    return platforms;
}

std::optional<std::string> unopenableX11Display(std::span<char *> arguments)
{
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

// Where the Wayland client library looks for its compositor's socket: WAYLAND_DISPLAY, or
// "wayland-0", in the runtime folder unless it is a path of its own. Only connected to, so
// that the compositor sees a client come and go and nothing else.
std::optional<std::string> unopenableWaylandDisplay()
{
    if (variable("WAYLAND_SOCKET") != nullptr)
        return std::nullopt; // a connection handed down by whoever started the program
    const char *named = variable("WAYLAND_DISPLAY");
    const std::string name = named != nullptr ? named : "wayland-0";
    const std::string quoted = "cannot open the Wayland display \"" + name + "\"";
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string_view runtime = environment("XDG_RUNTIME_DIR");
        if (!runtime.starts_with('/'))
            return quoted + ": XDG_RUNTIME_DIR is not set";
        path = std::string(runtime) + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return quoted + ": its path is too long";
    std::memcpy(static_cast<char *>(address.sun_path), path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own type
    const bool connected = socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr *>(&address),
                                                    sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    if (connected)
        return std::nullopt;
    return quoted;
}

// What the program says when Qt, against the check before it, started no platform at all.
constexpr const char *noPlatformStarted =
    "cannot open the display: no window system could be started";
// Qt's message handler is a plain function, which finds the handler it stands in front of only
// here.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler handlerBefore = nullptr;

void endOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (handlerBefore != nullptr)
            handlerBefore(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", noPlatformStarted);
    std::_Exit(1);
}

} // namespace

std::optional<std::string> unopenableDisplay(std::span<char *> arguments)
{
    std::string said;
    for (const std::string_view platform : platformsQtTries(arguments)) {
        std::optional<std::string> unopenable;
        if (platform == "xcb")
            unopenable = unopenableX11Display(arguments);
        else if (platform.starts_with("wayland"))
            unopenable = unopenableWaylandDisplay();
        // Any other platform (offscreen, vnc, eglfs...) opens without a display to look at.
        if (!unopenable)
            return std::nullopt;
        said += (said.empty() ? "" : "; ") + *unopenable;
    }
    return said;
}

PlatformStartGuard::PlatformStartGuard()
{
    handlerBefore = qInstallMessageHandler(endOnFatal);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(handlerBefore);
}
