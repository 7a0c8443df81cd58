#!/usr/bin/env python3
"""The Linux archive as a player on a bare system meets it: unpacked into a Debian root that
has no Qt and no X libraries but the X server's, the program and its libraries' folder copied
into a game folder there, started inside the root on the root's own X server, and clicked
from outside: it must show its window and switch the game folder. Says which libraries the
root lacked and where the program found each; leaves a picture of the window.

usage: bare_root_test.py ROOT DIST_DIR LAYOUT_TOOL ARTEFACT_DIR
   ROOT: a Debian root with Xvfb, /proc, /sys and /dev mounted in it; run as root
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from harness import (ITEM_ONLY, NORMAL, RUN, SILENT, Failure, Game, Native,  # noqa: E402
                     Program, check, read_layout, state, wait_for)
from archive import unpack  # noqa: E402

PATH = "/usr/local/bin:/usr/bin:/bin"


def in_root(root, *command, **options):
    return subprocess.run(["chroot", str(root), "/usr/bin/env", "-i", f"PATH={PATH}",
                           *command], check=True, capture_output=True, text=True, **options)


def root_libraries(root):
    """The libraries the root's loader finds in its own folders, by name."""
    listed = in_root(root, "/sbin/ldconfig", "-p").stdout
    return set(re.findall(r"^\s*(\S+) \([^)]*x86-64[^)]*\)", listed, re.MULTILINE))


def needed(elf):
    dump = subprocess.run(["objdump", "-p", str(elf)], check=True, capture_output=True,
                          text=True).stdout
    return re.findall(r"NEEDED\s+(\S+)", dump)


def audit(root, executable, libraries_folder):
    """Every library that the program and Qt's X11 plugin load, and where the root's loader
    finds it: the carried folder, the root's own, or the fallbacks, which only the root's
    lack sends it to."""
    system = root_libraries(root)
    fallback_folder = libraries_folder / "fallback"
    carried = {path.name for path in libraries_folder.iterdir() if path.is_file()}
    fallback = {path.name for path in fallback_folder.iterdir()}
    loaded, missing = {}, []
    queue = [executable, libraries_folder / "plugins/platforms/libqxcb.so"]
    while queue:
        for name in needed(queue.pop()):
            if name in loaded:
                continue
            if name in carried:
                loaded[name] = "carried"
                queue.append(libraries_folder / name)
            elif name in system:
                loaded[name] = "root"
            elif name in fallback:
                loaded[name] = "fallback"
                queue.append(fallback_folder / name)
            else:
                missing.append(name)
    check(not missing, f"the root lacks {sorted(missing)}, and the archive does not carry them")
    return {
        "carried, which the root lacked": sorted(name for name, where in loaded.items()
                                                 if where == "carried" and name not in system),
        "carried, though the root has them too": sorted(name for name, where in loaded.items()
                                                        if where == "carried" and name in system),
        "the root lacked, taken from the fallbacks": sorted(
            name for name, where in loaded.items() if where == "fallback"),
        "taken from the root": sorted(name for name, where in loaded.items() if where == "root"),
    }


def start_server(root):
    """The root's own Xvfb, inside it, on a display number it picks; the abstract socket it
    also listens on reaches it from outside."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["chroot", str(root), "/usr/bin/env", "-i", f"PATH={PATH}", "Xvfb", "-displayfd",
         str(write), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    check(number, "the root's Xvfb did not start")
    return server, SimpleNamespace(name=f":{number}")


def the_three(folder):
    """The game folder's sound names, leaving out the program and its libraries' folder."""
    return " ".join(word for word in state(folder).split()
                    if word.split("=")[0] in ("sound", "sound1", "sound2"))


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    root, dist, layout_tool, artefacts = (Path(value).resolve() for value in sys.argv[1:])
    archives = sorted(dist.glob("*-linux-x86_64.tar.xz"))
    if len(archives) != 1:
        print(f"FAIL - {dist} holds {len(archives)} Linux archives; run make dist first")
        return 1
    RUN.platform = Native()
    RUN.artefacts = artefacts
    artefacts.mkdir(parents=True, exist_ok=True)
    # The game folder, like everything the program sees, inside the root.
    tempfile.tempdir = str(root / "tmp")
    game, server, program = None, None, None
    try:
        RUN.layout = read_layout(layout_tool)
        download = Path(tempfile.mkdtemp(prefix="download-"))
        unpacked = unpack(archives[0], download)
        executables = [path for path in unpacked.iterdir()
                       if path.is_file() and os.access(path, os.X_OK)]
        check(len(executables) == 1, f"the archive's folder holds {executables}")
        folders = [path for path in unpacked.iterdir() if path.is_dir()]
        check(len(folders) == 1, f"the archive's folder holds the folders {folders}")
        executable, libraries = executables[0], folders[0]
        found = audit(root, executable, libraries)

        game = Game(NORMAL)
        RUN.program_name = executable.name
        shutil.copy2(executable, game.folder / executable.name)
        shutil.copytree(libraries, game.folder / libraries.name, symlinks=True)
        inside = Path("/") / (game.folder / executable.name).relative_to(root)
        elsewhere = Path("/") / game.elsewhere.relative_to(root)
        server, display = start_server(root)
        command = ["chroot", str(root), "/usr/bin/env", "-i", f"PATH={PATH}",
                   f"DISPLAY={display.name}", "HOME=/root", "/bin/sh", "-c",
                   'cd "$1" && exec "$2"', "sh", str(elsewhere), str(inside)]
        program = Program(display, None, game, command)
        for button, expected in (("Disable all sounds", SILENT),
                                 ("Enable only plimo sound", ITEM_ONLY), ("Restore all", NORMAL)):
            program.click(button)
            reached = wait_for(lambda: the_three(game.folder) == expected)
            check(reached, f"after {button} the folders are {the_three(game.folder)!r}, "
                  f"expected {expected!r}; the program said: {program.said()}")
        check(not program.reports(), "a report appeared")
        # Once the credits have come up into their frame.
        picture = artefacts / "window-bare-root.png"
        program.screenshot(picture)
        said = program.said()
    except Failure as failure:
        print(f"FAIL - the Linux archive in a bare root: {failure}")
        return 1
    finally:
        if program:
            program.close()
        if server:
            server.terminate()
            server.wait(timeout=10)
        if game:
            game.cleanup()
    if said:
        print("  the program said: " + said.replace("\n", "\n    "))
    for where, names in found.items():
        print(f"  {where}: {' '.join(names) or 'none'}")
    print(f"ok - {archives[0].name} in a bare root: the window showed ({picture}) and its three "
          "switches moved the game folder's sound sets")
    return 0


if __name__ == "__main__":
    sys.exit(main())
