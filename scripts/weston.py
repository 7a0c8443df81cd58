"""A Wayland compositor of our own for tests: Weston, headless, drawing with pixman, in a
runtime folder of its own. It draws no window frames, as GNOME's does not either, and takes
screenshots."""

import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path


# The desktop's colour, as RGB bytes.
BACKGROUND = bytes((0x3a, 0x5a, 0x7a))


class Compositor:
    def __init__(self, width=800, height=600):
        self.size = (width, height)
        self.runtime = None
        self.socket = "plimo-weston"
        self.server = None
        self.log = None

    def environment(self):
        """What a client needs to reach this compositor."""
        return {"XDG_RUNTIME_DIR": str(self.runtime), "WAYLAND_DISPLAY": self.socket}

    def __enter__(self):
        self.runtime = Path(tempfile.mkdtemp(prefix="plimo-weston-"))  # mode 0700
        self.log = tempfile.TemporaryFile()
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET")}
        # A desktop of one colour and no panel, so that whatever is not that colour is a
        # window, and no clock changes the picture; read instead of the user's weston.ini.
        config = self.runtime / "weston.ini"
        config.write_text(f"[core]\nidle-time=0\n\n[shell]\npanel-position=none\n"
                          f"background-color=0xff{BACKGROUND.hex()}\n")
        # --debug lets a client take screenshots, which Weston otherwise allows only its own
        # shell.
        self.server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--config={config}",
             "--debug", f"--socket={self.socket}", f"--width={self.size[0]}",
             f"--height={self.size[1]}"],
            env={**environment, "XDG_RUNTIME_DIR": str(self.runtime)}, stdin=subprocess.DEVNULL,
            stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 60
        with tempfile.TemporaryDirectory() as scratch:
            while self.take_screenshot(Path(scratch) / "first.png") is None:
                if self.server.poll() is not None or time.monotonic() > deadline:
                    said = self.said()
                    self.__exit__()
                    raise RuntimeError(f"Weston did not start: {said}")
                time.sleep(0.1)
        return self

    def said(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace").strip()

    def take_screenshot(self, path):
        """The whole output saved as a PNG file at path, or None where the compositor took
        none. weston-screenshooter names its file by the time, in the folder it runs in."""
        with tempfile.TemporaryDirectory() as scratch:
            taken = subprocess.run(["weston-screenshooter"], cwd=scratch, timeout=30,
                                   env={**os.environ, **self.environment()},
                                   stdin=subprocess.DEVNULL, capture_output=True)
            pictures = list(Path(scratch).glob("*.png"))
            if taken.returncode != 0 or len(pictures) != 1:
                return None
            shutil.move(pictures[0], path)
        return path

    def __exit__(self, *exc):
        if self.server.poll() is None:
            self.server.terminate()
        self.server.wait(timeout=10)
        shutil.rmtree(self.runtime, ignore_errors=True)
