#!/usr/bin/env python3
"""The Linux archive as a player and a maintainer meet it: a file manager takes the program
for a program, the licence and the notices name every carried part with the Debian source it
comes from, and the program and its folder, unpacked into a game folder whose name has spaces
and non-ASCII letters, switch the game folder with the Qt they carry, not the system's, even
where the environment names another Qt's libraries and plugins; the program without its
folder says which folder to copy.

usage: linux_archive_test.py DIST_DIR LAYOUT_TOOL LICENSE
"""

import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from harness import (NORMAL, RUN, SILENT, Failure, Game, Native, Program,  # noqa: E402
                     check, read_layout, wait_for)
from archive import unpack  # noqa: E402
from xvfb import Display  # noqa: E402

# What shared-mime-info calls a program that a file manager may start.
EXECUTABLE_TYPES = {"application/x-executable", "application/x-pie-executable"}


def content_type(path):
    said = subprocess.run(["gio", "info", "-a", "standard::content-type", str(path)],
                          check=True, capture_output=True, text=True).stdout
    return said.split("standard::content-type:")[-1].strip()


def check_program_is_a_program(folder):
    programs = [path for path in folder.iterdir() if path.is_file() and path.stat().st_mode & 0o111]
    check(len(programs) == 1, f"the archive's folder has {len(programs)} programs: {programs}")
    program = programs[0]
    check(re.search(r"\d+\.\d+", program.name), f"{program.name} does not keep the version")
    kind = content_type(program)
    check(kind in EXECUTABLE_TYPES, f"a file manager takes {program.name} for {kind}")
    return program, kind


def check_texts(folder, license_text):
    check((folder / "LICENSE").read_text() == license_text,
          "the archive's LICENSE is not the repository's")
    # Read as a player reads it, whatever line a phrase was wrapped onto.
    readme = " ".join((folder / "README").read_text().split())
    notices = (folder / "THIRD-PARTY-NOTICES").read_text()
    for phrase in ("MIT licence", "The Plimo Sound developers", "glibc", "Open game folder",
                   "Exit", "Alert to desktop when plimo drops", "fontconfig"):
        check(phrase in readme, f"the README does not say {phrase!r}")
    check(not re.search(r"@PLIMO_\w+@", readme), "the README has a placeholder left")
    for phrase in ("GNU LESSER GENERAL PUBLIC LICENSE", "GNU GENERAL PUBLIC LICENSE",
                   "Version 3, 29 June 2007", "Hewlett-Packard Company",
                   "Silicon Graphics Computer Systems", "supporting documentation",
                   "GCC RUNTIME LIBRARY EXCEPTION", "SIL OPEN FONT LICENSE Version 1.1",
                   "Copyright (c) 2011 by Pablo Impallari"):
        check(phrase in notices, f"the notices do not say {phrase!r}")
    check(notices.count("Version 3, 29 June 2007") >= 2,
          "the notices do not carry both the GPL 3 and the LGPL 3")
    # Every carried file is named, under the Debian source package and version it came from.
    sources = re.findall(r"^Debian source package (\S+), version (\S+)\.$", notices, re.MULTILINE)
    check(sources, "the notices name no Debian source package")
    carried = [path for path in folder.rglob("*") if path.is_file() and
               path.parent != folder]
    unnamed = sorted(path.name for path in carried if path.name not in notices)
    check(not unnamed, f"the notices do not name {unnamed}")
    return len(carried), len(sources)


def libraries_loaded(pid):
    """The shared objects a process has mapped, by path."""
    maps = Path(f"/proc/{pid}/maps").read_text()
    return {line.split(None, 5)[5] for line in maps.splitlines()
            if len(line.split(None, 5)) == 6 and ".so" in line}


# Loaded, it ends the program at once, saying so; it has none of Qt's symbols either.
FOREIGN_QT_CORE = r"""
#include <stdio.h>
#include <unistd.h>
__attribute__((constructor)) static void loaded(void)
{
    fputs("a foreign libQt6Core.so.6 was loaded\n", stderr);
    _exit(97);
}
"""


def foreign_qt_core(into):
    """A folder with a library named as Qt Core that is not Qt, as a launcher's
    LD_LIBRARY_PATH may hold another Qt."""
    source = into / "foreign.c"
    source.write_text(FOREIGN_QT_CORE)
    subprocess.run(["cc", "-shared", "-fPIC", "-Wl,-soname,libQt6Core.so.6", "-o",
                    str(into / "libQt6Core.so.6"), str(source)], check=True)
    return into


def hostile_environment(scratch):
    """What launchers and other Qt programs' settings put into the environment: a foreign Qt
    Core first on the library path, then the system's libraries, and the system's Qt plugins."""
    system_plugins = "/usr/lib/x86_64-linux-gnu/qt6/plugins"
    return {"LD_LIBRARY_PATH": f"{foreign_qt_core(scratch)}:/usr/lib/x86_64-linux-gnu",
            "QT_PLUGIN_PATH": system_plugins,
            "QT_QPA_PLATFORM_PLUGIN_PATH": f"{system_plugins}/platforms"}


def check_runs_with_what_it_carries(folder, program, layout_tool, scratch):
    RUN.platform = Native()
    RUN.program_name = program.name
    game = Game(NORMAL)
    running = None
    try:
        libraries = next(path for path in folder.iterdir() if path.is_dir())
        shutil.copytree(libraries, game.folder / libraries.name)
        with Display() as display:
            RUN.layout = read_layout(layout_tool)
            running = Program(display, program, game,
                              environment=hostile_environment(scratch))
            loaded = libraries_loaded(running.process.pid)
            qt = sorted(path for path in loaded if "/libQt6" in path or "/plugins/" in path)
            carried = str(game.folder / libraries.name)
            foreign = [path for path in qt if not path.startswith(carried + "/")]
            check(qt and not foreign, f"Qt is not the carried one: {foreign}")
            check(any(path.endswith("/platforms/libqxcb.so") for path in qt),
                  "the carried X11 plugin was not loaded")
            running.click("Disable all sounds")
            reached = wait_for(lambda: game.state().split() ==
                               [f"{libraries.name}=mixed", *SILENT.split()])
            check(reached, f"after a click the folder is {game.state()!r}; the program said: "
                  f"{running.said()}")
            return len(qt)
    finally:
        if running:
            running.close()
        game.cleanup()


def check_says_its_folder_is_missing(program, scratch):
    """The program copied without its folder: a system with a Qt of its own starts it with
    that Qt, and it says in one line which folder to copy where."""
    alone = scratch / "without its folder"
    alone.mkdir()
    shutil.copy2(program, alone)
    libraries = next(path for path in program.parent.iterdir() if path.is_dir())
    result = subprocess.run([alone / program.name], capture_output=True, text=True,
                            stdin=subprocess.DEVNULL, timeout=60)
    said = result.stderr.splitlines()
    check(result.returncode == 1 and len(said) == 1,
          f"without its folder it ended with status {result.returncode}, saying {said}")
    check(libraries.name in said[0] and str(alone) in said[0],
          f"without its folder it said {said[0]!r}, which names neither {libraries.name} nor "
          f"{alone}")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    dist, layout_tool, license_file = (Path(value) for value in sys.argv[1:])
    archives = sorted(dist.glob("*-linux-x86_64.tar.xz")) if dist.is_dir() else []
    if len(archives) != 1:
        print(f"{dist} holds no Linux archive: run make dist first")
        return 1
    with tempfile.TemporaryDirectory(prefix="plimo-linux-archive-") as scratch:
        try:
            folder = unpack(archives[0], Path(scratch))
            program, kind = check_program_is_a_program(folder)
            files, sources = check_texts(folder, license_file.read_text())
            qt = check_runs_with_what_it_carries(folder, program, layout_tool.resolve(),
                                                 Path(scratch))
            check_says_its_folder_is_missing(program, Path(scratch))
        except Failure as failure:
            print(f"FAIL - {archives[0].name}: {failure}")
            return 1
    print(f"ok - {archives[0].name}: {program.name} is {kind} to a file manager; the notices name its {files} carried files and their {sources} "
          f"Debian source packages; it switched a game folder with the {qt} Qt files it carries, "
          "a foreign Qt Core and the system's plugins named in its environment; without its "
          "folder it said which folder to copy")
    return 0


if __name__ == "__main__":
    sys.exit(main())
