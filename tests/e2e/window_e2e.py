#!/usr/bin/env python3
"""Drives the real program in a real X window: its own Xvfb, real XTEST key presses and
mouse clicks from xdotool, the folders checked after every step. The same table of cases runs
for the Linux program and, under wine, for the Windows one; the harness is in harness.py.

usage: window_e2e.py PROGRAM ARTEFACT_DIR LAYOUT_TOOL [--wine PREFIX]
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import wineprefix  # noqa: E402
from harness import (DEADLINE, ITEM_ONLY, NORMAL, RUN, SILENT, VIDEO_KEY,  # noqa: E402
                     Failure, Game, Native, Program, Wine, bring_up_desktop, check, describe,
                     expect, expect_no_report, expect_state, find_picture, lay, linked_prefix,
                     read_layout, state, wait_for, window_icons, write_waits, xdotool, pixels)
from xvfb import Display  # noqa: E402


# The buttons by their captions, as a player knows them.
DISABLE_ALL = "Disable all sounds"
ENABLE_ONLY_PLIMO = "Enable only plimo sound"
RESTORE_ALL = "Restore all"
EXIT = "Exit"
ALERT = "Alert to desktop when plimo drops"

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
            expect(lambda: program.process.poll() is not None,
                   f"{self.press} on Exit did not end the program", what="the program ended")
            check(program.process.returncode == 0, f"exit status {program.process.returncode}")
            check(game.state() == self.before, "Exit changed the folders")
            return
        if self.after != self.before:
            expect_state(game, self.after)
        # Back to the first control of the chain for the next row, which starts there.
        steps = self.count % CHAIN_LENGTH
        if self.tab == "Tab":
            steps = (CHAIN_LENGTH - steps) % CHAIN_LENGTH
        program.keys(*(["Tab"] * steps))
        if self.after == self.before:
            # Keys are taken in order: once Space on the first control has disabled all
            # sounds, the keys before it were taken, and changed nothing.
            check(self.before == NORMAL, "a row that changes nothing starts from the normal "
                                         "arrangement, from which Space on the first control "
                                         "disables all sounds")
            expect_no_report(program, lambda: program.keys("space"), game.state, SILENT)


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


# The click that takes each arrangement of the cycle to the next one.
NEXT_IN_CYCLE = {NORMAL: (DISABLE_ALL, SILENT), SILENT: (ENABLE_ONLY_PLIMO, ITEM_ONLY),
                 ITEM_ONLY: (RESTORE_ALL, NORMAL)}


def next_click(program, folders, now):
    """The cycle's next click from the arrangement now, seen to be taken with no report: the
    clicks before it were handled to their end, and showed none."""
    button, after = NEXT_IN_CYCLE[now]
    expect_no_report(program, lambda: program.click(button), folders, after)


def click_succeeds(button, after):
    def case(program, game):
        program.click(button)
        expect_state(game, after)
        next_click(program, game.state, after)
    return case


def click_unchanged(button):
    def case(program, game):
        before = game.state()
        program.click(button)
        # Clicks are taken in order: once the next one has made its change, the first was
        # taken, and changed nothing.
        next_click(program, game.state, before)
    return case


def click_fails(button, recovery_button, after_recovery, picture=None):
    def case(program, game):
        before = game.state()
        program.click(button)
        report = program.expect_report()
        check(game.state() == before, f"a failed click changed the folders to {game.state()!r}")
        if picture:
            time.sleep(0.3)  # let it paint, for the picture kept for people to look at
            program.screenshot(RUN.artefacts / RUN.platform.screenshot.replace("window", picture, 1),
                               report)
        program.dismiss_report()
        check(program.alive(), "the window did not survive the report")
        program.click(recovery_button)
        expect_state(game, after_recovery)
    return case


def exit_by_mouse(program, game):
    started = time.monotonic()
    program.click(EXIT)
    expect(lambda: program.process.poll() is not None, "Exit did not end the program",
           interval=0.01, what="the program ended")
    check(program.process.returncode == 0, f"exit status {program.process.returncode}")
    print(f"    Exit took {1000 * (time.monotonic() - started):.0f} ms")


def skipped_unless(condition, reason):
    """Marks a case to be skipped, before its program is started, where condition() is
    false."""
    def mark(case):
        case.skip_reason = lambda: None if condition() else reason
        return case
    return mark


@skipped_unless(lambda: RUN.platform.destroyed_windows_are_seen,
                "wine does not pass on that another X client destroyed a window")
def main_window_destroyed(program, game):
    xdotool(program.display, "windowclose", program.window)
    expect(lambda: program.process.poll() is not None,
           "the program kept running without its window", what="the program ended")
    check(program.process.returncode == 0, f"exit status {program.process.returncode}")
    check(game.state() == NORMAL, f"folders changed to {game.state()!r}")


@skipped_unless(lambda: RUN.platform.destroyed_windows_are_seen,
                "wine does not pass on that another X client destroyed a window")
def report_destroyed(program, game):
    program.click(RESTORE_ALL)
    report = program.expect_report()
    xdotool(program.display, "windowclose", report)
    check(program.alive(), "the window did not survive its report")
    # Dismissed, the report no longer holds the window's clicks.
    program.click(DISABLE_ALL)
    expect_state(game, SILENT)
    next_click(program, game.state, SILENT)


# The credits frame draws the credits, which have no window of their own: a Windows screen
# reader knows the frame by them.
NAMED_BY_ON_WINDOWS = {"picHolder": "lblMsg"}


@skipped_unless(lambda: isinstance(RUN.platform, Wine),
                "the Linux program is read through AT-SPI, by accessibility_test.py")
def read_by_a_screen_reader(program, game):
    """The window's controls as a screen reader meets them, each by its name, in keyboard
    order, the labels among them."""
    tool = Path(os.environ["PLIMO_READ_CONTROLS"])
    # Files rather than pipes: wine's services would keep a pipe open.
    with tempfile.TemporaryFile() as printed, tempfile.TemporaryFile() as said:
        result = subprocess.run(["wine", str(tool), RUN.layout.caption], stdout=printed,
                                stderr=said, stdin=subprocess.DEVNULL,
                                env={**os.environ, "DISPLAY": program.display,
                                     **RUN.platform.environment()}, timeout=DEADLINE)
        printed.seek(0)
        said.seek(0)
        names = printed.read().decode().splitlines()
        check(result.returncode == 0, f"{tool.name} ended with status {result.returncode}: "
                                      + said.read().decode(errors="replace").strip())
    expected = [RUN.layout.accessible_names[NAMED_BY_ON_WINDOWS.get(name, name)]
                for name in RUN.layout.reading_order]
    check(names == expected, "the controls are read as\n      " + "\n      ".join(map(repr, names))
          + "\n    and not as\n      " + "\n      ".join(map(repr, expected)))


def window_identity(program, game):
    size = RUN.platform.client_size(program)
    width, height = pixels(RUN.layout.client)
    check(size == f"{width}x{height}", f"client area {size}")
    name = xdotool(program.display, "getwindowname", program.window)
    check(" ".join(name) == RUN.layout.caption, f"caption {' '.join(name)!r}")
    icons = window_icons(program.display, program.window)
    print(f"    the window's icon: {', '.join(f'{w}x{h}' for w, h in sorted(icons))}")
    if isinstance(RUN.platform, Native):
        check_plimo_icon(icons, "the window")
        program.click(RESTORE_ALL)
        report = program.expect_report()
        check_plimo_icon(window_icons(program.display, report), "the report")


def check_plimo_icon(icons, whose):
    """The icon is the plimo the build drew, image for image, at each size it drew."""
    folder = Path(os.environ["PLIMO_ICON_FOLDER"])
    drawn = {}
    for image in folder.glob("plimo-*.rgba"):
        size = int(image.stem.split("-")[1])
        drawn[(size, size)] = image.read_bytes()
    check(sorted(icons) == sorted(drawn),
          f"{whose}'s icon has the sizes {sorted(icons)}, not {sorted(drawn)}")
    differing = [size for size in drawn if not same_pixels(icons[size], drawn[size])]
    check(not differing, f"{whose}'s icon is not the plimo at {sorted(differing)}")


def same_pixels(shown, drawn):
    """RGBA pixels alike: the same opacity, and the same colour as far as it shows. Qt keeps an
    icon premultiplied by its opacity, which rounds a partly transparent pixel's colour."""
    for offset in range(0, len(drawn), 4):
        alpha = drawn[offset + 3]
        if shown[offset + 3] != alpha or any(
                abs(shown[offset + c] * alpha - drawn[offset + c] * alpha) > 255
                for c in range(3)):
            return False
    return len(shown) == len(drawn)


def credits_move_inside_the_frame_only(program, game):
    left, top, width, height = pixels(RUN.layout.rect("CreditsFrame"))
    origin_x, origin_y = RUN.platform.client_origin(program)
    border = RUN.layout.border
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

    expect(settled, "the window kept changing outside the credits frame",
           what="the window settled")
    window_width, first = program.screenshot(RUN.artefacts / RUN.platform.screenshot)

    def moved():
        _, later = program.screenshot(RUN.artefacts / ("later-" + RUN.platform.screenshot))
        return changed_between(first, later, window_width)
    changed = expect(moved, "the credits did not move", what="the credits moved")
    beyond = outside(changed)
    check(not beyond, f"{len(beyond)} pixels changed outside the frame, first {beyond[:3]}")


@skipped_unless(lambda: isinstance(RUN.platform, Wine),
                "the Linux credits frame draws no focus cue of its own")
def focus_cue_stays_while_the_credits_move(program, game):
    """With the focus on the credits frame, its dotted focus cue, one pixel inside the frame,
    stays where it is while the credits move up under it: a cue moved with the frame's pixels
    would go up with them and be gone once they have gone up by the frame's height."""
    program.keys(*(["Tab"] * 5))
    left, top, width, height = pixels(RUN.layout.rect("CreditsFrame"))
    border = RUN.layout.border
    inside_width, inside_height = width - 2 * border, height - 2 * border

    def inside_now():
        """The rows inside the frame, and where its rows begin in the capture."""
        window_width, image = program.capture()
        origin_x, origin_y = RUN.platform.client_origin(program)
        x, y = origin_x + left + border, origin_y + top + border
        return [image[3 * (window_width * (y + row) + x):3 * (window_width * (y + row) + x
                                                                + inside_width)]
                for row in range(inside_height)]

    def cue_pixels(rows):
        """How many pixels of the cue's left side differ from the paper beside it, of how
        many."""
        paper = rows[0][:3]
        column = [row[3:6] for row in rows[1:-1]]
        return sum(pixel != paper for pixel in column), len(column)

    def cue_drawn():
        cued, of = cue_pixels(inside_now())
        return cued >= of // 3

    expect(cue_drawn, "the credits frame took the focus and showed no focus cue",
           what="the focus cue")

    # How far the credits have gone up, from one look to the next: the least shift that
    # carries the earlier rows onto the later ones, the cue's ring left out. Where the least
    # is less than the true one, the wait only lasts longer. A frame that no shift explains
    # was drawn afresh, as when the credits start again from below, and so was its cue: the
    # count starts again.
    def ringless(rows):
        return [row[6:-6] for row in rows[2:-2]]

    def shift(earlier, later):
        return next((up for up in range(len(later))
                     if earlier[up:] == later[:len(later) - up]), None)

    looks = {"last": ringless(inside_now()), "gone up": 0}

    def gone_up_by_the_frame():
        now = ringless(inside_now())
        up = shift(looks["last"], now)
        looks["gone up"] = 0 if up is None else looks["gone up"] + up
        looks["last"] = now
        return looks["gone up"] >= inside_height

    expect(gone_up_by_the_frame, "the credits did not go up by the frame's height",
           what="the credits gone up by the frame's height", interval=0)
    cued, of = cue_pixels(inside_now())
    check(cued >= of // 3, f"the focus cue moved away with the credits: {cued} of {of} pixels left")


@skipped_unless(lambda: "PLIMO_CREDITS_PICTURE" in os.environ,
                "no tool here draws the credits apart from the window")
def credits_shown_as_drawn(program, game):
    """Wherever the credits stand as they scroll, the frame shows exactly their picture there,
    as drawn whole, over the frame's background: moved pixels and the strips painted below
    them add up to it, row for row."""
    tool = Path(os.environ["PLIMO_CREDITS_PICTURE"])
    environment = {**os.environ, "DISPLAY": program.display, **RUN.platform.environment()}
    with tempfile.TemporaryDirectory(prefix="plimo-credits-") as scratch:
        subprocess.run([*RUN.platform.command(tool), "96", "credits.bin"], cwd=scratch,
                       env=environment, check=True, timeout=120, **wineprefix.QUIET)
        data = (Path(scratch) / "credits.bin").read_bytes()
    header, _, body = data.partition(b"\n")
    label_width, label_height = (int(value) for value in header.split())
    # 0x00RRGGBB, least significant byte first: B, G, R, 0.
    label = [b"".join(bytes((body[i + 2], body[i + 1], body[i]))
                      for i in range(4 * label_width * y, 4 * label_width * (y + 1), 4))
             for y in range(label_height)]
    paper = label[0][:3]
    left, top, width, height = pixels(RUN.layout.rect("CreditsFrame"))
    border = RUN.layout.border
    inside_width, inside_height = width - 2 * border, height - 2 * border
    blank = paper * inside_width
    shown_rows = [row[:3 * inside_width] + paper * max(0, inside_width - label_width)
                  for row in label]

    def inside_now():
        window_width, image = program.capture()
        origin_x, origin_y = RUN.platform.client_origin(program)
        x, y = origin_x + left + border, origin_y + top + border
        return [image[3 * (window_width * (y + row) + x):3 * (window_width * (y + row) + x
                                                                + inside_width)]
                for row in range(inside_height)]

    def top_of(rows):
        """Where the credits stand in these rows, or None where no place gives them."""
        for credits_top in range(-label_height, inside_height + 1):
            if all(row == (shown_rows[y - credits_top] if 0 <= y - credits_top < label_height
                           else blank) for y, row in enumerate(rows)):
                return credits_top
        return None

    tops = set()
    deadline = time.monotonic() + DEADLINE
    while len(tops - {None}) < 8 and time.monotonic() < deadline:
        rows = inside_now()
        found = top_of(rows)
        if found is None:
            program.screenshot(RUN.artefacts / ("credits-" + RUN.platform.screenshot))
        check(found is not None, "the credits' frame shows something other than the credits "
                                 "at any place; see credits-" + RUN.platform.screenshot)
        if -label_height < found < inside_height:
            tops.add(found)
    check(len(tops) >= 8, f"the credits were seen at {len(tops)} places only")


def two_copies_on_one_folder(program, game):
    other = program.another(game)
    try:
        program.click(DISABLE_ALL)
        expect_state(game, SILENT)
        other.click(ENABLE_ONLY_PLIMO)
        expect_state(game, ITEM_ONLY)
        program.click(RESTORE_ALL)
        expect_state(game, NORMAL)
        # The other copy knows nothing of what this one did: its switch fails and says why.
        other.click(RESTORE_ALL)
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
    program.click(DISABLE_ALL)
    if RUN.platform.follows_moved_folder:
        expect_state(game, SILENT)
        return
    # Where the program cannot know its new place it renames nothing, and says so.
    program.dismiss_report()
    check(game.state() == NORMAL, f"folders changed to {game.state()!r}")
    check(program.alive(), "the window did not survive")


def folder_removed_while_open(program, game):
    shutil.rmtree(game.folder)
    program.click(DISABLE_ALL)
    program.dismiss_report()
    check(program.alive(), "the window did not survive")


def program_moved_to_another_game(program, game):
    """The running program moved into another game folder on the same drive, as the system
    moves a file (under wine by a Windows program, so that wine's server sees it): a click
    switches the folders beside it there; where the system cannot tell the program's new place,
    the click changes nothing in either game and says so."""
    other = game.root / "Andere Spiele" / "Zweites Spiel"
    other.mkdir(parents=True)
    lay(other, NORMAL)
    if isinstance(RUN.platform, Wine):
        moved = subprocess.run(["wine", "cmd", "/c", "move", windows_path(game.folder /
                                RUN.program_name), windows_path(other / RUN.program_name)],
                               cwd=game.elsewhere, timeout=120,
                               env={**os.environ, **RUN.platform.environment()},
                               **wineprefix.QUIET).returncode
    else:
        (game.folder / RUN.program_name).rename(other / RUN.program_name)
        moved = 0
    check(moved == 0 and (other / RUN.program_name).exists(),
          f"the running program could not be moved (status {moved})")
    program.click(DISABLE_ALL)
    if RUN.platform.follows_moved_folder:
        check(wait_for(lambda: state(other) == SILENT),
              f"the game the program was moved to holds {state(other)!r}, expected {SILENT!r}")
        next_click(program, lambda: state(other), SILENT)
    else:
        program.dismiss_report()
        check(state(other) == NORMAL, f"the second game's folders changed to {state(other)!r}")
    check(game.state() == NORMAL, f"the first game's folders changed to {game.state()!r}")
    check(program.alive(), "the window did not survive")


def windows_path(path):
    """A Linux path as wine names it: through its Z: drive, which is /."""
    return "Z:" + str(path).replace("/", "\\")


def set_replaced_by(kind):
    def case(program, game):
        kept = game.root / "full set kept aside"
        (game.folder / "sound").rename(kept)
        if kind == "file":
            (game.folder / "sound").write_text("not a folder")
        else:
            (game.folder / "sound").symlink_to(kept)
        program.click(DISABLE_ALL)
        if kind == "file":
            # The game must never find a file where it reads its sounds: the click is refused.
            program.expect_report("no report appeared for a file that is not a sound set")
            expect_state(game, "sound=file sound1=plimo")
            program.dismiss_report()
        else:
            # A link to a folder serves the game as a folder does, and is switched as one.
            expect_state(game, f"sound1=plimo sound2={kind}")
            expect_no_report(program, lambda: program.click(ENABLE_ONLY_PLIMO), game.state,
                             f"sound=plimo sound2={kind}")
        check(describe(kept) == "full", "the set kept aside was touched")
        check(program.alive(), "the window did not survive")
    if kind == "link":
        return skipped_unless(lambda: RUN.platform.unix_links_are_links,
                              "wine renames the folder a Unix symbolic link points to, "
                              "not the link")(case)
    return case


def german_locale():
    """A German UTF-8 locale of the run's own, made once: the C library, and wine with it,
    take the player's language from the locale, and the system makes only the C locales."""
    folder = RUN.artefacts / "locales"
    if not (folder / "de_DE.UTF-8" / "LC_MESSAGES").is_dir():
        folder.mkdir(parents=True, exist_ok=True)
        made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                               str(folder / "de_DE.UTF-8")], capture_output=True, text=True,
                              timeout=120)
        check((folder / "de_DE.UTF-8" / "LC_MESSAGES").is_dir(),
              f"localedef made no German locale: {made.stderr.strip()}")
    return folder


def report_in_german(program, game):
    """Started by a German player, the program words its report in German, with a German
    title and buttons, and a picture of it for people to read. Linux takes the language from
    LANGUAGE; under wine LANG alone makes German the preferred UI language."""
    program.close()
    environment = {"LOCPATH": str(german_locale()), "LANG": "de_DE.UTF-8", "LC_ALL": "",
                   "LC_MESSAGES": "", "LANGUAGE": ""}
    if isinstance(RUN.platform, Native):
        environment["LANGUAGE"] = "de"
    german = Program(program.server, None, game,
                     RUN.platform.command(game.folder / RUN.program_name), environment)
    try:
        before = game.state()
        german.click(RESTORE_ALL)
        report = german.expect_report()
        title = " ".join(xdotool(german.display, "getwindowname", report))
        check(title == f"{RUN.layout.caption}: Nicht umgeschaltet",
              f"the report's title is {title!r}")
        time.sleep(0.3)  # let it paint, for the picture kept for people to look at
        german.screenshot(RUN.artefacts / RUN.platform.screenshot.replace("window", "report-de", 1),
                          report)
        german.dismiss_report()
        check(game.state() == before, f"a failed click changed the folders to {game.state()!r}")
        check(german.alive(), "the window did not survive the report")
    finally:
        german.close()


CASES = [
    ("click disable all sounds", NORMAL, click_succeeds(DISABLE_ALL, SILENT)),
    ("click enable only plimo sound", SILENT, click_succeeds(ENABLE_ONLY_PLIMO, ITEM_ONLY)),
    ("click restore all", ITEM_ONLY, click_succeeds(RESTORE_ALL, NORMAL)),
    ("click the alert: nothing changes", NORMAL, click_unchanged(ALERT)),
    ("disable all when silent fails", SILENT,
     click_fails(DISABLE_ALL, ENABLE_ONLY_PLIMO, ITEM_ONLY)),
    ("disable all when plimo only fails", ITEM_ONLY,
     click_fails(DISABLE_ALL, RESTORE_ALL, NORMAL)),
    ("plimo only when normal fails", NORMAL, click_fails(ENABLE_ONLY_PLIMO, DISABLE_ALL, SILENT)),
    ("plimo only when plimo only fails", ITEM_ONLY,
     click_fails(ENABLE_ONLY_PLIMO, RESTORE_ALL, NORMAL)),
    ("restore when normal fails", NORMAL, click_fails(RESTORE_ALL, DISABLE_ALL, SILENT)),
    ("restore when silent fails", SILENT,
     click_fails(RESTORE_ALL, ENABLE_ONLY_PLIMO, ITEM_ONLY, picture="report")),
    ("a report in German", SILENT, report_in_german),
    ("restore without sound2 is undone", "sound=full",
     click_fails(RESTORE_ALL, DISABLE_ALL, "sound2=full")),
    ("Exit ends the program with status 0", NORMAL, exit_by_mouse),
    ("a destroyed main window ends the program with status 0", NORMAL, main_window_destroyed),
    ("a destroyed report is taken as dismissed", NORMAL, report_destroyed),
    ("client area and caption", NORMAL, window_identity),
    ("a screen reader reads the controls in keyboard order", NORMAL, read_by_a_screen_reader),
    ("the credits move inside their frame and nowhere else", NORMAL,
     credits_move_inside_the_frame_only),
    ("the credits' frame shows the credits as drawn whole, wherever they stand", NORMAL,
     credits_shown_as_drawn),
    ("with the focus on the credits frame, its focus cue stays while they move", NORMAL,
     focus_cue_stays_while_the_credits_move),
    ("two copies on one game folder", NORMAL, two_copies_on_one_folder),
    ("game folder renamed while the window is open", NORMAL, folder_renamed_while_open),
    ("game folder removed while the window is open", NORMAL, folder_removed_while_open),
    ("the running program moved to another game folder", NORMAL,
     program_moved_to_another_game),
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
              'cp "$2" "$1/$3" && mount -o remount,ro "$1" && shift 3 || exit 1; ')
    arguments = [str(game.folder), str(program_path), RUN.program_name]
    environment = {}
    if isinstance(RUN.platform, Wine):
        # Wine renames through its server, which must be one of the mount namespace's own:
        # a prefix of its own, linked from the real one, gets a server of its own, whose
        # desktop is brought up there first, as bring_up_desktop() does.
        private_prefix = RUN.platform.prefix.with_name(f"{RUN.platform.prefix.name}-read-only-{os.getpid()}")
        linked_prefix(RUN.platform.prefix, private_prefix)
        environment = RUN.platform.environment(private_prefix)
        script += (
            'wine explorer /desktop </dev/null >/dev/null 2>&1 & '
            f'deadline=$(($(date +%s) + {DEADLINE:.0f})); '
            f'until wine reg query "{VIDEO_KEY}" /s </dev/null >"$1" 2>/dev/null && '
            'grep -q GraphicsDriver "$1"; do '
            '[ $(date +%s) -lt $deadline ] || '
            '{ echo "wine\'s desktop did not load its display driver" >&2; exit 1; }; '
            'sleep 0.2; done; shift; ')
        arguments.append(str(private_prefix) + ".desktop")
    script += 'exec "$@"'
    launcher = RUN.platform.command(game.folder / RUN.program_name)
    command = ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh",
               *arguments, *launcher]
    program = None
    try:
        program = Program(display, program_path, game, command, environment)
        game.view = Path(f"/proc/{program.process.pid}/root") / game.folder.relative_to("/")
        check(game.state() == NORMAL, f"read-only folder holds {game.state()!r}")
        program.click(DISABLE_ALL)
        report = program.expect_report()
        time.sleep(0.3)  # let it paint, for the picture kept for people to look at
        program.screenshot(RUN.artefacts / RUN.platform.screenshot.replace("window", "read-only-report", 1),
                           report)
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
            Path(environment["WINEPREFIX"] + ".desktop").unlink(missing_ok=True)
        game.cleanup()


@contextlib.contextmanager
def private_prefix(name):
    """A prefix of the case's own, linked from the real one, with a registry of its own that
    can be changed without changing the real one's, and a game folder; both go at the end."""
    prefix = RUN.platform.prefix.with_name(f"{RUN.platform.prefix.name}-{name}-{os.getpid()}")
    linked_prefix(RUN.platform.prefix, prefix)
    game = Game(NORMAL)
    running = []
    try:
        yield prefix, game, running
    finally:
        for program in running:
            program.close()
        wineprefix.finish(prefix)
        shutil.rmtree(prefix, ignore_errors=True)
        game.cleanup()


def run_on_a_share(display, program_path):
    r"""Started from a network share, by its \\server\share path, the program switches the
    game folder there. Wine reaches \\server\share through dosdevices/unc."""
    with private_prefix("share") as (prefix, game, running):
        share = prefix / "dosdevices" / "unc" / "plimo-share"
        share.mkdir(parents=True)
        (share / "games").symlink_to(game.root)
        shutil.copy2(program_path, game.folder / RUN.program_name)
        remote = "\\\\plimo-share\\games\\" + "\\".join(
            game.folder.relative_to(game.root).parts + (RUN.program_name,))
        bring_up_desktop(RUN.platform.environment(prefix), display)
        program = Program(display, program_path, game, ["wine", remote],
                          RUN.platform.environment(prefix))
        running.append(program)
        for button, expected in ((DISABLE_ALL, SILENT), (ENABLE_ONLY_PLIMO, ITEM_ONLY),
                                 (RESTORE_ALL, NORMAL)):
            program.click(button)
            # A click that fails here shows a report instead of changing the folders.
            wait_for(lambda: game.state() == expected or program.reports(),
                     what="the folders changed")
            reports = program.reports()
            if reports:
                program.screenshot(RUN.artefacts / RUN.platform.screenshot.replace(
                    "window", "share-report", 1), reports[0])
            check(not reports, f"a report appeared after {button}")
            expect_state(game, expected)
        # Each click's next one shows it was taken with no report; the last one's is this.
        next_click(program, game.state, NORMAL)
        check(game.state(game.elsewhere) == NORMAL, "the working folder was touched")


def run_at_dpi(display, program_path, dpi):
    """The window at a dpi of the system's: its client area scaled, and a picture of it for
    people to look at."""
    with private_prefix(f"dpi{dpi}") as (prefix, game, running):
        environment = {**os.environ, "DISPLAY": display.name,
                       **RUN.platform.environment(prefix)}
        for key in (r"HKCU\Control Panel\Desktop", r"HKCU\Software\Wine\Fonts"):
            subprocess.run(["wine", "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD",
                            "/d", str(dpi), "/f"], env=environment, check=True, timeout=120,
                           **wineprefix.QUIET)
        bring_up_desktop(RUN.platform.environment(prefix), display)
        program = Program(display, program_path, game, None, RUN.platform.environment(prefix),
                          dpi=dpi)
        running.append(program)
        width, height = (value * dpi // 96 for value in pixels(RUN.layout.client))
        # Wine may draw the window once before it has its size at the new dpi: where the
        # client area is is looked for again until it settles.
        expected = f"{width}x{height}"

        def settled():
            program.origin = None
            return RUN.platform.client_size(program) == expected
        wait_for(settled, what="the window at its size")
        time.sleep(0.5)  # the credits well inside their frame
        program.screenshot(RUN.artefacts / RUN.platform.screenshot.replace(
            "window", f"window-{dpi}dpi", 1))
        size = RUN.platform.client_size(program)
        check(size == expected, f"client area {size} at {dpi} dpi")
        program.click(DISABLE_ALL)
        expect_state(game, SILENT)


def client_pixels(program, size=None):
    """The client area's RGB rows, the credits frame's inside blanked, since they move; only
    the part of size (width, height) from the top left where that is given."""
    width, image = program.capture()
    left, top = RUN.platform.client_origin(program)
    client_width, client_height = size or (value * program.dpi // 96
                                           for value in pixels(RUN.layout.client))
    frame_left, frame_top, frame_width, frame_height = pixels(RUN.layout.controls["picHolder"],
                                                              program.dpi)
    border = RUN.layout.border * program.dpi // 96
    rows = []
    for y in range(client_height):
        start = 3 * (width * (top + y) + left)
        row = bytearray(image[start:start + 3 * client_width])
        if frame_top + border <= y < frame_top + frame_height - border:
            blank = slice(3 * (frame_left + border), 3 * (frame_left + frame_width - border))
            row[blank] = bytes(len(row[blank]))
        rows.append(bytes(row))
    return rows


def settled_client(program, size=None):
    """The client area, once it has stayed the same for half a second."""
    seen = []

    def same():
        seen.append(client_pixels(program, size))
        if len(seen) > 1 and seen[-1] == seen[-2]:
            return True
        time.sleep(0.5)
        return False
    check(wait_for(same), "the window kept changing outside the credits")
    return seen[-1]


def found_afresh(program):
    """Where the program's client area is, looked for again in its own picture, once the
    window has settled at its size."""
    program.origin = None
    RUN.platform.client_origin(program)
    return program


def run_after_dpi_change(display, program_path):
    """Started at 192 dpi and moved to a 96-dpi monitor, the window is drawn exactly as one
    started at 96 dpi, but for the moving credits: no piece of its 192-dpi picture is left.
    It takes the rectangle the system suggests; wine still draws the frame at the system's
    192 dpi, which leaves a smaller client area, so the part both windows show is compared.
    The pointer rests away from both, so that no button is lit by it in one and not in the
    other."""
    change_dpi = Path(os.environ["PLIMO_CHANGE_DPI"])
    width, height = display.size.split("x")[:2]
    xdotool(display.name, "mousemove", str(int(width) - 1), str(int(height) - 1))
    with private_prefix("dpi-change") as (prefix, game, running):
        environment = {**os.environ, "DISPLAY": display.name,
                       **RUN.platform.environment(prefix)}
        for key in (r"HKCU\Control Panel\Desktop", r"HKCU\Software\Wine\Fonts"):
            subprocess.run(["wine", "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD",
                            "/d", "192", "/f"], env=environment, check=True, timeout=120,
                           **wineprefix.QUIET)
        program = found_afresh(Program(display, program_path, game, None,
                                       RUN.platform.environment(prefix), dpi=192))
        running.append(program)
        shutil.copy2(change_dpi, game.elsewhere / change_dpi.name)
        subprocess.run(["wine", str(game.elsewhere / change_dpi.name), "96", RUN.layout.caption],
                       cwd=game.elsewhere, env=environment, check=True, timeout=120,
                       **wineprefix.QUIET)
        program.dpi = 96

        def drawn_at_96():
            """The picture is found at its own size: the window is drawn at 96 dpi."""
            program.origin = None
            return find_picture(program)
        check(wait_for(drawn_at_96), "the window was not drawn at 96 dpi")
        RUN.platform.client_origin(program)
        shown = tuple(int(value) for value in RUN.platform.client_size(program).split("x"))
        size = tuple(min(a, b) for a, b in zip(shown, pixels(RUN.layout.client)))
        moved = settled_client(program, size)
        picture = RUN.platform.screenshot.replace("window", "window-96dpi-after-192", 1)
        program.screenshot(RUN.artefacts / picture)
        program.click(DISABLE_ALL)
        expect_state(game, SILENT)
    fresh_game = Game(NORMAL)
    try:
        fresh = found_afresh(Program(display, program_path, fresh_game))
        try:
            expected = settled_client(fresh, size)
            reference = RUN.platform.screenshot.replace("window", "window-96dpi", 1)
            fresh.screenshot(RUN.artefacts / reference)
        finally:
            fresh.close()
    finally:
        fresh_game.cleanup()
    differing = [(x, y) for y, (got, want) in enumerate(zip(moved, expected))
                 for x in range(size[0]) if got[3 * x:3 * x + 3] != want[3 * x:3 * x + 3]]
    check(not differing, f"after the move from 192 to 96 dpi {len(differing)} pixels differ from "
                         f"a window started at 96 dpi, first {differing[:3]}; see {picture} "
                         f"and {reference}")


# Names that mod loaders, patches and overlays ship in game folders, and names of DLLs that
# the window's system code loads or delays.
PLANTED_DLLS = ("version", "winmm", "dinput8", "dsound", "uxtheme", "dwmapi", "comctl32",
                "imm32", "ole32", "oleaut32", "oleacc", "msimg32", "usp10", "shell32",
                "shlwapi", "shcore", "propsys", "windowscodecs", "dbghelp", "winhttp", "wininet",
                "d3d9", "d3d11", "dxgi", "opengl32", "xinput1_3", "msctf", "riched20",
                "cryptbase", "bcrypt", "secur32", "setupapi", "winspool", "comdlg32",
                "iphlpapi", "hid", "powrprof", "textinputframework")


def sound_state(game):
    """The folder's arrangement, the planted DLLs left out."""
    return " ".join(word for word in game.state().split() if word.startswith("sound"))


def planted_loads(folder):
    """The planted DLLs that were loaded: each leaves a mark beside itself."""
    return sorted(mark.name[:-len(".dll.loaded")] for mark in folder.glob("*.dll.loaded"))


def loads_from(trace, folder_name):
    """The loader's lines, from wine's +loaddll trace, for the DLLs loaded from the folder."""
    return [line.strip() for line in trace.splitlines()
            if "loaddll" in line and folder_name in line and ".dll" in line.lower()]


def run_with_planted_dlls(display, program_path):
    """DLLs under the names of system ones in the game folder, each looked for there first
    (native before wine's own): the program loads none of them, but those that wine's loader
    takes into every program before the program's first instruction; and the window, a report
    and a switch still work."""
    planted_dll = Path(os.environ["PLIMO_PLANTED_DLL"])
    bare = Path(os.environ["PLIMO_BARE_WINDOW"])
    with private_prefix("planted") as (prefix, game, running):
        overrides = ",".join(PLANTED_DLLS) + "=n,b;" + wineprefix.environment(prefix)[
            "WINEDLLOVERRIDES"]
        environment = {**os.environ, "DISPLAY": display.name, **RUN.platform.environment(prefix),
                       "WINEDLLOVERRIDES": overrides, "WINEDEBUG": "+loaddll"}
        for name in PLANTED_DLLS:
            shutil.copyfile(planted_dll, game.folder / f"{name}.dll")
        shutil.copy2(bare, game.folder / bare.name)

        def bare_run(*arguments):
            subprocess.run(["wine", str(game.folder / bare.name), *arguments, "--no-window"],
                           cwd=game.elsewhere, env=environment, timeout=120, **wineprefix.QUIET)
            loaded = planted_loads(game.folder)
            for mark in game.folder.glob("*.dll.loaded"):
                mark.unlink()
            return loaded

        # What wine's loader itself takes from beside any program; planted, these copies,
        # which export nothing, would keep every program from starting.
        at_start = bare_run()
        print(f"    wine's loader takes from beside any program: {', '.join(at_start) or 'none'}")
        for name in at_start:
            (game.folder / f"{name}.dll").unlink()
        # A program that loads by the old order does find a planted DLL.
        check(bare_run("--load", "dinput8.dll") == ["dinput8"],
              "the planted dinput8.dll was not loaded by a program that asks for it by name: "
              "the planted DLLs do not show what they should")
        (game.folder / bare.name).unlink()

        program = found_afresh(Program(display, program_path, game, None,
                                       {"WINEDLLOVERRIDES": overrides, "WINEDEBUG": "+loaddll"}))
        running.append(program)
        program.click(ENABLE_ONLY_PLIMO)
        program.expect_report("no report appeared for a switch that cannot be made")
        program.dismiss_report()
        check(program.alive(), "the window did not survive the report")
        program.click(DISABLE_ALL)
        check(wait_for(lambda: sound_state(game) == SILENT),
              f"folders are {sound_state(game)!r}, expected {SILENT!r}")
        program.close()
        loaded = planted_loads(game.folder)
        lines = loads_from(program.said(), game.folder.name.encode("ascii", "backslashreplace")
                           .decode()[:5])
        check(not loaded, f"planted DLLs loaded from the game folder: {', '.join(loaded)}; "
                          "the loader's lines: " + " | ".join(lines[:8]))


def running_explorers(folder_name):
    """The command lines of the wine processes that run an explorer.exe on the folder."""
    found = []
    for process in Path("/proc").iterdir():
        try:
            words = (process / "cmdline").read_bytes().decode(errors="replace").split("\0")
        except OSError:
            continue
        if words and words[0].lower().endswith("explorer.exe") and \
                any(folder_name in word for word in words[1:]):
            found.append(" ".join(words).strip())
    return found


def run_with_planted_explorer(display, program_path):
    """An explorer.exe in the game folder and another in the working folder, as a shortcut's
    "Start in" makes it: "Open game folder" in a report runs neither, and the system's own
    explorer shows the folder, its window seen on the X server. Before that, Escape closes a
    report, as Return does."""
    planted = Path(os.environ["PLIMO_PLANTED_EXPLORER"])
    with private_prefix("explorer") as (prefix, game, running):
        for folder in (game.folder, game.elsewhere):
            shutil.copyfile(planted, folder / "explorer.exe")
        bring_up_desktop(RUN.platform.environment(prefix), display)
        program = found_afresh(Program(display, program_path, game, None,
                                       RUN.platform.environment(prefix)))
        running.append(program)
        program.click(RESTORE_ALL)
        report = program.expect_report("no report appeared for a switch that cannot be made")
        xdotool(display.name, "key", "Escape")
        expect(lambda: report not in program.reports(), "Escape did not close the report",
               what="the report closed")
        check(program.alive(), "the window did not survive the report")

        def visible():
            return set(xdotool(display.name, "search", "--all", "--onlyvisible", "--name", "."))
        before = visible()
        program.click(RESTORE_ALL)
        program.expect_report("no report appeared for a switch that cannot be made")
        # From OK, the report's default button, Tab goes to "Open game folder".
        xdotool(display.name, "key", "Tab")
        xdotool(display.name, "key", "space")

        def ran():
            return [str(folder) for folder in (game.folder, game.elsewhere)
                    if (folder / "explorer.exe.ran").exists()]
        expect(lambda: ran() or visible() - before - set(program.windows()),
               "neither an explorer's window appeared nor the planted explorer.exe ran",
               what="the folder shown")
        check(not ran(), f"the planted explorer.exe ran in {', '.join(ran())}")
        opened = visible() - before - set(program.windows())
        names = [" ".join(xdotool(display.name, "getwindowname", window)) for window in opened]
        started = running_explorers(game.folder.name)
        print(f"    shown: {names}; started: {started}")
        check(any(game.folder.name in name for name in names),
              f"the window that appeared is not the game folder's: {names}")
        check(started, "no explorer.exe runs on the game folder")


OPENER = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.ran\"\n"


def run_with_planted_opener(display, program_path):
    """An xdg-open in the game folder and another in the working folder, and a PATH whose
    first entries, empty and ".", stand for the working folder: "Open game folder" runs the
    desktop's opener from the PATH's own folders, never one of those. Qt splits the opener's
    path at its spaces, so here the working folder and the opener's folder have none."""
    game = Game(NORMAL)
    program = None
    try:
        game.elsewhere = game.root / "working-folder"
        game.elsewhere.mkdir()
        desktop = game.root / "desktop-programs"
        desktop.mkdir()
        for folder in (game.folder, game.elsewhere, desktop):
            (folder / "xdg-open").write_text(OPENER)
            (folder / "xdg-open").chmod(0o755)
        program = Program(display, program_path, game,
                          environment={"PATH": f":.:{desktop}:{os.environ['PATH']}"})
        program.click(RESTORE_ALL)
        program.expect_report("no report appeared for a switch that cannot be made")
        # From OK, the report's default button, Tab goes to "Open game folder".
        xdotool(display.name, "key", "Tab")
        xdotool(display.name, "key", "space")

        def ran():
            return [folder for folder in (game.folder, game.elsewhere, desktop)
                    if (folder / "xdg-open.ran").exists()]
        expect(ran, "no xdg-open ran", what="the folder shown")
        check(ran() == [desktop], "the xdg-open that ran is the one in "
                                  + ", ".join(str(folder) for folder in ran()))
        # The opener ends before the test reads what it was given.
        asked = expect(lambda: (desktop / "xdg-open.ran").read_text().strip(),
                       "the opener was given nothing", what="the opener's words")
        check(asked.startswith("file://") and asked.endswith(
              urllib.parse.quote(game.folder.name)),
              f"the opener was asked to open {asked!r}")
    finally:
        if program:
            program.close()
        game.cleanup()


def report_languages():
    """The languages of po/LINGUAS, after its comments."""
    listed = (Path(__file__).resolve().parents[2] / "po" / "LINGUAS").read_text()
    return [word for line in listed.splitlines() if not line.startswith("#")
            for word in line.split()]


def run_reports_in_every_language(display, program_path):
    """The reports of "Restore all" in a silent and in a normal game folder, in each language,
    as the program shows them: quotes, several sentences, and the game folder's path with a
    Chinese name in it. Their names are quoted as the language's catalog quotes them, with no
    straight quote left; no space follows a full stop that needs none; and each text is drawn
    whole inside its control, its words in a face that has their glyphs (the folder's name,
    in whatever script, is left to the system's font linking)."""
    tool = Path(os.environ["PLIMO_REPORT_LINES"])
    game = Game(SILENT)
    faults = []
    try:
        for language in report_languages():
            for arrangement in (SILENT, NORMAL):
                game.relay(arrangement)
                faults += report_faults(display, tool, language, game)
                check(game.state() == arrangement,
                      f"a report changed the folders to {game.state()!r}")
    finally:
        game.cleanup()
    check(not faults, "; ".join(faults))


def report_faults(display, tool, language, game):
    shown = subprocess.run(["wine", str(tool), language, windows_path(game.folder)],
                           capture_output=True, text=True, timeout=DEADLINE, cwd=game.elsewhere,
                           env={**os.environ, "DISPLAY": display.name,
                                **RUN.platform.environment()})
    rows = [line.split("\t") for line in shown.stdout.splitlines()]
    check(shown.returncode == 0 and rows and rows[0][0] == "quoted",
          f"{language}: the report was not shown (status {shown.returncode}): "
          f"{shown.stderr.strip()}")
    quoted = rows[0][1]
    opening, _, closing = quoted.partition("sound")
    controls = [row for row in rows[1:] if len(row) == 4]
    texts = [text for kind, _, _, text in controls if kind == "Static"]
    check(len(texts) == 2, f"{language}: the report shows {len(texts)} texts, not 2")
    faults = []
    if f"{opening}sound1{closing}" not in texts[0]:
        faults.append(f"{language}: sound1 is not quoted as {quoted!r} quotes it: {texts[0]}")
    if opening != '"' and '"' in texts[0]:
        faults.append(f"{language}: a straight quote is left: {texts[0]}")
    for kind, drawn, missing, text in controls:
        if "\u3002 " in text:
            faults.append(f"{language}: a space after a full stop: {text}")
        if drawn != "whole":
            faults.append(f"{language}: the {kind} text is cut: {text}")
        if missing != "0":
            faults.append(f"{language}: {missing} characters of the {kind} text have no "
                          f"glyph: {text}")
    return faults


def run_key_rows(display, program_path, only):
    """Every keyboard row in one start of the program; a row that fails leaves the focus
    unknown, so the rows after it are started afresh."""
    passed = failed = 0
    rows = [row for row in KEY_ROWS if only in row.name]
    program = game = None
    try:
        for row in rows:
            RUN.row = row.name
            try:
                if program is None:
                    game = Game(row.before)
                    program = Program(display, program_path, game)
                row.run(program, game)
                check(game.state(game.elsewhere) == NORMAL, "the working folder was touched")
                print(f"ok - {row.name}")
                passed += 1
            except Failure as failure:
                print(f"FAIL - {row.name}: {failure}")
                failed += 1
                if program:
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
        RUN.row = name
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

    # The rows that start the program their own way, each on the one system it is about.
    if isinstance(RUN.platform, Wine):
        own_starts = (("a game on a network share switches", run_on_a_share),
                      ("the window at 192 dpi", lambda d, p: run_at_dpi(d, p, 192)),
                      ("moved from 192 to 96 dpi, the window is drawn afresh",
                       run_after_dpi_change),
                      ("DLLs planted in the game folder are never loaded", run_with_planted_dlls),
                      ("an explorer.exe in the game or working folder is never run",
                       run_with_planted_explorer),
                      ("the report in every language: its quotes, its sentences, every text "
                       "whole and in glyphs", run_reports_in_every_language))
    else:
        own_starts = (("an xdg-open in the game or working folder is never run",
                       run_with_planted_opener),)
    for name, run in own_starts:
        if only not in name:
            continue
        RUN.row = name
        try:
            run(display, program_path)
            print(f"ok - {name}")
            passed += 1
        except Failure as failure:
            print(f"FAIL - {name}: {failure}")
            failed += 1

    name = "a read-only game folder gives a report and changes nothing"
    RUN.row = name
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


def main():
    program_path = Path(sys.argv[1]).resolve()
    RUN.program_name = program_path.name
    RUN.artefacts = Path(sys.argv[2])
    RUN.artefacts.mkdir(parents=True, exist_ok=True)
    layout_tool = Path(sys.argv[3])
    RUN.platform = Wine(sys.argv[5]) if sys.argv[4:5] == ["--wine"] else Native()
    passed = failed = skipped = 0
    with Display() as display:
        try:
            RUN.platform.prepare(display)
            RUN.layout = read_layout(layout_tool)
            passed, failed, skipped = run_cases(display, program_path)
        except Failure as failure:
            print(f"FAIL - before the cases: {failure}")
            failed += 1
        finally:
            RUN.platform.finish()
            write_waits()
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
