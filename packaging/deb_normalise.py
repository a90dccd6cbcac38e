#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a Debian package that CPack made again, without what the build's
umask and folder left in it.

    deb_normalise.py PACKAGE EPOCH

CPack (3.25) has no option for either: it gives the package's ar members,
the folders it makes itself (those of the -dbgsym package) and the debug
file the permissions that the umask leaves, and the -dbgsym package's
md5sums names each file by its absolute path in the build folder. This
writes PACKAGE again with the same members and files, in the same order,
and the same contents, except:
  - every ar member 0644, every folder 0755, every file 0755 when its owner
    may run it and 0644 otherwise, all owned by root, all of time EPOCH;
  - md5sums made from the files themselves (their paths relative to the
    root, as dpkg wants them), after checking that CPack's lists the same
    files with the same sums;
  - the archives compressed again (gzip without a time stamp, xz).
It reads back what it wrote and checks that it holds the same files and
contents; anything unexpected is an error and PACKAGE is left as it was.
"""

import gzip
import hashlib
import io
import lzma
import sys
import tarfile

AR_MAGIC = b"!<arch>\n"


def read_ar(data):
    """[(name, contents)] of an ar archive."""
    if not data.startswith(AR_MAGIC):
        raise ValueError("not an ar archive")
    members, at = [], len(AR_MAGIC)
    while at < len(data):
        header = data[at:at + 60]
        if len(header) != 60 or header[58:60] != b"`\n":
            raise ValueError("broken ar header at %d" % at)
        name = header[:16].decode("ascii").rstrip(" ").rstrip("/")
        size = int(header[48:58])
        members.append((name, data[at + 60:at + 60 + size]))
        at += 60 + size + (size & 1)
    return members


def write_ar(members, epoch):
    out = bytearray(AR_MAGIC)
    for name, contents in members:
        out += b"%-16s%-12d%-6d%-6d%-8s%-10d`\n" % (name.encode("ascii"), epoch, 0, 0, b"100644", len(contents))
        out += contents + (b"\n" if len(contents) & 1 else b"")
    return bytes(out)


def read_tar(data):
    """[(TarInfo, contents or None)] of a compressed tar, in order."""
    with tarfile.open(fileobj=io.BytesIO(data)) as tar:
        return [(m, tar.extractfile(m).read() if m.isfile() else None) for m in tar.getmembers()]


def write_tar(entries, epoch, compress):
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w", format=tarfile.GNU_FORMAT) as tar:
        for info, contents in entries:
            info.uid = info.gid = 0
            info.uname = info.gname = "root"
            info.mtime = epoch
            if info.isdir():
                info.mode = 0o755
            elif info.isfile():
                info.mode = 0o755 if info.mode & 0o100 else 0o644
            tar.addfile(info, io.BytesIO(contents) if contents is not None else None)
    return compress(buffer.getvalue())


def md5sums(data_entries):
    """dpkg's md5sums of the package's regular files."""
    lines = []
    for info, contents in data_entries:
        if info.isfile():
            path = info.name[2:] if info.name.startswith("./") else info.name
            lines.append("%s  %s\n" % (hashlib.md5(contents).hexdigest(), path))
    return "".join(lines)


def check_md5sums(cpacks, ours):
    """CPack's md5sums lists the same files and sums, whatever their prefix."""
    theirs = sorted(line.split("  ", 1) for line in cpacks.splitlines() if line)
    mine = sorted(line.split("  ", 1) for line in ours.splitlines())
    if len(theirs) != len(mine) or any(
        s1 != s2 or not (p1 == p2 or p1.endswith("/" + p2)) for (s1, p1), (s2, p2) in zip(theirs, mine)
    ):
        raise ValueError("CPack's md5sums lists other files or sums than the package holds")


def compressor(name):
    if name.endswith(".gz"):
        return lambda data: gzip.compress(data, compresslevel=9, mtime=0)
    if name.endswith(".xz"):
        return lambda data: lzma.compress(data, format=lzma.FORMAT_XZ, check=lzma.CHECK_CRC64, preset=9)
    raise ValueError("member %s: compressed in a way this does not know" % name)


def normalise(package, epoch):
    members = read_ar(package)
    names = [name for name, _ in members]
    if names[0] != "debian-binary" or not names[1].startswith("control.tar") or not names[2].startswith("data.tar"):
        raise ValueError("members %s, not debian-binary, control.tar.*, data.tar.*" % names)
    data_entries = read_tar(members[2][1])
    control_entries = read_tar(members[1][1])
    sums = md5sums(data_entries)
    control = []
    for info, contents in control_entries:
        if info.name in ("./md5sums", "md5sums"):
            check_md5sums(contents.decode("utf-8"), sums)
            contents = sums.encode("utf-8")
            info.size = len(contents)
        control.append((info, contents))
    out = [
        members[0],
        (names[1], write_tar(control, epoch, compressor(names[1]))),
        (names[2], write_tar(data_entries, epoch, compressor(names[2]))),
    ]
    return write_ar(out, epoch), data_entries, control


def same_files(a, b):
    return [(i.name, i.type, c) for i, c in a] == [(i.name, i.type, c) for i, c in b]


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    path, epoch = argv[1], int(argv[2])
    with open(path, "rb") as f:
        original = f.read()
    try:
        result, data_entries, control = normalise(original, epoch)
        again = read_ar(result)
        if not (same_files(read_tar(again[2][1]), data_entries) and same_files(read_tar(again[1][1]), control)):
            raise ValueError("the package does not read back as written")
    except (ValueError, tarfile.TarError, lzma.LZMAError, OSError, IndexError) as e:
        sys.exit("deb_normalise.py: %s: %s" % (path, e))
    with open(path, "wb") as f:
        f.write(result)


if __name__ == "__main__":
    main(sys.argv)
