#!/usr/bin/env python3
"""The switches on real file systems: each one made afresh in an image under the build folder
(or in memory), mounted, and the tests of filesystem_switches run on it. It takes root and
loop devices; where either is missing it says why in one line and counts as skipped.

usage: filesystems_test.py DRIVER WORK_FOLDER
"""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

SKIPPED = 77  # the test's SKIP_RETURN_CODE


@dataclass
class FileSystem:
    name: str
    kernel_type: str  # what /proc/filesystems must list
    size_mb: int = 0  # of the image it is made in; none for those made in memory
    make: tuple = ()  # the command that makes it, the image's loop device last
    mount: tuple = ()  # the command that mounts it, before the device and the folder
    redirect_dir: str = ""  # for an overlay: whether it may rename a folder of its lower layer


FILE_SYSTEMS = [
    FileSystem("ext4", "ext4", 64, ("mkfs.ext4", "-q", "-F"), ("mount", "-t", "ext4")),
    # xfs refuses to be made smaller than 300 MB; the image is sparse.
    FileSystem("xfs", "xfs", 320, ("mkfs.xfs", "-q", "-f"), ("mount", "-t", "xfs")),
    FileSystem("btrfs", "btrfs", 128, ("mkfs.btrfs", "-q", "-f"), ("mount", "-t", "btrfs")),
    FileSystem("tmpfs", "tmpfs"),
    FileSystem("exFAT (FUSE)", "fuseblk", 64, ("mkfs.exfat",), ("mount.exfat-fuse",)),
    FileSystem("NTFS (FUSE)", "fuseblk", 64, ("mkntfs", "-F", "-Q", "-q"), ("ntfs-3g",)),
    FileSystem("overlay, redirect_dir=off", "overlay", redirect_dir="off"),
    FileSystem("overlay, redirect_dir=on", "overlay", redirect_dir="on"),
]

# The game folders an overlay's lower layer holds before it is mounted, in the notation of the
# tests' GameFolder: each set a folder with its marker.
LOWER_GAMES = {
    "normal": {"sound": "full", "sound1": "plimo"},
    "silent": {"sound1": "plimo", "sound2": "full"},
    "plimo only": {"sound": "plimo", "sound2": "full"},
}


class Failure(Exception):
    pass


# How long making, mounting or trying one file system may take before it counts as hung.
TIME_LIMIT = 120


def run(command, cwd=None):
    try:
        done = subprocess.run([str(word) for word in command], cwd=cwd, capture_output=True,
                              text=True, stdin=subprocess.DEVNULL, timeout=TIME_LIMIT)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(map(str, command))} did not end in {TIME_LIMIT} s") from None
    if done.returncode != 0:
        raise Failure(f"{' '.join(map(str, command))} failed ({done.returncode}):\n"
                      f"{done.stdout}{done.stderr}")
    return done.stdout


def unmount(folder):
    if subprocess.run(["umount", str(folder)], capture_output=True).returncode != 0:
        subprocess.run(["umount", "--lazy", str(folder)], capture_output=True)


def mount_table():
    """Each mount point with its file system's type, from the kernel's own table, which writes
    a space, a tab, a backslash or a line end in a path as a backslash and three octal digits."""
    for line in Path("/proc/self/mountinfo").read_text().splitlines():
        fields = line.split()
        point = fields[4].encode().decode("unicode_escape").encode("latin-1").decode()
        yield Path(point), fields[fields.index("-") + 1]


def mount_points_under(folder):
    """What is mounted under a folder, deepest first."""
    found = [point for point, _ in mount_table() if point.is_relative_to(folder)]
    return sorted(found, key=lambda point: len(point.parts), reverse=True)


def clear_leftovers(work):
    """What an earlier run, ended before it could clean up, left mounted or attached."""
    for point in mount_points_under(work):
        unmount(point)
    for backing in Path("/sys/block").glob("loop*/loop/backing_file"):
        with contextlib.suppress(OSError):
            if Path(backing.read_text().strip()).is_relative_to(work):
                subprocess.run(["losetup", "-d", f"/dev/{backing.parts[3]}"],
                               capture_output=True)
    shutil.rmtree(work, ignore_errors=True)


def why_not(system):
    """Why the kernel cannot mount the file system, or None."""
    def listed():
        return any(line.split()[-1] == system.kernel_type
                   for line in Path("/proc/filesystems").read_text().splitlines())
    if not listed() and shutil.which("modprobe"):
        subprocess.run(["modprobe", "-q", system.kernel_type.removesuffix("blk")],
                       capture_output=True)
    if not listed():
        return f"the kernel has no {system.kernel_type}"
    if system.kernel_type == "fuseblk" and not Path("/dev/fuse").exists():
        return "there is no /dev/fuse"
    return None


def why_not_here(work):
    """Why no file system can be mounted on this machine, or None."""
    if os.geteuid() != 0:
        return "mounting file systems takes root"
    if not Path("/dev/loop-control").exists():
        return "this machine has no loop devices"
    clear_leftovers(work)
    trial = work / "trial"
    trial.mkdir(parents=True)
    tried = subprocess.run(["mount", "-t", "tmpfs", "plimo-trial", str(trial)],
                           capture_output=True, text=True)
    if tried.returncode != 0:
        return f"the system lets nothing be mounted here ({tried.stderr.strip()})"
    unmount(trial)
    return None


def mounted(system, work, cleanup):
    """The file system, made and mounted in a folder of its own; the driver's arguments for it."""
    slug = "".join(letter if letter.isalnum() else "-" for letter in system.name)
    folder = work / slug
    folder.mkdir()
    if system.kernel_type == "tmpfs":
        run(["mount", "-t", "tmpfs", "-o", "size=64m", "plimo-tmpfs", folder])
        cleanup.callback(unmount, folder)
        return folder, []
    if system.kernel_type == "overlay":
        # The layers in memory, where the overlay can keep its attributes whatever the build
        # folder lies on; named relative to them, so no letter of the build folder's path is
        # read as a separator of the overlay's options.
        layers = work / f"{slug}-layers"
        layers.mkdir()
        run(["mount", "-t", "tmpfs", "-o", "size=64m", "plimo-layers", layers])
        cleanup.callback(unmount, layers)
        for layer in ("lower", "upper", "work"):
            (layers / layer).mkdir()
        for game, entries in LOWER_GAMES.items():
            for name, kind in entries.items():
                (layers / "lower" / "games" / game / name).mkdir(parents=True)
                (layers / "lower" / "games" / game / name / "set.txt").write_text(kind)
        run(["mount", "-t", "overlay", "plimo-overlay", "-o",
             f"lowerdir=lower,upperdir=upper,workdir=work,redirect_dir={system.redirect_dir}",
             folder], cwd=layers)
        cleanup.callback(unmount, folder)
        return folder, ["--lower-layer", folder / "games", "--lower-renames",
                        "yes" if system.redirect_dir == "on" else "exdev"]
    image = work / f"{slug}.img"
    with open(image, "wb") as made:
        made.truncate(system.size_mb << 20)
    device = run(["losetup", "--find", "--show", image]).strip()
    cleanup.callback(subprocess.run, ["losetup", "-d", device], capture_output=True)
    run([*system.make, device])
    run([*system.mount, device, folder])
    cleanup.callback(unmount, folder)
    return folder, []


def mounted_type(folder):
    types = [kind for point, kind in mount_table() if point == folder]
    return types[-1] if types else None


def try_on(driver, system, work):
    with contextlib.ExitStack() as cleanup:
        folder, arguments = mounted(system, work, cleanup)
        if mounted_type(folder) != system.kernel_type:
            raise Failure(f"mounted as {mounted_type(folder)}, not {system.kernel_type}")
        lines = run([driver, folder, *arguments]).splitlines()
        return ", ".join(line for line in lines if "sensitive" in line or "rows tried" in line)


def main():
    driver, work_base = Path(sys.argv[1]), Path(sys.argv[2]).resolve()
    # Ended by a time limit, it still unmounts what it mounted.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if reason := why_not_here(work_base):
        print(f"filesystems: skipped: {reason}")
        return SKIPPED
    work = Path(tempfile.mkdtemp(dir=work_base))
    failed = []
    tried = 0
    try:
        for system in FILE_SYSTEMS:
            if reason := why_not(system):
                print(f"{system.name}: skipped: {reason}")
                continue
            started = time.monotonic()
            try:
                found = try_on(driver, system, work)
                print(f"{system.name}: {found}: passed, {time.monotonic() - started:.1f} s")
            except Failure as failure:
                print(f"{system.name}: FAILED: {failure}")
                failed.append(system.name)
            tried += 1
    finally:
        clear_leftovers(work_base)
    if failed:
        print(f"failed on {', '.join(failed)}")
        return 1
    if tried == 0:
        print("filesystems: skipped: the kernel has none of the file systems")
        return SKIPPED
    print(f"the switches kept every set on {tried} file systems")
    return 0


if __name__ == "__main__":
    sys.exit(main())
