// Starts a program on the X display that DISPLAY names and prints the milliseconds from its
// start until a window of its own has its first pixels on the screen: mapped, and drawn into,
// as the X server's damage extension reports. Then it ends the program.
// usage: firstframe PROGRAM [ARGUMENT...]

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <span>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ; // NOLINT(*-avoid-non-const-global-variables): the C library's

namespace {

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int fail(const char *why)
{
    std::fprintf(stderr, "firstframe: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return fail("usage: firstframe PROGRAM [ARGUMENT...]");
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0)
        return fail("cannot open the display");
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0)
        return fail("the X server has no damage extension");
    const std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
        xcb_damage_query_version_reply(
            x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr),
        &std::free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Watching the root before the program starts: none of its windows goes unseen.
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> refused(
        xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events)),
        &std::free);
    if (refused)
        return fail("cannot watch the screen's windows");

    const double started = nowMs();
    pid_t program = 0;
    const std::span<char *> command = std::span(argv, argc).subspan(1);
    if (posix_spawnp(&program, command.front(), nullptr, nullptr, command.data(), environ) != 0)
        return fail("cannot start the program");
    std::set<xcb_window_t> mapped;
    double shown = -1;
    while (shown < 0) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_wait_for_event(x), &std::free);
        if (!event)
            break;
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Every new top-level window is watched for drawing from the moment it exists.
            const auto *created =
                static_cast<xcb_create_notify_event_t *>(static_cast<void *>(event.get()));
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            mapped.insert(
                static_cast<xcb_map_notify_event_t *>(static_cast<void *>(event.get()))->window);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto *drawn =
                static_cast<xcb_damage_notify_event_t *>(static_cast<void *>(event.get()));
            if (mapped.contains(drawn->drawable))
                shown = nowMs() - started;
        }
    }
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    xcb_disconnect(x);
    if (shown < 0)
        return fail("the program showed no window");
    std::printf("%.3f\n", shown);
    return 0;
}
