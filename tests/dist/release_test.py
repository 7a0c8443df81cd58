#!/usr/bin/env python3
"""What a player downloads, checked as a player and a maintainer would: the checksums verify,
the players' README has Windows line ends, the notices name every part that the linker put
into the .exe, and the .exe unpacked from the zip into a folder whose name has spaces and
non-ASCII letters switches a game folder under wine.

usage: release_test.py DIST_DIR LINK_MAP LAYOUT_TOOL ARTEFACT_DIR --wine PREFIX
"""

import hashlib
import re
import subprocess
import sys
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from harness import (NORMAL, RUN, SILENT, Failure, Game, Program, Wine,  # noqa: E402
                     check, expect_state, read_layout, wait_for, write_waits)
from xvfb import Display  # noqa: E402

# What each library or object that the linker took from outside the project is part of, as
# the notices name it. System import libraries are told apart by the DLLs the .exe imports.
COMPONENTS = {
    "libstdc++.a": "GCC runtime",
    "libgcc.a": "GCC runtime",
    "libgcc_eh.a": "GCC runtime",
    "libssp.a": "GCC runtime",
    "crtbegin.o": "GCC runtime",
    "crtend.o": "GCC runtime",
    "libwinpthread.a": "winpthreads",
    "libpthread.a": "winpthreads",
    "crt2.o": "MinGW-w64 runtime",
    "crt2u.o": "MinGW-w64 runtime",
    "libmingw32.a": "MinGW-w64 runtime",
    "libmingwex.a": "MinGW-w64 runtime",
    "libmoldname.a": "MinGW-w64 runtime",
    "libmsvcrt.a": "MinGW-w64 runtime",
    "libuuid.a": "MinGW-w64 runtime",
}
CARRIED = ["Plimo Credit Script", "Dancing Script", "Reserved Font Name",
           "SIL OPEN FONT LICENSE Version 1.1", "GCC RUNTIME LIBRARY EXCEPTION",
           # The font's copyright as its name table gives it, and the permission notices of
           # the standard library's containers, which ask to appear in the documentation.
           "Copyright (c) 2011 by Pablo Impallari", "Hewlett-Packard Company",
           "Silicon Graphics Computer Systems", "supporting documentation"]
# What the players' README must say, as the Linux one does.
README_SAYS = ["MIT licence", "The Plimo Sound developers", "LICENSE.txt", "Open game folder",
               "Exit", "Alert to desktop when plimo drops", "Get-FileHash", "certutil"]


def linked_inputs(link_map):
    """Every archive member and object file the linker took, by the file it came from."""
    text = link_map.read_text(errors="replace")
    members = set(re.findall(r"^(\S+\.a)\(", text, re.MULTILINE))
    objects = set(re.findall(r"^LOAD (\S+\.o)$", text, re.MULTILINE))
    return members | objects


def components_linked(link_map, imported_dlls, project_folders):
    needed, unknown = set(), set()
    for path in linked_inputs(link_map):
        name = Path(path).name
        if any(Path(path).resolve().is_relative_to(folder) for folder in project_folders):
            continue
        if name in COMPONENTS:
            needed.add(COMPONENTS[name])
        elif name.startswith("lib") and name[3:-2].lower() + ".dll" in imported_dlls:
            continue
        else:
            unknown.add(path)
    return needed, unknown


def imported(executable):
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(executable)], check=True,
                          capture_output=True, text=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}


def check_archives(dist):
    sums = (dist / "SHA256SUMS").read_text().splitlines()
    listed = {}
    for line in sums:
        digest, name = line.split("  ", 1)
        listed[name] = digest
    archives = sorted(path.name for path in dist.iterdir() if path.name != "SHA256SUMS")
    check(sorted(listed) == archives, f"SHA256SUMS lists {sorted(listed)}, dist has {archives}")
    for name, digest in listed.items():
        actual = hashlib.sha256((dist / name).read_bytes()).hexdigest()
        check(actual == digest, f"{name}: sha256 {actual}, SHA256SUMS says {digest}")
    windows = [dist / name for name in archives if name.endswith("-windows.zip")]
    check(len(windows) == 1, f"one Windows zip expected among {archives}")
    check(any(name.endswith("-linux-x86_64.tar.xz") for name in archives),
          "no Linux archive")
    return windows[0]


def check_texts(zipped, executable):
    names = zipped.namelist()
    texts = ["README.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"]
    check(sorted(names) == sorted([*texts, executable]), f"the zip holds {names}")
    for name in texts:
        text = zipped.read(name)
        bare = text.replace(b"\r\n", b"").count(b"\n")
        check(bare == 0 and text.endswith(b"\r\n"), f"{name} has {bare} lines without CRLF")
    notices = zipped.read("THIRD-PARTY-NOTICES.txt").decode()
    for phrase in CARRIED:
        check(phrase in notices, f"the notices do not say {phrase!r}")
    readme = " ".join(zipped.read("README.txt").decode().split())
    for phrase in README_SAYS:
        check(phrase in readme, f"the README does not say {phrase!r}")
    license_text = (Path(__file__).resolve().parents[2] / "LICENSE").read_text()
    check(zipped.read("LICENSE.txt").decode().replace("\r\n", "\n") == license_text,
          "the zip's LICENSE.txt is not the repository's LICENSE")
    return notices


def check_notices_cover_the_link(notices, link_map, unpacked, project_folders):
    needed, unknown = components_linked(link_map, imported(unpacked), project_folders)
    check(not unknown, f"the linker put in parts the notices know nothing of: {sorted(unknown)}")
    check({"GCC runtime", "MinGW-w64 runtime"} <= needed,
          f"the link map shows only {sorted(needed)}: is it the .exe's?")
    for component in needed:
        check(component in notices, f"the .exe links {component}; the notices do not name it")
    return needed


def main():
    dist, link_map, layout_tool, artefacts = (Path(value) for value in sys.argv[1:5])
    if sys.argv[5:6] != ["--wine"]:
        sys.exit(__doc__)
    if not (dist / "SHA256SUMS").exists():
        print(f"{dist} holds no release: run make dist first")
        return 1
    RUN.platform = Wine(sys.argv[6])
    RUN.artefacts = artefacts
    project_folders = [Path(__file__).resolve().parents[2], link_map.resolve().parent]
    game = None
    try:
        windows_zip = check_archives(dist)
        with zipfile.ZipFile(windows_zip) as zipped:
            executable = next(name for name in zipped.namelist() if name.endswith(".exe"))
            RUN.program_name = executable
            notices = check_texts(zipped, executable)
            game = Game(NORMAL)
            zipped.extract(executable, game.folder)
        unpacked = game.folder / executable
        linked = check_notices_cover_the_link(notices, link_map, unpacked, project_folders)
        with Display() as display:
            program = None
            try:
                RUN.platform.prepare(display)
                RUN.row = "the unpacked program switches a game folder"
                RUN.layout = read_layout(layout_tool)
                program = Program(display, unpacked, game, ["wine", str(unpacked)])
                program.click("Disable all sounds")
                # A click that fails shows a report instead of changing the folders.
                wait_for(lambda: game.state() == SILENT or program.reports(),
                         what="the folders changed")
                check(not program.reports(), "a report appeared")
                expect_state(game, SILENT)
            finally:
                if program:
                    program.close()
                RUN.platform.finish()
                write_waits()
    except Failure as failure:
        print(f"FAIL - the release: {failure}")
        return 1
    finally:
        if game:
            game.cleanup()
    print(f"ok - {windows_zip.name}: checksums, line ends, the notices of every part linked "
          f"({', '.join(sorted(linked))}), and the unpacked program switches a game folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
