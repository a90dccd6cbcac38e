// SPDX-License-Identifier: MIT
// Bitmaps stored deflated in the program's resources: the skin drawings.
//
// Such a resource (type RCDATA) is a bitmap's BITMAPINFOHEADER, as a BMP
// file holds it, followed by the zlib stream of its pixel rows, as the file
// stores them (shell/win32/resources/deflate_bmp.py makes it from the BMP
// file at build time). Only 24-bit uncompressed bitmaps are taken.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace plinvor {

// A DIB section of the bitmap that `resource` holds, or null (with
// ERROR_INVALID_DATA as the last error) when it is not such a bitmap, is
// truncated or its pixels fail their check. The caller deletes it
// (DeleteObject).
HBITMAP DeflatedBitmap(std::span<const std::uint8_t> resource);

// The bitmap of the RCDATA resource `name` of `module`, or null (the last
// error says why).
HBITMAP LoadDeflatedBitmap(HINSTANCE module, const wchar_t* name);

}  // namespace plinvor
