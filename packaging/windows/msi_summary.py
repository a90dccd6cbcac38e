#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Sets what wixl leaves to chance in an MSI's summary information.

    msi_summary.py MSI PACKAGE_CODE EPOCH

wixl (msitools 0.101) writes a random package code (the summary's revision
number) whatever the Package element says, and the time it runs as the
creation and last-saved times; it has no option for either. This writes
PACKAGE_CODE ({XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}) and EPOCH (seconds
since 1970) in their place, in the file itself: the values have the same
size, so nothing else moves. It checks what it reads (the compound file's
layout, the three properties and their types) and reads the result back;
anything unexpected is an error and the MSI is left as it was.
"""

import re
import struct
import sys

SUMMARY_STREAM = "\x05SummaryInformation"
FMTID_SUMMARY = bytes.fromhex("e0859ff2f94f6810ab9108002b27b3d9")
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
END_OF_CHAIN = 0xFFFFFFFE
# FILETIME counts 100 ns from 1601-01-01; Unix time seconds from 1970-01-01.
FILETIME_1970 = 116444736000000000


class Error(Exception):
    pass


class CompoundFile:
    """The parts of a compound file (an MSI's container) needed to find one
    stream's bytes in the file."""

    def __init__(self, data):
        self.data = data
        if data[:8] != bytes.fromhex("d0cf11e0a1b11ae1"):
            raise Error("not a compound file")
        (sector_shift, mini_shift) = struct.unpack_from("<HH", data, 0x1E)
        self.sector = 1 << sector_shift
        self.mini_sector = 1 << mini_shift
        (fat_sectors, self.dir_start, _, self.mini_cutoff, mini_fat_start, _, difat_start,
         difat_sectors) = struct.unpack_from("<IIIIIIII", data, 0x2C)
        difat = list(struct.unpack_from("<109I", data, 0x4C))
        while difat_sectors:
            entries = struct.unpack_from("<%dI" % (self.sector // 4), data, self.offset(difat_start))
            difat += entries[:-1]
            difat_start = entries[-1]
            difat_sectors -= 1
        self.fat = []
        for sector in difat[:fat_sectors]:
            self.fat += struct.unpack_from("<%dI" % (self.sector // 4), data, self.offset(sector))
        mini_fat_bytes = b"".join(data[o:o + self.sector] for o in self.chain(mini_fat_start))
        self.mini_fat = struct.unpack("<%dI" % (len(mini_fat_bytes) // 4), mini_fat_bytes)

    def offset(self, sector):
        return (sector + 1) * self.sector

    def chain(self, start):
        """File offsets of the sectors of the chain that starts at start."""
        offsets, sector = [], start
        while sector != END_OF_CHAIN:
            if sector >= len(self.fat) or len(offsets) > len(self.fat):
                raise Error("broken sector chain")
            offsets.append(self.offset(sector))
            sector = self.fat[sector]
        return offsets

    def entries(self):
        """(name, start, size) of each directory entry; the root's first."""
        directory = b"".join(self.data[o:o + self.sector] for o in self.chain(self.dir_start))
        for at in range(0, len(directory), 128):
            name_length, kind = struct.unpack_from("<HB", directory, at + 64)
            if kind == 0:
                continue
            name = directory[at:at + max(name_length - 2, 0)].decode("utf-16-le")
            start, size = struct.unpack_from("<IQ", directory, at + 116)
            yield name, start, size

    def stream_offsets(self, wanted):
        """The file offset of each byte of the stream named wanted."""
        entries = list(self.entries())
        root_start = entries[0][1]
        for name, start, size in entries:
            if name != wanted:
                continue
            if size >= self.mini_cutoff:
                blocks, block = self.chain(start), self.sector
            else:
                # In the mini stream, itself the root entry's chain.
                mini_stream = [o + i for o in self.chain(root_start) for i in range(self.sector)]
                blocks, sector = [], start
                while sector != END_OF_CHAIN:
                    if sector >= len(self.mini_fat) or len(blocks) > len(self.mini_fat):
                        raise Error("broken mini sector chain")
                    blocks.append(mini_stream[sector * self.mini_sector])
                    sector = self.mini_fat[sector]
                block = self.mini_sector
            return [o + i for o in blocks for i in range(block)][:size]
        raise Error("no stream %r" % wanted)


def summary_properties(stream):
    """{pid: (type, offset of the value in the stream)} of the summary."""
    if len(stream) < 48 or stream[28:44] != FMTID_SUMMARY:
        raise Error("the summary stream has no summary property set")
    (section,) = struct.unpack_from("<I", stream, 44)
    _, count = struct.unpack_from("<II", stream, section)
    properties = {}
    for i in range(count):
        pid, at = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        (kind,) = struct.unpack_from("<I", stream, section + at)
        properties[pid] = (kind, section + at + 4)
    return properties


def patch(data, package_code, epoch):
    """The MSI data with the package code and times set."""
    cf = CompoundFile(bytes(data))
    offsets = cf.stream_offsets(SUMMARY_STREAM)
    stream = bytes(data[o] for o in offsets)
    properties = summary_properties(stream)
    changes = []
    for pid, kind in ((PID_REVNUMBER, VT_LPSTR), (PID_CREATE_DTM, VT_FILETIME), (PID_LASTSAVE_DTM, VT_FILETIME)):
        if properties.get(pid, (None,))[0] != kind:
            raise Error("summary property %d is missing or not of type %d" % (pid, kind))
        at = properties[pid][1]
        if kind == VT_LPSTR:
            (length,) = struct.unpack_from("<I", stream, at)
            value = package_code.encode("ascii") + b"\0"
            if length != len(value):
                raise Error("the revision number has %d bytes, the package code %d" % (length, len(value)))
            at += 4
        else:
            value = struct.pack("<Q", FILETIME_1970 + epoch * 10_000_000)
        changes.append((at, value))
    out = bytearray(data)
    for at, value in changes:
        for i, byte in enumerate(value):
            out[offsets[at + i]] = byte
    return out


def read_back(data):
    cf = CompoundFile(bytes(data))
    stream = bytes(data[o] for o in cf.stream_offsets(SUMMARY_STREAM))
    properties = summary_properties(stream)
    at = properties[PID_REVNUMBER][1]
    (length,) = struct.unpack_from("<I", stream, at)
    code = stream[at + 4:at + 4 + length - 1].decode("ascii")
    times = [struct.unpack_from("<Q", stream, properties[p][1])[0] for p in (PID_CREATE_DTM, PID_LASTSAVE_DTM)]
    return code, [(t - FILETIME_1970) // 10_000_000 for t in times]


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    msi, package_code, epoch = argv[1], argv[2].upper(), int(argv[3])
    if not re.fullmatch(r"\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}", package_code):
        sys.exit("msi_summary.py: %s is not a package code {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" % argv[2])
    with open(msi, "rb") as f:
        data = f.read()
    try:
        out = patch(data, package_code, epoch)
        if read_back(out) != (package_code, [epoch, epoch]) or len(out) != len(data):
            raise Error("the summary does not read back as written")
    except (Error, struct.error, UnicodeDecodeError, IndexError) as e:
        sys.exit("msi_summary.py: %s: %s" % (msi, e))
    with open(msi, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv)
