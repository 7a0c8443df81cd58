"""A wine prefix for driving the Windows program on an X server of our own, shared by the
end-to-end tests and the benchmarks."""

import os
import shutil
import subprocess
from pathlib import Path

STOP_SCRIPT = Path(__file__).resolve().parent.parent / "tests" / "win32" / "wine-fixture"
QUIET = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}


def environment(prefix):
    """What scripts/wine.env says, in the prefix given."""
    settings = {"WINEPREFIX": str(prefix)}
    for line in (Path(__file__).resolve().parent / "wine.env").read_text().splitlines():
        if line and not line.startswith("#"):
            name, _, value = line.partition("=")
            settings[name] = value
    return settings


def prepare(prefix, display):
    """Every wine process in the prefix, its desktop first of all, must see this display. The
    prefix is made when it is not there yet; its registry is written out, so that it can be
    copied, and its server is kept running until finish()."""
    prefix = Path(prefix)
    env = {**os.environ, **environment(prefix), "DISPLAY": display.name}
    if not (prefix / "system.reg").exists():
        shutil.rmtree(prefix, ignore_errors=True)
        subprocess.run(["wineboot", "-i"], env=env, timeout=300, check=True, **QUIET)
    # With no window manager every window hide would stall two seconds; unmanaged, wine draws
    # the frame itself.
    subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                    "/d", "N", "/f"], env=env, timeout=120, check=True, **QUIET)
    # The server writes the registry out when it ends.
    finish(prefix)
    subprocess.run(["wineserver", "-w"], env=env, timeout=60, **QUIET)
    subprocess.run(["wineserver", "-p"], env=env, timeout=60, **QUIET)


def finish(prefix):
    """Ends the prefix's server, and only that prefix's, and removes the folder of its
    socket."""
    subprocess.run([str(STOP_SCRIPT), "stop", str(prefix)], env={**os.environ}, timeout=90,
                   **QUIET)
