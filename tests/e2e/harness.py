"""The harness of the end-to-end tests: a game folder, the program under test in a real X
window, and xdotool to drive it, for the Linux program and, under wine, the Windows one. What
a run shares (the platform, the program's name, the window's layout, where pictures go) is in
RUN, which the driver fills in before the first case."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import wineprefix  # noqa: E402

# row: the case running now, under whose name the waits are kept; waits: the longest each wait
# of each row took, in seconds, by (row, what it waited for).
RUN = SimpleNamespace(platform=None, program_name=None, layout=None, artefacts=None, row=None,
                      waits={})

TWIPS_PER_PIXEL = 15

# How long a wait may last before what it waits for counts as not having happened. A machine
# busy with other builds and wine programs may take many seconds to bring up a window or a
# report; a wait ends as soon as what it waits for is seen, so that this costs time only when
# something is wrong.
DEADLINE = 60.0


class Layout:
    """The window as its description lays it out, printed by the window_layout tool of the
    same build: the program's name, the caption, the client size and each control's rectangle
    in twips, its role, a button's caption and its name to a screen reader, and the order a
    screen reader reads the window's controls in. The cases name a control by its caption
    ("Disable all sounds") or its role ("Picture"); a control's own name is taken too."""

    def __init__(self, text):
        self.controls = {}
        self.names = {}  # a caption or a role: the name of the control
        self.roles = {}  # a control's name: its role
        self.buttons = set()  # the names of the push buttons
        self.accessible_names = {}  # a control's name: the name a screen reader gives it
        self.reading_order = []  # the window's controls, in the order a screen reader reads them
        for line in text.splitlines():
            word, _, rest = line.partition(" ")
            if word == "application":
                self.application = rest
            elif word == "caption":
                self.caption = rest
            elif word == "client":
                self.client = tuple(int(value) for value in rest.split())
            elif word == "border":
                self.border = int(rest)
            elif word == "control":
                name, *rect = rest.split()
                self.controls[name] = tuple(int(value) for value in rect)
            elif word in ("role", "button"):
                name, _, known_as = rest.partition(" ")
                self.names[known_as] = name
                if word == "role":
                    self.roles[name] = known_as
                else:
                    self.buttons.add(name)
            elif word == "accessible":
                name, _, said = rest.partition(" ")
                self.accessible_names[name] = said
            elif word == "reads":
                self.reading_order.append(rest)

    def rect(self, control):
        """The rectangle of a control named by its caption, its role or its name."""
        name = self.names.get(control, control)
        if name not in self.controls:
            raise Failure(f"the window has no control {control!r}")
        return self.controls[name]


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
    # With no window manager Qt gives its main window no focus of its own accord (a report it
    # does); X hands the window its clicks from the moment it is mapped, in order.
    focuses_main_window = False

    def command(self, executable):
        return [str(executable)]

    def environment(self):
        return {"QT_QPA_PLATFORM": "xcb"}

    def client_origin(self, program):
        # The X window is the client area; it is taken to be drawn once the picture is there.
        if not program.drawn:
            origin = expect(lambda: find_picture(program), "the window's picture was never drawn",
                            what="the window drawn")
            check(origin == (0, 0), f"the picture is at {origin}, not where the layout puts it")
            program.drawn = True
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
    # Wine gives the X focus to a window of its own, unmanaged, once the program has activated
    # it and put the focus on one of its controls: the window then takes input.
    focuses_main_window = True

    def __init__(self, prefix):
        self.prefix = Path(prefix)

    def prepare(self, display):
        # The tests' wine fixture links this prefix from theirs, which is much quicker than
        # making it anew; run alone, the driver makes it.
        wineprefix.prepare(self.prefix, display)
        bring_up_desktop(self.environment(), display)

    def finish(self):
        wineprefix.finish(self.prefix)

    def command(self, executable):
        return ["wine", str(executable)]

    def environment(self, prefix=None):
        # Quiet but for wine's own words to the user on why a program could not start or make
        # a window, which a failure then shows.
        return {**wineprefix.environment(prefix or self.prefix), "WINEDEBUG": "-all,err+winediag"}

    def client_origin(self, program):
        # Kept by each program rather than by its window's number, which X gives again to a
        # later window once this one is gone.
        if program.origin is None:
            program.origin = expect(lambda: find_picture(program),
                                    "the picture is nowhere in the window", what="the window drawn")
            program.drawn = True
        return program.origin

    def client_size(self, program):
        # The frame is as wide below and on the right as on the left.
        left, top = self.client_origin(program)
        width, height = (int(value) for value in program.geometry().split("x"))
        return f"{width - 2 * left}x{height - top - left}"


def find_picture(program):
    """Where the client area begins, from where the picture is drawn, its pixels repeated at a
    whole multiple of 96 dpi; nothing until it is."""
    width, image = program.capture()
    scale = program.dpi // 96
    top = picture_top_row()
    row = b"".join(top[i:i + 3] * scale for i in range(0, len(top), 3))
    for y in range(len(image) // (3 * width)):
        x = image[3 * width * y:3 * width * (y + 1)].find(row)
        if x >= 0 and x % 3 == 0:
            left, top, _, _ = pixels(RUN.layout.rect("Picture"), program.dpi)
            return x // 3 - left, y - top
    return None


def linked_prefix(source, target):
    """Makes target a copy of the prefix source, its files hard links to source's, its registry
    files copies of their own. wineserver writes a registry file that has more than one link in
    place, truncating it first: shared, the case's changes would reach the prefix it was linked
    from, and a server reading it meanwhile would get it cut short. Source's own server may be
    running: it writes each registry file to a temporary file beside it and renames that over
    it, so a registry file read is always whole, and a temporary one seen in the folder may be
    gone by the time it is linked; those are none of the copy's."""
    source, target = Path(source), Path(target)
    for folder, folders, files in os.walk(source):
        here = target / Path(folder).relative_to(source)
        here.mkdir(exist_ok=here == target)
        for name in folders + files:
            path = Path(folder) / name
            if path.is_symlink():
                (here / name).symlink_to(os.readlink(path))
                if name in folders:
                    folders.remove(name)
            elif name in files and not (name.startswith("reg") and name.endswith(".tmp")):
                try:
                    if name.endswith(".reg"):
                        shutil.copyfile(path, here / name)
                    else:
                        os.link(path, here / name)
                except FileNotFoundError:
                    pass


def bring_up_desktop(environment, display):
    """Starts the desktop of a wine server that has none yet, and waits until it has loaded the
    display driver. On Windows the desktop is there before any program starts; wine starts it
    for the first program that makes a window and waits ten seconds for it, after which, on a
    busy machine, the program has no window system and ends with status 1 (wine's words: "The
    explorer process failed to start"). The driver it loaded is in a volatile registry key,
    which only a desktop of this server can have written."""
    environment = {**os.environ, **environment, "DISPLAY": display.name}
    # Its standard streams go nowhere: the first program of a server passes them on to wine's
    # services, which keep them open.
    subprocess.Popen(["wine", "explorer", "/desktop"], env=environment, **wineprefix.QUIET)

    def driver_loaded():
        with tempfile.TemporaryFile() as printed:
            subprocess.run(["wine", "reg", "query", VIDEO_KEY, "/s"], env=environment,
                           stdout=printed, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                           timeout=DEADLINE)
            printed.seek(0)
            return b"GraphicsDriver" in printed.read()
    expect(driver_loaded, "wine's desktop did not load its display driver",
           what="wine's desktop up", interval=0.2)


VIDEO_KEY = r"HKLM\System\CurrentControlSet\Control\Video"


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


def pixels(rect, dpi=96):
    return tuple(value * dpi // (96 * TWIPS_PER_PIXEL) for value in rect)


def centre(control, dpi=96):
    left, top, width, height = pixels(RUN.layout.rect(control), dpi)
    return left + width // 2, top + height // 2


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(predicate, timeout=DEADLINE, interval=0.05, what=None):
    """predicate()'s first true answer, or its last one once the timeout has passed. How long
    it took is kept with the row that waited, under what was waited for."""
    started = time.monotonic()
    deadline = started + timeout
    while True:
        result = predicate()
        if result or time.monotonic() > deadline:
            break
        time.sleep(interval)
    key = (RUN.row or "(before the cases)", what or getattr(predicate, "__name__", "a wait"))
    RUN.waits[key] = max(RUN.waits.get(key, 0.0), time.monotonic() - started)
    return result


def expect(predicate, failure, timeout=DEADLINE, interval=0.05, what=None):
    """Waits for predicate() to hold, seen, and fails with failure, which says what did not
    happen, when it has not by the deadline. Gives predicate()'s answer."""
    result = wait_for(predicate, timeout, interval, what or failure)
    check(result, f"{failure} (waited {timeout:.0f} s)")
    return result


def write_waits():
    """The longest wait of each row, for the figures of a run: into the test results folder
    that make test names in PLIMO_TEST_RESULTS, or else beside the pictures."""
    results = os.environ.get("PLIMO_TEST_RESULTS")
    folder = Path(results) / "waits" if results else RUN.artefacts
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"{Path(sys.argv[0]).stem}-{RUN.platform.name}.tsv"
    with path.open("w") as table:
        for (row, what), seconds in sorted(RUN.waits.items()):
            table.write(f"{row}\t{what}\t{seconds:.2f}\n")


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
            if entry.name == RUN.program_name:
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
                    if entry.name != RUN.program_name)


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

    def __init__(self, display, program, game, command=None, environment=None, dpi=96):
        self.dpi = dpi
        self.server = display
        self.display = display.name
        self.drawn = False
        self.origin = None  # where the client area is in the window, once it is drawn
        if command is None:
            shutil.copy2(program, game.folder / RUN.program_name)
            command = RUN.platform.command(game.folder / RUN.program_name)
        environment = {**os.environ, "DISPLAY": self.display, **RUN.platform.environment(),
                       **(environment or {})}
        for attempt in range(2):
            # A file rather than a pipe: wine's server and services, started by the first
            # program of a prefix, keep its standard error open long after it ends.
            self.errors = tempfile.TemporaryFile()
            self.process = subprocess.Popen(command, cwd=game.elsewhere, env=environment,
                                            stdout=subprocess.DEVNULL, stderr=self.errors)
            windows = wait_for(lambda: self.windows() or self.process.poll() is not None,
                               what="the window mapped")
            if windows is True:
                windows = self.windows()
            if windows:
                break
            self.close()
            said = self.said()
            # Now and then wine's own loader trips over an assertion before the program runs
            # (exit status 127): that is wine, not the program, and it is said out loud.
            if attempt == 0 and isinstance(RUN.platform, Wine) and \
                    "Inconsistency detected by ld.so" in said:
                print(f"    WINE'S LOADER FAILED BEFORE THE PROGRAM RAN; STARTED IT AGAIN: {said}")
                continue
            if self.process.returncode is None:
                raise Failure(f"the window was not mapped within {DEADLINE:.0f} s: "
                              + (said or "the program said nothing"))
            raise Failure(f"the program ended with status {self.process.returncode} before its "
                          f"window was mapped: {said or 'it said nothing'}")
        self.window = windows[0]
        # Clicked before it takes input, a window may lose the click. It is drawn, seen in its
        # picture while the new window is on top of any other, which also tells where its
        # client area lies; where the program gives its window the focus, that is seen too.
        RUN.platform.client_origin(self)
        if RUN.platform.focuses_main_window:
            self.expect_focus(self.window, "the window never took the focus")

    def said(self):
        """What the program wrote to its standard error so far."""
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace").strip()

    def another(self, game):
        """A second copy of the program, started from the same file, its window set beside
        the first one's where it can be, so that each takes its own clicks."""
        other = Program(self.server, None, game, RUN.platform.command(game.folder / RUN.program_name))
        if RUN.platform.movable:
            # --sync waits until the X server says the window is there.
            xdotool(self.display, "windowmove", "--sync", other.window, "400", "0")
        return other

    def focus(self):
        """The window that has the X focus, if a window of a client has it."""
        result = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                                env={**os.environ, "DISPLAY": self.display}, timeout=20)
        return result.stdout.strip() if result.returncode == 0 else None

    def expect_focus(self, window, failure):
        if wait_for(lambda: self.focus() == window, what="the focus taken"):
            return
        focus = self.focus()
        known = {self.window: "this program's main window"}
        known.update({report: "a report of this program" for report in self.reports()})
        raise Failure(f"{failure} (waited {DEADLINE:.0f} s); the focus is on "
                      + (f"{focus}, {known.get(focus, 'a window of another client')}" if focus
                         else "no client's window"))

    def windows(self):
        """The window and its reports, whose titles begin with the caption."""
        return xdotool(self.display, "search", "--all", "--onlyvisible", "--pid",
                       str(self.process.pid), "--name", f"^{RUN.layout.caption}")

    def reports(self):
        return [window for window in self.windows() if window != self.window]

    def click(self, name):
        x, y = centre(name, self.dpi)
        left, top = RUN.platform.client_origin(self)
        if not RUN.platform.movable:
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

    def expect_report(self, failure="no error report appeared"):
        """The report's window, once it is mapped and has the focus, so that a key goes to it.
        Both programs focus a report they show; but once, on a loaded machine, wine left the
        focus elsewhere after mapping the report of the second of two copies. So the report is
        given the focus, as a window manager gives it a new dialog, and must keep it."""
        reports = expect(self.reports, failure, what="the report mapped")
        xdotool(self.display, "windowfocus", "--sync", reports[0])
        self.expect_focus(reports[0], "the report lost the focus it was given")
        return reports[0]

    def dismiss_report(self):
        report = self.expect_report()
        xdotool(self.display, "key", "Return")
        expect(lambda: report not in self.reports(), "Return did not close the error report",
               what="the report closed")

    def alive(self):
        # Just after a report closes, wine may take a moment to show the window again.
        def running():
            return self.process.poll() is None and self.window in self.windows()
        if wait_for(running, what="the window shown again"):
            return True
        print(f"    not alive: exit status {self.process.poll()}, "
              f"visible windows {self.windows()}, the window {self.window}")
        return False

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)


def window_icons(display, window):
    """The window's icon as the window manager reads it, _NET_WM_ICON: for each image its
    size, and its pixels as RGBA bytes."""
    # xprop reads no more than a quarter of a megabyte of a property unless told.
    said = subprocess.run(["xprop", "-id", window, "-len", str(1 << 24), "-f", "_NET_WM_ICON",
                           "32c", "=$0+", "_NET_WM_ICON"], env={**os.environ, "DISPLAY": display},
                          capture_output=True, text=True, timeout=20).stdout
    _, _, values = said.partition("=")
    numbers = [int(word) for word in values.replace(",", " ").split()]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[:2]
        argb = numbers[2:2 + width * height]
        del numbers[:2 + width * height]
        icons[(width, height)] = bytes(value for pixel in argb for value in (
            pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255, pixel >> 24 & 255))
    return icons


def expect_state(game, expected, timeout=DEADLINE):
    reached = wait_for(lambda: game.state() == expected, timeout=timeout,
                       what="the folders changed")
    check(reached, f"the folders are still {game.state()!r} after {timeout:.0f} s, "
                   f"expected {expected!r}")


def expect_no_report(program, follow_up, folders, after):
    """That what was done before left no report and made no change but its own. Where nothing
    is to happen there is nothing to see, and no pause is long enough on a busy machine; so
    follow_up() makes a change of its own, which the program takes only once it is done with
    everything before it, and which a report it showed would hold back. Once folders() shows
    that change, a report would be seen, and a change made before would show in where it led."""
    follow_up()
    wait_for(lambda: folders() == after or program.reports(), what="the next step taken")
    check(not program.reports(), "a report appeared")
    check(folders() == after, f"the folders are {folders()!r} after the step that followed, "
                              f"expected {after!r}")


def read_layout(tool):
    # Files rather than pipes: wine's services, started by the first program of a server,
    # would keep a pipe open long after the tool ends.
    with tempfile.TemporaryFile() as printed, tempfile.TemporaryFile() as said:
        result = subprocess.run(RUN.platform.command(tool), stdout=printed, stderr=said,
                                stdin=subprocess.DEVNULL, timeout=DEADLINE,
                                env={**os.environ, **RUN.platform.environment()})
        said.seek(0)
        printed.seek(0)
        if result.returncode != 0:
            raise Failure(f"{Path(tool).name} ended with status {result.returncode}: "
                          + (said.read().decode(errors="replace").strip() or "it said nothing"))
        return Layout(printed.read().decode())
