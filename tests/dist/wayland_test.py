#!/usr/bin/python3
"""The Linux archive on Wayland, in a compositor that draws no window frames (Weston, headless),
with no X display, whatever the session says it is: the program starts there, its window has
Qt's frame with the caption in its title bar, read off a screenshot, a button pressed
switches the game folder, and the report of a press that is refused has a frame and its
title too. A headless Weston has no seat, so nothing can click or type there: the
button is pressed as a screen reader presses it, through its action on the accessibility bus.

usage: wayland_test.py DIST_DIR LAYOUT_TOOL ARTEFACTS_DIR

The system's own Python runs this, for Debian's pyatspi.
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from harness import (NORMAL, RUN, SILENT, Failure, Game, Native, check,  # noqa: E402
                     expect, find_picture, pixels, read_layout)
from archive import unpack  # noqa: E402
from weston import Compositor  # noqa: E402

# XDG_SESSION_TYPE as sessions leave it: not set, a compositor started from a console (as
# gaming sessions are), and X11 left over from the login although X is not there.
SESSION_TYPES = [None, "tty", "x11"]
# What Qt says where it lacks the plugin that lets it draw decorations.
NO_BUFFER_INTEGRATION = "Failed to load client buffer integration"


class SessionBus:
    """A D-Bus session bus of our own, through which the accessibility bus is found and
    started, as a desktop session has one."""

    def __enter__(self):
        read, write = os.pipe()
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
            pass_fds=[write], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.address = answer.readline().strip()
        check(self.address, "the session bus did not start")
        return self

    def __exit__(self, *exc):
        self.daemon.terminate()
        self.daemon.wait(timeout=10)


class Screen:
    """The compositor's output as the harness's picture finder reads a program's window."""

    dpi = 96

    def __init__(self, compositor, path):
        self.compositor = compositor
        self.path = path

    def capture(self):
        if self.compositor.take_screenshot(self.path) is None:
            return 1, b""
        return rgb(self.path)


def rgb(path):
    width = subprocess.run(["identify", "-format", "%w", str(path)], check=True,
                           capture_output=True, text=True, timeout=20).stdout
    raw = subprocess.run(["convert", str(path), "rgb:-"], check=True, capture_output=True,
                         timeout=20).stdout
    return int(width), raw


class Picture:
    """A screenshot's pixels, as RGB bytes by row."""

    def __init__(self, path):
        self.path = path
        self.width, self.image = rgb(path)
        self.height = len(self.image) // (3 * self.width)

    def colour(self, x, y):
        at = 3 * (self.width * y + x)
        return self.image[at:at + 3]

    def row(self, y, start=0, end=None):
        end = self.width if end is None else end
        return self.image[3 * (self.width * y + start):3 * (self.width * y + end)]

    def read(self, left, top, width, height):
        """The words in a strip of the picture, read by OCR, enlarged for the reader."""
        with tempfile.TemporaryDirectory() as scratch:
            enlarged = Path(scratch) / "strip.png"
            subprocess.run(["convert", str(self.path), "-crop",
                            f"{width}x{height}+{left}+{top}", "+repage", "-scale", "400%",
                            "-colorspace", "Gray", str(enlarged)], check=True, timeout=20)
            read = subprocess.run(["tesseract", str(enlarged), "-", "--psm", "7"], check=True,
                                  capture_output=True, text=True, timeout=60)
        return " ".join(read.stdout.split())


def read_title(picture, left, top, width, height):
    """The words of a title bar, which Qt centres between the window's icon at the left and its
    buttons at the right: both are left out, or the reader takes them for letters."""
    margin = min(round(2.5 * height), width // 4)
    return picture.read(left + margin, top, width - 2 * margin, height)


def client_rect(origin):
    left, top = origin
    width, height = (pixels((0, 0, *RUN.layout.client))[2:])
    return left, top, width, height


def main_title_bar(picture, origin):
    """The title bar above the client area, as its height and its words. The bar is the rows
    above the client area, up to the frame's edge, that have the bar's colour where the client
    area's left edge is: read without the desktop behind the frame."""
    left, top, width, _ = client_rect(origin)
    bar = picture.colour(left, top - 1)
    height = 0
    while top - height - 1 >= 0 and picture.colour(left, top - height - 1) == bar:
        height += 1
    check(height >= 10, f"above the client area only {height} rows have the colour of a bar")
    return height, read_title(picture, left, top - height, width, height)


def report_title_bar(before, after, origin, bar_height):
    """The words in the title bar of the window that came up since the picture before, found
    where the two pictures differ but in the main window's client area, where the credits
    move: its top edge the first such row, its width the run of the bar's colour a little
    below that edge, its bar as high as the main window's."""
    left, top, width, height = client_rect(origin)
    for y in range(after.height):
        spans = [(0, left), (left + width, after.width)] if top <= y < top + height else \
            [(0, after.width)]
        changed = [x for start, end in spans
                   if before.row(y, start, end) != after.row(y, start, end)
                   for x in range(start, end) if before.colour(x, y) != after.colour(x, y)]
        if changed:
            break
    else:
        return None
    below = min(y + 2, after.height - 1)
    middle = changed[len(changed) // 2]
    bar = after.colour(middle, below)
    first = last = middle
    while first > 0 and after.colour(first - 1, below) == bar:
        first -= 1
    while last + 1 < after.width and after.colour(last + 1, below) == bar:
        last += 1
    return read_title(after, first, y, last - first + 1, min(bar_height, after.height - y))


def accessible_button(pid, caption):
    """The push button named caption in the accessibility tree of the process pid, once the
    program has shown it there."""
    import pyatspi  # after the session bus is in the environment, which it reads at import

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is None or application.get_process_id() != pid:
                continue
            return pyatspi.findDescendant(
                application, lambda accessible: accessible.getRole() ==
                pyatspi.ROLE_PUSH_BUTTON and accessible.name == caption)
        return None
    return expect(find, f"no push button {caption!r} of the program on the accessibility bus",
                  what="the button on the accessibility bus")


def press(button):
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    check(names, f"the button {button.name!r} has no action")
    check(action.doAction(0), f"the button's action {names[0]!r} was refused")


def run_on_wayland(compositor, bus, folder, program, session_type, picture):
    game = Game(NORMAL)
    process = None
    errors = tempfile.TemporaryFile()
    try:
        libraries = next(path for path in folder.iterdir() if path.is_dir())
        shutil.copytree(libraries, game.folder / libraries.name)
        shutil.copy2(program, game.folder / program.name)
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
                                      "WAYLAND_SOCKET")}
        environment.update(compositor.environment())
        environment.update({"DBUS_SESSION_BUS_ADDRESS": bus.address,
                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        if session_type:
            environment["XDG_SESSION_TYPE"] = session_type
        process = subprocess.Popen([game.folder / program.name], cwd=game.elsewhere,
                                   env=environment, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=errors)

        def said():
            errors.seek(0)
            return errors.read().decode(errors="replace").strip() or "nothing"

        def shown():
            check(process.poll() is None,
                  f"the program ended with status {process.returncode}; it said: {said()}")
            return find_picture(Screen(compositor, picture))
        origin = expect(shown, "the window's picture never appeared on the compositor's output",
                        what="the window drawn")
        bar_height, title = main_title_bar(Picture(picture), origin)
        check(RUN.layout.caption in title,
              f"the title bar above the window reads {title!r}, not {RUN.layout.caption!r}; "
              f"the program said: {said()}")
        check(NO_BUFFER_INTEGRATION not in said(), f"the program said: {said()}")

        button = accessible_button(process.pid, "Disable all sounds")
        press(button)
        expected = [f"{libraries.name}=mixed", *SILENT.split()]
        expect(lambda: game.state().split() == expected,
               f"the press left the folder {game.state()!r}; the program said: {said()}",
               what="the folders changed")

        # Pressed again, it is refused, and its report comes up in a frame of its own.
        before = Picture(compositor.take_screenshot(picture))
        press(button)
        shot = picture.with_name(picture.stem + "-report.png")

        def report_title():
            check(process.poll() is None,
                  f"the program ended with status {process.returncode}; it said: {said()}")
            read = report_title_bar(before, Picture(compositor.take_screenshot(shot)), origin,
                                    bar_height)
            return read if read and RUN.layout.caption in read else None
        report = expect(report_title, "no report came up with the caption in its title bar",
                        what="the report drawn")
        return origin, title, report
    finally:
        if process and process.poll() is None:
            process.kill()
            process.wait(timeout=10)
        game.cleanup()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    dist, layout_tool, artefacts = (Path(value) for value in sys.argv[1:])
    archives = sorted(dist.glob("*-linux-x86_64.tar.xz")) if dist.is_dir() else []
    if len(archives) != 1:
        print(f"{dist} holds no Linux archive: run make dist first")
        return 1
    artefacts.mkdir(parents=True, exist_ok=True)
    RUN.platform = Native()
    RUN.layout = read_layout(layout_tool.resolve())
    failed = 0
    with tempfile.TemporaryDirectory(prefix="plimo-wayland-") as scratch, \
            Compositor() as compositor, SessionBus() as bus:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        folder = unpack(archives[0], Path(scratch))
        program = next(path for path in folder.iterdir()
                       if path.is_file() and path.stat().st_mode & 0o111)
        RUN.program_name = program.name
        for session_type in SESSION_TYPES:
            name = f"XDG_SESSION_TYPE {session_type or 'not set'}"
            picture = artefacts / f"window-wayland-{session_type or 'no-session-type'}.png"
            try:
                origin, title, report = run_on_wayland(compositor, bus, folder, program,
                                                       session_type, picture)
                print(f"ok - {name}: the window at {origin} under a title bar reading "
                      f"{title!r}; a press through its action switched the folder, and the "
                      f"report of a second one came up under {report!r} ({picture})")
            except Failure as failure:
                print(f"FAIL - {name}: {failure}")
                failed += 1
    print(f"{len(SESSION_TYPES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
