#!/usr/bin/env python3
"""The Linux program started where it can open no display, X11 nor Wayland (one that is gone,
or never was): it says so in one line of its own and ends with status 1, where Qt alone would
abort with advice to reinstall.

usage: display_test.py PROGRAM
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from xvfb import Display  # noqa: E402


def display_of_no_server():
    """A display number no X server has: far above those that servers pick for themselves,
    lowest free first, so that no test's server can come up there meanwhile."""
    number = 900
    while Path(f"/tmp/.X{number}-lock").exists() or Path(f"/tmp/.X11-unix/X{number}").exists():
        number += 1
    return f":{number}"


def own_display_without_screen_5(case):
    with Display() as display:
        return case(display.name + ".5")


def no_wayland_display():
    return None


# Each row: what the display is, DISPLAY (None: not set), the rest of the environment (besides
# an empty runtime folder of the test's own), and what the line must be. Qt tries Wayland first
# where WAYLAND_DISPLAY names a display or the session says Wayland, then X11.
ROWS = [
    ("a display no X server has", display_of_no_server, {"QT_QPA_PLATFORM": "xcb"},
     'cannot open the display "{display}"'),
    ("a display no X server has, the platform left to Qt", display_of_no_server, {},
     'cannot open the display "{display}"'),
    ("DISPLAY not set", no_wayland_display, {"QT_QPA_PLATFORM": "xcb"},
     "cannot open the display: DISPLAY is not set"),
    ("not the name of a display", lambda: "no display here", {"QT_QPA_PLATFORM": "xcb"},
     'cannot open the display "{display}": that is not the name of a display'),
    ("a Wayland display no compositor has, no session type", no_wayland_display,
     {"WAYLAND_DISPLAY": "plimo-no-compositor"},
     'cannot open the Wayland display "plimo-no-compositor"; '
     "cannot open the display: DISPLAY is not set"),
    ("a Wayland session with no compositor's socket", no_wayland_display,
     {"XDG_SESSION_TYPE": "wayland"},
     'cannot open the Wayland display "wayland-0"; cannot open the display: DISPLAY is not set'),
    ("a Wayland display no compositor has, and an X display no server has",
     display_of_no_server, {"WAYLAND_DISPLAY": "plimo-no-compositor", "XDG_SESSION_TYPE": "tty"},
     'cannot open the Wayland display "plimo-no-compositor"; cannot open the display "{display}"'),
    ("Wayland asked for, and no runtime folder", no_wayland_display,
     {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": None},
     'cannot open the Wayland display "wayland-0": XDG_RUNTIME_DIR is not set'),
]


def run(program, display, variables):
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                  "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")}
    if display is not None:
        environment["DISPLAY"] = display
    for key, value in variables.items():
        if value is None:
            environment.pop(key, None)
        else:
            environment[key] = value
    return subprocess.run([program], env=environment, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL, timeout=30)


def check(name, result, expected_line, after_qt=False):
    """The program's one line, and nothing else; after_qt: Qt's own words may come first, the
    program's line last."""
    said = result.stderr.splitlines()
    problems = []
    if result.returncode != 1:
        problems.append(f"exit status {result.returncode}, expected 1")
    if (said[-1:] if after_qt else said) != [expected_line]:
        problems.append(f"it said {said!r}, expected {'last' if after_qt else 'only'} "
                        f"{expected_line!r}")
    if problems:
        print(f"FAIL - {name}: " + "; ".join(problems))
        return False
    print(f"ok - {name}")
    return True


def main():
    program = sys.argv[1]
    results = []
    with tempfile.TemporaryDirectory(prefix="plimo-runtime-") as runtime:
        os.chmod(runtime, 0o700)
        for name, display_of, variables, line in ROWS:
            display = display_of()
            results.append(check(name, run(program, display,
                                           {"XDG_RUNTIME_DIR": runtime, **variables}),
                                 line.format(display=display)))
        # A platform that the check takes to need no display, and that Qt cannot start after
        # all: Qt says why, and the program ends as it does where no display opens, not with
        # Qt's abort.
        results.append(check("a platform Qt does not have",
                             run(program, None, {"XDG_RUNTIME_DIR": runtime,
                                                 "QT_QPA_PLATFORM": "plimo-no-such-platform"}),
                             "cannot open the display: no window system could be started",
                             after_qt=True))
    # A display that is there but lacks the screen asked for: the program must not start on
    # another one.
    name = "a screen the X server does not have"
    results.append(own_display_without_screen_5(
        lambda display: check(name, run(program, display, {"QT_QPA_PLATFORM": "xcb"}),
                              f'cannot open the display "{display}": it has no such screen')))
    print(f"{sum(results)} passed, {len(results) - sum(results)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
