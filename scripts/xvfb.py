"""An X server of our own for tests and benchmarks: Xvfb on a display number it picks itself."""

import os
import subprocess


class Display:
    def __init__(self, size="800x600x24"):
        self.size = size
        self.name = None
        self.server = None

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            # Without -noreset the server resets itself whenever its last client leaves, and
            # turns away a client that connects during the reset.
            ["Xvfb", "-displayfd", str(write), "-screen", "0", self.size, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait(timeout=10)
