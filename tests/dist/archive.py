"""A release archive unpacked for a test."""

import tarfile
from pathlib import Path

from harness import check


def unpack(archive, into):
    """The archive's one top folder, unpacked into the folder given; an entry outside it, or a
    second top folder, fails the test."""
    with tarfile.open(archive) as files:
        names = files.getnames()
        check(all(not name.startswith(("/", "..")) and ".." not in Path(name).parts
                  for name in names), "the archive has entries outside its folder")
        files.extractall(into)
    top = {Path(name).parts[0] for name in names}
    check(len(top) == 1, f"the archive has more than one top folder: {sorted(top)}")
    return into / top.pop()
