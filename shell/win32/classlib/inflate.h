// SPDX-License-Identifier: MIT
// Inflate: a zlib stream (RFC 1950 around the deflate format of RFC 1951)
// back into its bytes. The program's skin drawings are stored deflated (some
// 12 times smaller than as bitmaps) and only the drawing of the monitor's
// scale is inflated, at start-up.
#pragma once

#include <cstdint>
#include <span>

namespace plinvor {

// Inflates the zlib stream `in` into `out`, which must be exactly as long as
// what the stream holds. True when it is: the stream is whole and well
// formed, fills `out` exactly and its Adler-32 check matches. False
// otherwise (truncated, malformed, a preset dictionary, too much or too
// little data, a wrong check), `out` then holding anything. Never reads or
// writes outside the two spans, whatever `in` holds.
// Example: the stream 78 DA 4B 4C 4A 06 00 02 4D 01 27 into 3 bytes gives
// "abc".
bool Inflate(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

// The Adler-32 check of `data` (RFC 1950): 1 for no bytes.
std::uint32_t Adler32(std::span<const std::uint8_t> data);

}  // namespace plinvor
