#!/usr/bin/env python3
"""The window as a screen reader reads it, through AT-SPI: a session bus of the test's own, the
accessibility bus started on it by at-spi2-core's launcher, as a desktop session starts it,
and pyatspi reading the tree the program gives. The program is called by its name, its window
is a frame with the caption, its controls come in keyboard order with their names and roles,
and a button pressed through its action switches the folders; a report is a dialog with its
title, texts and buttons, and its OK pressed so closes it. The trees are left in
ARTEFACT_DIR/accessibility-tree.txt and accessibility-tree-report.txt for people to read.

usage: accessibility_test.py PROGRAM ARTEFACT_DIR LAYOUT_TOOL
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

from harness import (NORMAL, RUN, SILENT, Failure, Game, Native, Program, check, expect,
                     expect_state, read_layout, xdotool)

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from xvfb import Display  # noqa: E402

# What a screen reader is told each kind of control is, by the layout's roles.
ROLES = {"CreditLine": "label", "Instructions": "label", "Picture": "image",
         "CreditsFrame": "frame"}
BUTTON_ROLE = "push button"
# The accessibility bus's launcher, as a desktop session starts it.
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class SessionBus:
    """A D-Bus session bus of the test's own, its socket in a folder of its own, and the
    accessibility bus on it."""

    def __init__(self, display):
        self.display = display

    def __enter__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="plimo-bus-",
                                            dir=os.environ.get("XDG_RUNTIME_DIR")))
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:path={self.folder / 'session'}"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            self.daemon.kill()
            raise Failure("the session bus did not start")
        self.environment = {"DBUS_SESSION_BUS_ADDRESS": self.address,
                            "DISPLAY": self.display.name}
        # Its standard streams go nowhere: the buses it starts keep them open.
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately", "--a11y=1"],
                                         env={**os.environ, **self.environment},
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        expect(self.accessibility_bus, "the accessibility bus did not start",
               what="the accessibility bus up")
        return self

    def accessibility_bus(self):
        """The accessibility bus's address, once the launcher answers for it."""
        answer = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
             "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
            env={**os.environ, **self.environment}, capture_output=True, text=True, timeout=20)
        return answer.returncode == 0 and "unix:" in answer.stdout

    def __exit__(self, *exc):
        # The launcher ends the accessibility bus and its registry with it.
        for process in (self.launcher, self.daemon):
            process.terminate()
            process.wait(timeout=10)
        for entry in self.folder.iterdir():
            entry.unlink()
        self.folder.rmdir()


def tree(accessible, depth=0):
    """The tree below accessible as lines: role, name, and a description where there is one."""
    description = accessible.description
    lines = ["  " * depth + f"{accessible.getRoleName()}: {accessible.name!r}"
             + (f" ({description!r})" if description else "")]
    for child in accessible:
        lines += tree(child, depth + 1)
    return lines


def descendants(accessible, role):
    """Everything below accessible that has the role, in the tree's order."""
    found = []
    for child in accessible:
        if child.getRoleName() == role:
            found.append(child)
        found += descendants(child, role)
    return found


def press(accessible):
    """Presses a button as a screen reader does, through its action."""
    action = accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    check("Press" in names, f"the actions of {accessible.name!r} are {names}")
    action.doAction(names.index("Press"))


def application_of(pyatspi, process):
    """The application the program registered, found by its process."""
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.get_process_id() == process.pid:
            return application
    return None


def expected_children():
    """The window's controls as a screen reader should be told of them, in keyboard order."""
    layout = RUN.layout
    return [(BUTTON_ROLE if name in layout.buttons else ROLES[layout.roles[name]],
             layout.accessible_names[name]) for name in layout.reading_order]


def main():
    program_path = Path(sys.argv[1]).resolve()
    RUN.program_name = program_path.name
    RUN.artefacts = Path(sys.argv[2])
    RUN.artefacts.mkdir(parents=True, exist_ok=True)
    RUN.platform = Native()
    RUN.row = "the accessibility tree"
    with Display() as display, SessionBus(display) as bus:
        # pyatspi finds the accessibility bus through the session bus it is given here.
        os.environ.update(bus.environment)
        import pyatspi
        RUN.layout = read_layout(Path(sys.argv[3]))
        game = Game(NORMAL)
        program = None
        try:
            program = Program(display, program_path, game,
                              environment={**bus.environment,
                                           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
            application = expect(lambda: application_of(pyatspi, program.process),
                                 "the program never registered with the accessibility bus",
                                 what="the program registered")
            # The window's controls are all there once the last of them is.
            expect(lambda: application.childCount == 1 and
                   application[0].childCount == len(RUN.layout.reading_order),
                   "the window never had all its controls in the tree",
                   what="the window's controls there")
            lines = tree(application)
            (RUN.artefacts / "accessibility-tree.txt").write_text("\n".join(lines) + "\n")
            print("\n".join("    " + line for line in lines))

            check(application.name == RUN.layout.application,
                  f"the program is called {application.name!r}")
            window = application[0]
            check((window.getRoleName(), window.name) == ("frame", RUN.layout.caption),
                  f"the window is a {window.getRoleName()} called {window.name!r}")
            children = [(child.getRoleName(), child.name) for child in window]
            expected = expected_children()
            check(children == expected,
                  "the window's controls are read as\n      "
                  + "\n      ".join(map(repr, children)) + "\n    and not as\n      "
                  + "\n      ".join(map(repr, expected)))

            # The first of the switches, pressed as a screen reader presses it.
            press(next(child for child in window if child.name == "Disable all sounds"))
            expect_state(game, SILENT)
            check(not program.reports(), "a report appeared")

            # A switch that cannot be made: its report is a dialog of the program, named by its
            # title, with its texts and buttons, and its OK pressed as a screen reader presses
            # it closes it.
            press(next(child for child in window if child.name == "Disable all sounds"))
            report = expect(lambda: application.childCount == 2 and application[1],
                            "the report never came into the tree", what="the report there")
            title = " ".join(xdotool(display.name, "getwindowname", program.expect_report()))
            lines = tree(report)
            (RUN.artefacts / "accessibility-tree-report.txt").write_text("\n".join(lines) + "\n")
            print("\n".join("    " + line for line in lines))
            check((report.getRoleName(), report.name) == ("dialog", title),
                  f"the report is a {report.getRoleName()} called {report.name!r}")
            buttons = descendants(report, "push button")
            check([button.name for button in buttons] == ["OK", "Open game folder"],
                  f"the report's buttons are {[button.name for button in buttons]}")
            check(len(descendants(report, "label")) >= 2, "the report has no texts to read")
            press(buttons[0])
            expect(lambda: application.childCount == 1, "OK did not close the report",
                   what="the report closed")
            check(game.state() == SILENT, f"the folders changed to {game.state()!r}")
            print("ok - the accessibility tree")
            return 0
        except Failure as failure:
            print(f"FAIL - the accessibility tree: {failure}")
            if program and program.process.poll() is not None:
                print(f"    the program ended with status {program.process.returncode}; "
                      f"its standard error: {program.said() or '(nothing)'}")
            return 1
        finally:
            if program:
                program.close()
            game.cleanup()


if __name__ == "__main__":
    sys.exit(main())
