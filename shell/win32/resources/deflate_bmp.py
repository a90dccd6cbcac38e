#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# deflate_bmp.py BMP OUT: writes a 24-bit uncompressed BMP file as the
# program stores its skin drawings (shell/win32/classlib/deflated_bitmap.h):
# its BITMAPINFOHEADER, then the zlib stream (level 9) of its pixel rows as
# the file stores them. The same BMP gives the same bytes.
import struct
import sys
import zlib


def main(source, target):
    data = open(source, "rb").read()
    if data[:2] != b"BM" or len(data) < 54:
        sys.exit(f"{source}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    header = bytearray(data[14:54])
    (size, width, height, planes, bits, compression, _, _, _, used, _) = struct.unpack("<IiiHHIIiiII", header)
    if size != 40 or planes != 1 or bits != 24 or compression != 0 or used != 0 or width <= 0:
        sys.exit(f"{source}: not a 24-bit uncompressed bitmap with a 40-byte header")
    stride = (width * 3 + 3) // 4 * 4
    pixels = data[offset:offset + stride * abs(height)]
    if len(pixels) != stride * abs(height):
        sys.exit(f"{source}: truncated")
    struct.pack_into("<I", header, 20, len(pixels))  # biSizeImage, which writers may leave at 0
    with open(target, "wb") as out:
        out.write(bytes(header) + zlib.compress(pixels, 9))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: deflate_bmp.py BMP OUT")
    main(sys.argv[1], sys.argv[2])
