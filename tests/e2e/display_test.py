#!/usr/bin/env python3
"""The Linux program started where it cannot open its X display (one that is gone, or never was): it says so in one line of its
own and ends with status 1, where Qt alone would abort with advice to reinstall.

usage: display_test.py PROGRAM
"""

import os
import subprocess
import sys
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


# Each row: what the display is, DISPLAY (None: not set), the Qt platform asked for (None: Qt's
# own choice), and what the line must hold after "cannot open the display".
ROWS = [
    ("a display no X server has", display_of_no_server, "xcb", ' "{display}"'),
    ("a display no X server has, the platform left to Qt", display_of_no_server, None,
     ' "{display}"'),
    ("DISPLAY not set", lambda: None, "xcb", ": DISPLAY is not set"),
    ("not the name of a display", lambda: "no display here", "xcb",
     ' "{display}": that is not the name of a display'),
]


def run(program, display, platform):
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                  "QT_QPA_PLATFORM")}
    if display is not None:
        environment["DISPLAY"] = display
    if platform is not None:
        environment["QT_QPA_PLATFORM"] = platform
    return subprocess.run([program], env=environment, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL, timeout=30)


def check(name, result, expected_line):
    said = result.stderr.splitlines()
    problems = []
    if result.returncode != 1:
        problems.append(f"exit status {result.returncode}, expected 1")
    if said != [expected_line]:
        problems.append(f"it said {said!r}, expected only {expected_line!r}")
    if problems:
        print(f"FAIL - {name}: " + "; ".join(problems))
        return False
    print(f"ok - {name}")
    return True


def main():
    program = sys.argv[1]
    results = []
    for name, display_of, platform, tail in ROWS:
        display = display_of()
        expected = "cannot open the display" + tail.format(display=display)
        results.append(check(name, run(program, display, platform), expected))
    # A display that is there but lacks the screen asked for: the program must not start on
    # another one.
    name = "a screen the X server does not have"
    results.append(own_display_without_screen_5(
        lambda display: check(name, run(program, display, "xcb"),
                              f'cannot open the display "{display}": it has no such screen')))
    print(f"{sum(results)} passed, {len(results) - sum(results)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
