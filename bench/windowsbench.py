"""The Windows program's rows of make bench, under wine, each against an anchor of the same run.

usage (alone): windowsbench.py WINDOWS_BUILD_DIR
Each figure is the median of ratios taken in rounds: in every round the program and its anchor
run one after the other, so that both share whatever else the machine is doing at that time.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "scripts"))
import wineprefix  # noqa: E402

START_ROUNDS = 15
SCROLL_ROUNDS = 5
SCROLL_SECONDS = 10
SIZE_GOAL = 1 << 20  # one MiB


def schedstat_ns(pids):
    """Processor time of every thread of the given processes, in nanoseconds."""
    total = 0
    for pid in pids:
        for stat in Path(f"/proc/{pid}/task").glob("*/schedstat"):
            try:
                total += int(stat.read_text().split()[0])
            except (OSError, ValueError):
                pass
    return total


def wineservers(prefix):
    servers = []
    for process in Path("/proc").iterdir():
        try:
            if (process / "comm").read_text().strip() != "wineserver":
                continue
            if f"WINEPREFIX={prefix}".encode() in (process / "environ").read_bytes().split(b"\0"):
                servers.append(int(process.name))
        except (OSError, ValueError):
            pass
    return servers


def wake_ups(pids):
    """Voluntary context switches of every thread of the given processes: each is a wake-up."""
    total = 0
    for pid in pids:
        for status in Path(f"/proc/{pid}/task").glob("*/status"):
            try:
                for line in status.read_text().splitlines():
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
            except (OSError, ValueError):
                pass
    return total


def paired(rounds, first, second):
    """The median over the rounds of first's figure against second's in the same round."""
    return statistics.median(figures[first] / figures[second] for figures in rounds)


def windows_program(windows_build, display):
    """The Windows program under wine: the time until its window is on the screen with the
    wine server warm, against a window of the same themed controls; the processor while the
    credits scroll (the program's threads and the wine server's, which delivers its timer),
    against credits painted by their frame from a bitmap made once; the wake-ups while it is
    minimised; and the size of the executable."""
    windows_build = Path(windows_build).resolve()
    program = next(windows_build.glob("*.exe"))
    bench = windows_build / "bench"
    bare = bench / "barewindow_win32.exe"
    themed = bench / "themedwindow_win32.exe"
    minimise = bench / "minimise_win32.exe"
    prefix = windows_build / "wineprefix-bench"
    environment = {**os.environ, "DISPLAY": display.name, **wineprefix.environment(prefix)}
    quiet = wineprefix.QUIET
    wineprefix.prepare(prefix, display)

    def visible(process):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                               env=environment, capture_output=True, text=True).stdout
        return bool(found.split())

    def started(executable, *arguments):
        process = subprocess.Popen(["wine", str(executable), *arguments], cwd=game,
                                   env=environment, **quiet)
        begun = time.monotonic()
        while not visible(process):
            if time.monotonic() - begun > 30:
                raise RuntimeError(f"{executable.name} showed no window")
            time.sleep(0.002)
        return process, time.monotonic() - begun

    def stop(process):
        process.kill()
        process.wait(timeout=30)

    def measured(process, counter, seconds):
        pids = [process.pid, *wineservers(prefix)] if counter is schedstat_ns else [process.pid]
        before, wall = counter(pids), time.monotonic()
        time.sleep(seconds)
        return (counter(pids) - before) / (time.monotonic() - wall)

    with tempfile.TemporaryDirectory(prefix="plimo-bench-game-") as folder:
        game = Path(folder)
        for name in ("sound", "sound1"):
            (game / name).mkdir()
        copies = {}
        for executable in (program, bare, themed):
            shutil.copy2(executable, game / executable.name)
            copies[executable] = game / executable.name
        stop(started(copies[bare])[0])  # the wine desktop starts with the first window

        # Each round starts the three once, in an order that turns from round to round.
        start_runs = {"program": (copies[program], ()), "themed": (copies[themed], ()),
                      "bare": (copies[bare], ())}
        start_rounds = []
        for number in range(START_ROUNDS):
            names = list(start_runs)
            names = names[number % 3:] + names[:number % 3]
            times = {}
            for name in names:
                process, times[name] = started(start_runs[name][0], *start_runs[name][1])
                stop(process)
            start_rounds.append(times)
        start = {name: statistics.median(times[name] for times in start_rounds)
                 for name in start_runs}

        # The program against the painted frame, turn about; the idle timer for scale.
        scroll_runs = {"program": (copies[program], ()), "painted": (copies[bare], ("--painted",)),
                       "timer": (copies[bare], ())}
        scroll_rounds = []
        for number in range(SCROLL_ROUNDS):
            names = ["program", "painted"] if number % 2 == 0 else ["painted", "program"]
            figures = {}
            for name in [*names, "timer"]:
                process, _ = started(scroll_runs[name][0], *scroll_runs[name][1])
                time.sleep(1)
                figures[name] = measured(process, schedstat_ns, SCROLL_SECONDS) / 1e9
                stop(process)
            scroll_rounds.append(figures)
        share = {name: statistics.median(figures[name] for figures in scroll_rounds)
                 for name in scroll_runs}

        minimised = []
        for copy, arguments, title in ((copies[program], (), "Plimo Sound Beta 0.1"),
                                       (copies[bare], ("--no-timer",), "Bare window")):
            process, _ = started(copy, *arguments)
            time.sleep(1)
            subprocess.run(["wine", str(minimise), title], env=environment, check=True,
                           timeout=60, **quiet)
            time.sleep(1)
            minimised.append(measured(process, wake_ups, SCROLL_SECONDS))
            stop(process)
    wineprefix.finish(prefix)
    size = program.stat().st_size
    return [
        (f"Windows program: start to a window on the screen (wine, server warm; median of "
         f"{START_ROUNDS} paired starts)",
         f"{start['program'] * 1000:.0f} ms", f"{start['themed'] * 1000:.0f} ms window of the "
         "same themed controls", paired(start_rounds, "program", "themed"), 1.05, "at most"),
        ("  (for scale: that window against a bare Win32 window, wine)",
         f"{start['themed'] * 1000:.0f} ms", f"{start['bare'] * 1000:.0f} ms bare Win32 window",
         paired(start_rounds, "themed", "bare"), None, "information"),
        (f"Windows program: processor while the credits scroll (median of {SCROLL_ROUNDS} "
         f"paired rounds of {SCROLL_SECONDS} s, wine)",
         f"{100 * share['program']:.2f}% of a core", f"{100 * share['painted']:.2f}% credits "
         "painted by their frame from a bitmap", paired(scroll_rounds, "program", "painted"),
         0.8, "at most"),
        ("  (for scale: against an idle 10 ms timer, wine)",
         f"{100 * share['program']:.2f}% of a core", f"{100 * share['timer']:.2f}% idle 10 ms "
         "timer", paired(scroll_rounds, "program", "timer"), None, "information"),
        ("Windows program: wake-ups a second while minimised (wine)", f"{minimised[0]:.2f}",
         f"{minimised[1]:.2f} bare Win32 window, no timer", minimised[0] - minimised[1], 1,
         "at most above"),
        ("Windows program: size of the executable", f"{size:,} bytes",
         f"{SIZE_GOAL:,} bytes (1 MiB)", size / SIZE_GOAL, 1.0, "at most"),
    ]


if __name__ == "__main__":
    from xvfb import Display

    with Display() as screen:
        for row in windows_program(sys.argv[1], screen):
            print(f"{row[0]}: {row[1]} against {row[2]}: {row[3]:.3f}"
                  + ("" if row[4] is None else f" (goal {row[5]} {row[4]:g})"))
