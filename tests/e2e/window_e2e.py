#!/usr/bin/env python3
"""Drives the real program in a real X window: its own Xvfb, real XTEST key presses and
mouse clicks from xdotool, the folders checked after every step. The same table runs for the
Linux program and, under wine, for the Windows one.

usage: window_e2e.py PROGRAM ARTEFACT_DIR LAYOUT_TOOL [--wine PREFIX]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import wineprefix  # noqa: E402
from xvfb import Display  # noqa: E402

TWIPS_PER_PIXEL = 15


class Layout:
    """The window as its description lays it out, printed by the window_layout tool of the
    same build: the caption, the client size and each control's rectangle in twips."""

    def __init__(self, text):
        self.controls = {}
        for line in text.splitlines():
            word, _, rest = line.partition(" ")
            if word == "caption":
                self.caption = rest
            elif word == "client":
                self.client = tuple(int(value) for value in rest.split())
            elif word == "border":
                self.border = int(rest)
            elif word == "control":
                name, *rect = rest.split()
                self.controls[name] = tuple(int(value) for value in rect)

NORMAL = "sound=full sound1=plimo"
SILENT = "sound1=plimo sound2=full"
ITEM_ONLY = "sound=plimo sound2=full"


class Native:
    """The Linux program: its X window is its client area."""

    name = "linux"
    screenshot = "window.png"
    # Windows can be moved from outside, so two copies stand side by side.
    movable = True
    unix_links_are_links = True
    # /proc/self/exe names the executable's present place.
    follows_moved_folder = True
    # The program watches for another X client destroying its windows.
    destroyed_windows_are_seen = True

    def command(self, executable):
        return [str(executable)]

    def environment(self):
        return {"QT_QPA_PLATFORM": "xcb"}

    def client_origin(self, program):
        return 0, 0

    def prepare(self, display):
        pass

    def finish(self):
        pass

    def client_size(self, program):
        return program.geometry()


class Wine:
    """The Windows program under wine, which draws the window's frame itself inside the X
    window (no window manager here, and the X11 driver unmanaged), so the client area is
    found from the picture, whose pixels are known."""

    name = "windows"
    screenshot = "window-windows.png"
    # Wine keeps its own idea of where an unmanaged window is, so a copy is raised instead.
    movable = False
    # To wine a Unix symbolic link is the folder it points to, which no Windows link is.
    unix_links_are_links = False
    # Wine fixes the executable's path when it starts, whatever asks for it.
    follows_moved_folder = False
    # Wine tells a program nothing when another X client destroys its X window; on Windows no
    # other program can destroy it.
    destroyed_windows_are_seen = False

    def __init__(self, prefix):
        self.prefix = Path(prefix)
        self.origins = {}

    def prepare(self, display):
        # The tests' wine fixture links this prefix from theirs, which is much quicker than
        # making it anew; run alone, the driver makes it.
        wineprefix.prepare(self.prefix, display)

    def finish(self):
        wineprefix.finish(self.prefix)

    def command(self, executable):
        return ["wine", str(executable)]

    def environment(self, prefix=None):
        return wineprefix.environment(prefix or self.prefix)

    def client_origin(self, program):
        if program.window not in self.origins:
            origin = wait_for(lambda: self.find_picture(program), timeout=5)
            check(origin, "the picture is nowhere in the window")
            self.origins[program.window] = origin
        return self.origins[program.window]

    @staticmethod
    def find_picture(program):
        """Where the client area begins, from where the picture is drawn; nothing until it
        is."""
        width, image = program.capture()
        row = picture_top_row()
        for y in range(len(image) // (3 * width)):
            x = image[3 * width * y:3 * width * (y + 1)].find(row)
            if x >= 0 and x % 3 == 0:
                left, top, _, _ = pixels(LAYOUT.controls["Image1"])
                return x // 3 - left, y - top
        return None

    def client_size(self, program):
        # The frame is as wide below and on the right as on the left.
        left, top = self.client_origin(program)
        width, height = (int(value) for value in program.geometry().split("x"))
        return f"{width - 2 * left}x{height - top - left}"


def picture_top_row():
    """The top row of the window's picture as RGB bytes, from the 24-bit bitmap itself."""
    data = (Path(__file__).resolve().parents[2] / "resources" / "plimo.bmp").read_bytes()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little")
    height = int.from_bytes(data[22:26], "little")
    stride = (3 * width + 3) // 4 * 4
    top = offset + stride * (height - 1)  # rows are stored bottom up
    bgr = data[top:top + 3 * width]
    return bytes(value for i in range(0, len(bgr), 3) for value in bgr[i:i + 3][::-1])


def pixels(rect):
    return tuple(value // TWIPS_PER_PIXEL for value in rect)


def centre(name):
    left, top, width, height = pixels(LAYOUT.controls[name])
    return left + width // 2, top + height // 2


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(predicate, timeout=3.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(interval)


class Game:
    """A game folder whose path holds a space and non-ASCII characters, and a different
    working folder that has sound folders of its own, which must never be touched."""

    def __init__(self, arrangement):
        self.root = Path(tempfile.mkdtemp(prefix="plimo-e2e-"))
        self.folder = self.root / "Spiele ü" / "Plimo Welt 世界"
        self.folder.mkdir(parents=True)
        self.elsewhere = self.root / "working folder"
        self.elsewhere.mkdir()
        lay(self.elsewhere, NORMAL)
        lay(self.folder, arrangement)
        self.view = None  # where the folder is seen from, when the program has its own mounts

    def state(self, folder=None):
        return state(folder or self.view or self.folder)

    def relay(self, arrangement):
        """Lays the folder out anew, while the program in it runs."""
        for entry in self.folder.iterdir():
            if entry.name == PROGRAM_NAME:
                continue
            if entry.is_dir() and not entry.is_symlink():
                shutil.rmtree(entry)
            else:
                entry.unlink()
        lay(self.folder, arrangement)

    def cleanup(self):
        shutil.rmtree(self.root, ignore_errors=True)


def lay(folder, arrangement):
    for word in arrangement.split():
        name, kind = word.split("=")
        entry = folder / name
        if kind in ("full", "plimo"):
            entry.mkdir()
            (entry / "set.txt").write_text(kind)
        elif kind == "empty":
            entry.mkdir()
        elif kind == "file":
            entry.write_text("not a folder")
        elif kind == "link":
            entry.symlink_to(folder / "nowhere")
        else:
            raise ValueError(kind)


def describe(entry):
    if entry.is_symlink():
        return "link"
    if not entry.is_dir():
        return "file"
    names = sorted(child.name for child in entry.iterdir())
    if not names:
        return "empty"
    if names == ["set.txt"]:
        return (entry / "set.txt").read_text()
    return "mixed"


def state(folder):
    return " ".join(f"{entry.name}={describe(entry)}"
                    for entry in sorted(folder.iterdir(), key=lambda e: e.name)
                    if entry.name != PROGRAM_NAME)


def xdotool(display, *args):
    """Runs xdotool and gives the words it printed. A call that fails fails the case, so that
    a click or a key that never arrived cannot pass for one that changed nothing; only a search
    that finds nothing is an answer rather than a failure."""
    result = subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display},
                            capture_output=True, text=True, timeout=20)
    found_nothing = args[0] == "search" and result.returncode == 1 and not result.stdout.strip()
    if result.returncode != 0 and not found_nothing:
        raise Failure(f"xdotool {' '.join(args)} failed with status {result.returncode}: "
                      + result.stderr.strip())
    return result.stdout.split()


class Program:
    """The program started from the game's working folder elsewhere. By default a copy of it
    is put into the game folder and run from there; a command can do that itself instead."""

    def __init__(self, display, program, game, command=None, environment=None):
        self.server = display
        self.display = display.name
        if command is None:
            shutil.copy2(program, game.folder / PROGRAM_NAME)
            command = PLATFORM.command(game.folder / PROGRAM_NAME)
        environment = {**os.environ, "DISPLAY": self.display, **PLATFORM.environment(),
                       **(environment or {})}
        for attempt in range(2):
            # A file rather than a pipe: wine's server and services, started by the first
            # program of a prefix, keep its standard error open long after it ends.
            self.errors = tempfile.TemporaryFile()
            self.process = subprocess.Popen(command, cwd=game.elsewhere, env=environment,
                                            stdout=subprocess.DEVNULL, stderr=self.errors)
            # The first program of a wine server also starts wine's desktop, which takes a
            # while.
            windows = wait_for(lambda: self.windows() or self.process.poll() is not None,
                               timeout=30)
            if windows is True:
                windows = self.windows()
            if windows:
                break
            self.close()
            said = self.said()
            # Now and then wine's own loader trips over an assertion before the program runs
            # (exit status 127): that is wine, not the program, and it is said out loud.
            if attempt == 0 and isinstance(PLATFORM, Wine) and \
                    "Inconsistency detected by ld.so" in said:
                print(f"    WINE'S LOADER FAILED BEFORE THE PROGRAM RAN; STARTED IT AGAIN: {said}")
                continue
            raise Failure(f"the window did not appear (exit status {self.process.returncode}): "
                          + said)
        self.window = windows[0]
        # While the new window is on top of any other, where its client area lies is seen;
        # under wine that waits for the first frame.
        PLATFORM.client_origin(self)

    def said(self):
        """What the program wrote to its standard error so far."""
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace").strip()

    def another(self, game):
        """A second copy of the program, started from the same file, its window set beside
        the first one's where it can be, so that each takes its own clicks."""
        other = Program(self.server, None, game, PLATFORM.command(game.folder / PROGRAM_NAME))
        if PLATFORM.movable:
            xdotool(self.display, "windowmove", "--sync", other.window, "400", "0")
            time.sleep(0.3)
        return other

    def windows(self):
        return xdotool(self.display, "search", "--all", "--onlyvisible", "--pid",
                       str(self.process.pid), "--name", f"^{LAYOUT.caption}$")

    def reports(self):
        return [window for window in self.windows() if window != self.window]

    def click(self, name):
        x, y = centre(name)
        left, top = PLATFORM.client_origin(self)
        if not PLATFORM.movable:
            xdotool(self.display, "windowraise", self.window)
        xdotool(self.display, "mousemove", "--window", self.window, str(left + x), str(top + y),
                "click", "1")

    def keys(self, *names):
        xdotool(self.display, "windowfocus", "--sync", self.window)
        for name in names:
            xdotool(self.display, "key", name)
            time.sleep(0.05)

    def geometry(self):
        words = xdotool(self.display, "getwindowgeometry", self.window)
        return words[words.index("Geometry:") + 1]

    def screenshot(self, path, window=None):
        """Saves a picture of the window and gives its width and RGB bytes."""
        subprocess.run(["import", "-window", window or self.window, str(path)], check=True,
                       timeout=20, env={**os.environ, "DISPLAY": self.display})
        width = subprocess.run(["identify", "-format", "%w", str(path)], check=True,
                               capture_output=True, text=True, timeout=20).stdout
        raw = subprocess.run(["convert", str(path), "rgb:-"], check=True, capture_output=True,
                             timeout=20).stdout
        return int(width), raw

    def capture(self):
        with tempfile.TemporaryDirectory() as scratch:
            return self.screenshot(Path(scratch) / "window.png")

    def dismiss_report(self):
        reports = wait_for(self.reports)
        check(reports, "no error report appeared")
        xdotool(self.display, "windowfocus", "--sync", reports[0])
        xdotool(self.display, "key", "Return")
        check(wait_for(lambda: not self.reports()), "the error report did not close")

    def alive(self):
        # Just after a report closes, wine may take a moment to show the window again.
        def running():
            return self.process.poll() is None and self.window in self.windows()
        if wait_for(running, timeout=3):
            return True
        print(f"    not alive: exit status {self.process.poll()}, "
              f"visible windows {self.windows()}, the window {self.window}")
        return False

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)


def expect_state(game, expected, timeout=3.0):
    reached = wait_for(lambda: game.state() == expected, timeout=timeout)
    check(reached, f"folders are {game.state()!r}, expected {expected!r}")


def expect_unchanged(game, before, settle=0.5):
    time.sleep(settle)
    check(game.state() == before, f"folders changed to {game.state()!r}")


# Each case: name, arrangement, what to do with the running program.

class KeyRow:
    """Keys pressed from the first control of the chain, and the folders before and after;
    after is "exit" where the keys end the program."""

    def __init__(self, name, count, before, after, tab="Tab", press="space"):
        self.name, self.count, self.before, self.after = name, count, before, after
        self.tab, self.press = tab, press

    def run(self, program, game):
        game.relay(self.before)
        program.keys(*([self.tab] * self.count), self.press)
        if self.after == "exit":
            check(wait_for(lambda: program.process.poll() is not None, timeout=2),
                  "Space on Exit did not end the program")
            check(program.process.returncode == 0, f"exit status {program.process.returncode}")
            check(game.state() == self.before, "Exit changed the folders")
            return
        if self.after == self.before:
            expect_unchanged(game, self.before)
            check(not program.reports(), "a report appeared")
        else:
            expect_state(game, self.after)
        # Back to the first control of the chain for the next row, which starts there.
        steps = self.count % CHAIN_LENGTH
        if self.tab == "Tab":
            steps = (CHAIN_LENGTH - steps) % CHAIN_LENGTH
        program.keys(*(["Tab"] * steps))


# The buttons and the credits frame take the focus, Tab going round them.
CHAIN_LENGTH = 6

# One program walks them all; the row that ends it comes last.
KEY_ROWS = [
    KeyRow("Space right after start disables all sounds", 0, NORMAL, SILENT),
    KeyRow("Return on the first control disables all sounds", 0, NORMAL, SILENT, press="Return"),
    KeyRow("Tab, Space: enable only plimo sound", 1, SILENT, ITEM_ONLY),
    KeyRow("Tab three times, Space: restore all", 3, ITEM_ONLY, NORMAL),
    KeyRow("Tab four times, Space: the alert does nothing", 4, NORMAL, NORMAL),
    KeyRow("Tab five times rests on the credits frame", 5, NORMAL, NORMAL),
    KeyRow("Tab six times is back on disable all", 6, NORMAL, SILENT),
    KeyRow("Shift+Tab three times, Space: restore all", 3, ITEM_ONLY, NORMAL, tab="shift+Tab"),
    KeyRow("Tab twice, Space: Exit", 2, NORMAL, "exit"),
]


def click_succeeds(button, after):
    def case(program, game):
        program.click(button)
        expect_state(game, after)
        time.sleep(0.2)
        check(not program.reports(), "a report appeared on success")
    return case


def click_unchanged(button):
    def case(program, game):
        before = game.state()
        program.click(button)
        expect_unchanged(game, before)
        check(not program.reports(), "a report appeared")
    return case


def click_fails(button, recovery_button, after_recovery, picture=None):
    def case(program, game):
        before = game.state()
        program.click(button)
        reports = wait_for(program.reports)
        check(reports, "no error report appeared")
        check(game.state() == before, f"a failed click changed the folders to {game.state()!r}")
        if picture:
            time.sleep(0.3)  # let it paint, for the picture kept for people to look at
            program.screenshot(ARTEFACTS / PLATFORM.screenshot.replace("window", picture, 1),
                               reports[0])
        program.dismiss_report()
        check(program.alive(), "the window did not survive the report")
        program.click(recovery_button)
        expect_state(game, after_recovery)
    return case


def exit_by_mouse(program, game):
    started = time.monotonic()
    program.click("Btnexit")
    ended = wait_for(lambda: program.process.poll() is not None, timeout=1.0, interval=0.01)
    check(ended, "Exit did not end the program within a second")
    check(program.process.returncode == 0, f"exit status {program.process.returncode}")
    print(f"    Exit took {1000 * (time.monotonic() - started):.0f} ms")


def skipped_unless(condition, reason):
    """Marks a case to be skipped, before its program is started, where condition() is
    false."""
    def mark(case):
        case.skip_reason = lambda: None if condition() else reason
        return case
    return mark


@skipped_unless(lambda: PLATFORM.destroyed_windows_are_seen,
                "wine does not pass on that another X client destroyed a window")
def main_window_destroyed(program, game):
    xdotool(program.display, "windowclose", program.window)
    ended = wait_for(lambda: program.process.poll() is not None, timeout=3)
    check(ended, "the program kept running without its window")
    check(program.process.returncode == 0, f"exit status {program.process.returncode}")
    check(game.state() == NORMAL, f"folders changed to {game.state()!r}")


@skipped_unless(lambda: PLATFORM.destroyed_windows_are_seen,
                "wine does not pass on that another X client destroyed a window")
def report_destroyed(program, game):
    program.click("Restore")
    reports = wait_for(program.reports)
    check(reports, "no error report appeared")
    xdotool(program.display, "windowclose", reports[0])
    check(program.alive(), "the window did not survive its report")
    # Dismissed, the report no longer holds the window's clicks.
    program.click("Enablecmd")
    expect_state(game, SILENT)
    check(not program.reports(), "a report appeared")


def window_identity(program, game):
    size = PLATFORM.client_size(program)
    width, height = pixels(LAYOUT.client)
    check(size == f"{width}x{height}", f"client area {size}")
    name = xdotool(program.display, "getwindowname", program.window)
    check(" ".join(name) == LAYOUT.caption, f"caption {' '.join(name)!r}")


def credits_move_inside_the_frame_only(program, game):
    left, top, width, height = pixels(LAYOUT.controls["picHolder"])
    origin_x, origin_y = PLATFORM.client_origin(program)
    border = LAYOUT.border
    inside = (left + border, top + border, left + width - border, top + height - border)

    def changed_between(first, second, window_width):
        return [(i // 3 % window_width - origin_x, i // 3 // window_width - origin_y)
                for i in range(0, len(first), 3) if first[i:i + 3] != second[i:i + 3]]

    def outside(changed):
        return [(x, y) for x, y in changed
                if not (inside[0] <= x < inside[2] and inside[1] <= y < inside[3])]

    def settled():
        """The window has drawn everything but the moving credits."""
        window_width, first = program.capture()
        time.sleep(0.1)
        _, second = program.capture()
        return not outside(changed_between(first, second, window_width))

    check(wait_for(settled, timeout=5), "the window kept changing outside the credits frame")
    window_width, first = program.screenshot(ARTEFACTS / PLATFORM.screenshot)
    time.sleep(0.3)  # some twenty ticks of the credits
    _, second = program.screenshot(ARTEFACTS / ("later-" + PLATFORM.screenshot))
    changed = changed_between(first, second, window_width)
    check(changed, "the credits did not move")
    beyond = outside(changed)
    check(not beyond, f"{len(beyond)} pixels changed outside the frame, first {beyond[:3]}")


def two_copies_on_one_folder(program, game):
    other = program.another(game)
    try:
        program.click("Enablecmd")
        expect_state(game, SILENT)
        other.click("Disablecmd")
        expect_state(game, ITEM_ONLY)
        program.click("Restore")
        expect_state(game, NORMAL)
        # The other copy knows nothing of what this one did: its switch fails and says why.
        other.click("Restore")
        other.dismiss_report()
        check(game.state() == NORMAL, f"folders changed to {game.state()!r}")
        check(not program.reports(), "the report came up in the wrong copy")
        check(program.alive() and other.alive(), "a copy did not survive")
    finally:
        other.close()


def folder_renamed_while_open(program, game):
    moved = game.folder.with_name(game.folder.name + " moved")
    game.folder.rename(moved)
    game.folder = moved
    program.click("Enablecmd")
    if PLATFORM.follows_moved_folder:
        expect_state(game, SILENT)
        return
    # Where the program cannot know its new place it renames nothing, and says so.
    program.dismiss_report()
    check(game.state() == NORMAL, f"folders changed to {game.state()!r}")
    check(program.alive(), "the window did not survive")


def folder_removed_while_open(program, game):
    shutil.rmtree(game.folder)
    program.click("Enablecmd")
    program.dismiss_report()
    check(program.alive(), "the window did not survive")


def set_replaced_by(kind):
    def case(program, game):
        kept = game.root / "full set kept aside"
        (game.folder / "sound").rename(kept)
        if kind == "file":
            (game.folder / "sound").write_text("not a folder")
        else:
            (game.folder / "sound").symlink_to(kept)
        program.click("Enablecmd")
        if kind == "file":
            # The game must never find a file where it reads its sounds: the click is refused.
            reports = wait_for(program.reports)
            check(reports, "no report appeared for a file that is not a sound set")
            expect_state(game, "sound=file sound1=plimo")
            program.dismiss_report()
        else:
            # A link to a folder serves the game as a folder does, and is switched as one.
            expect_state(game, f"sound1=plimo sound2={kind}")
            check(not program.reports(), "a report appeared")
        check(describe(kept) == "full", "the set kept aside was touched")
        check(program.alive(), "the window did not survive")
    if kind == "link":
        return skipped_unless(lambda: PLATFORM.unix_links_are_links,
                              "wine renames the folder a Unix symbolic link points to, "
                              "not the link")(case)
    return case


CASES = [
    ("click disable all sounds", NORMAL, click_succeeds("Enablecmd", SILENT)),
    ("click enable only plimo sound", SILENT, click_succeeds("Disablecmd", ITEM_ONLY)),
    ("click restore all", ITEM_ONLY, click_succeeds("Restore", NORMAL)),
    ("click the alert: nothing changes", NORMAL, click_unchanged("Plimoalert")),
    ("disable all when silent fails", SILENT, click_fails("Enablecmd", "Disablecmd", ITEM_ONLY)),
    ("disable all when plimo only fails", ITEM_ONLY,
     click_fails("Enablecmd", "Restore", NORMAL)),
    ("plimo only when normal fails", NORMAL, click_fails("Disablecmd", "Enablecmd", SILENT)),
    ("plimo only when plimo only fails", ITEM_ONLY,
     click_fails("Disablecmd", "Restore", NORMAL)),
    ("restore when normal fails", NORMAL, click_fails("Restore", "Enablecmd", SILENT)),
    ("restore when silent fails", SILENT,
     click_fails("Restore", "Disablecmd", ITEM_ONLY, picture="report")),
    ("restore without sound2 is undone", "sound=full",
     click_fails("Restore", "Enablecmd", "sound2=full")),
    ("Exit ends the program with status 0", NORMAL, exit_by_mouse),
    ("a destroyed main window ends the program with status 0", NORMAL, main_window_destroyed),
    ("a destroyed report is taken as dismissed", NORMAL, report_destroyed),
    ("client area and caption", NORMAL, window_identity),
    ("the credits move inside their frame and nowhere else", NORMAL,
     credits_move_inside_the_frame_only),
    ("two copies on one game folder", NORMAL, two_copies_on_one_folder),
    ("game folder renamed while the window is open", NORMAL, folder_renamed_while_open),
    ("game folder removed while the window is open", NORMAL, folder_removed_while_open),
    ("a set replaced by a file while running", NORMAL, set_replaced_by("file")),
    ("a set replaced by a symbolic link while running", NORMAL, set_replaced_by("link")),
]


def run_read_only(display, program_path):
    if os.geteuid() != 0:
        return "skipped: mounting a read-only filesystem needs root"
    probe = subprocess.run(["unshare", "--mount", "true"], capture_output=True)
    if probe.returncode != 0:
        return "skipped: no private mount namespace: " + probe.stderr.decode().strip()
    game = Game("")
    script = ('mount -t tmpfs -o size=64m tmpfs "$1" && mkdir "$1/sound" "$1/sound1" && '
              'printf full > "$1/sound/set.txt" && printf plimo > "$1/sound1/set.txt" && '
              'cp "$2" "$1/$3" && mount -o remount,ro "$1" && shift 3 && exec "$@"')
    launcher = PLATFORM.command(game.folder / PROGRAM_NAME)
    command = ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh",
               str(game.folder), str(program_path), PROGRAM_NAME, *launcher]
    environment = {}
    if isinstance(PLATFORM, Wine):
        # Wine renames through its server, which must be one of the mount namespace's own:
        # a prefix of its own, linked from the real one, gets a server of its own.
        private_prefix = PLATFORM.prefix.with_name(f"{PLATFORM.prefix.name}-read-only-{os.getpid()}")
        subprocess.run(["cp", "-al", str(PLATFORM.prefix), str(private_prefix)], check=True)
        environment = PLATFORM.environment(private_prefix)
    program = None
    try:
        program = Program(display, program_path, game, command, environment)
        game.view = Path(f"/proc/{program.process.pid}/root") / game.folder.relative_to("/")
        check(game.state() == NORMAL, f"read-only folder holds {game.state()!r}")
        program.click("Enablecmd")
        reports = wait_for(program.reports, timeout=10)
        check(reports, "no error report appeared")
        time.sleep(0.3)  # let it paint, for the picture kept for people to look at
        program.screenshot(ARTEFACTS / PLATFORM.screenshot.replace("window", "read-only-report", 1),
                           reports[0])
        check(game.state() == NORMAL, "the read-only folder changed")
        program.dismiss_report()
        check(program.alive(), "the window did not survive the report")
        return "ok"
    finally:
        if program:
            program.close()
        if environment:
            wineprefix.finish(environment["WINEPREFIX"])
            shutil.rmtree(environment["WINEPREFIX"], ignore_errors=True)
        game.cleanup()


def run_key_rows(display, program_path, only):
    """Every keyboard row in one start of the program; a row that fails leaves the focus
    unknown, so the rows after it are started afresh."""
    passed = failed = 0
    rows = [row for row in KEY_ROWS if only in row.name]
    program = game = None
    try:
        for row in rows:
            if program is None:
                game = Game(row.before)
                program = Program(display, program_path, game)
            try:
                row.run(program, game)
                check(game.state(game.elsewhere) == NORMAL, "the working folder was touched")
                print(f"ok - {row.name}")
                passed += 1
            except Failure as failure:
                print(f"FAIL - {row.name}: {failure}")
                failed += 1
                program.close()
                game.cleanup()
                program = game = None
    finally:
        if program:
            program.close()
        if game:
            game.cleanup()
    return passed, failed


def run_cases(display, program_path):
    # PLIMO_E2E_ONLY=words runs only the cases whose names hold them, to chase one case.
    only = os.environ.get("PLIMO_E2E_ONLY", "")
    passed, failed = run_key_rows(display, program_path, only)
    skipped = 0
    for name, arrangement, case in CASES:
        if only not in name:
            continue
        reason = getattr(case, "skip_reason", lambda: None)()
        if reason:
            print(f"skip - {name}: {reason}")
            skipped += 1
            continue
        game = Game(arrangement)
        program = None
        try:
            program = Program(display, program_path, game)
            case(program, game)
            check(game.state(game.elsewhere) == NORMAL, "the working folder was touched")
            print(f"ok - {name}")
            passed += 1
        except Failure as failure:
            print(f"FAIL - {name}: {failure}")
            if program and program.process.poll() is not None:
                print(f"    the program ended with status {program.process.returncode}; "
                      f"its standard error: {program.said() or '(nothing)'}")
            failed += 1
        finally:
            if program:
                program.close()
            game.cleanup()

    name = "a read-only game folder gives a report and changes nothing"
    try:
        outcome = run_read_only(display, program_path)
        if outcome.startswith("skipped"):
            print(f"skip - {name}: {outcome}")
            skipped += 1
        else:
            print(f"ok - {name}")
            passed += 1
    except Failure as failure:
        print(f"FAIL - {name}: {failure}")
        failed += 1
    return passed, failed, skipped


def read_layout(tool):
    # A file rather than a pipe: wine's services, started by the first program of a server,
    # would keep a pipe open long after the tool ends.
    with tempfile.TemporaryFile() as printed:
        subprocess.run(PLATFORM.command(tool), check=True, stdout=printed,
                       stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=60,
                       env={**os.environ, **PLATFORM.environment()})
        printed.seek(0)
        return Layout(printed.read().decode())


def main():
    global ARTEFACTS, PROGRAM_NAME, PLATFORM, LAYOUT
    program_path = Path(sys.argv[1]).resolve()
    PROGRAM_NAME = program_path.name
    ARTEFACTS = Path(sys.argv[2])
    ARTEFACTS.mkdir(parents=True, exist_ok=True)
    layout_tool = Path(sys.argv[3])
    PLATFORM = Wine(sys.argv[5]) if sys.argv[4:5] == ["--wine"] else Native()
    passed = failed = skipped = 0
    with Display() as display:
        PLATFORM.prepare(display)
        try:
            LAYOUT = read_layout(layout_tool)
            passed, failed, skipped = run_cases(display, program_path)
        finally:
            PLATFORM.finish()
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
