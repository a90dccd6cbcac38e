// SPDX-License-Identifier: MIT
// UTF-8 read one character at a time and written again as UTF-16, at
// compile time or at run time, for the texts that both programs take from
// UTF-8 (the crash reports' words, the decimal separator).
#pragma once

#include <cstddef>
#include <string_view>

namespace plinvor {

// One character of a UTF-8 text: its code point and how many bytes it takes.
struct Utf8Character {
  char32_t code;
  std::size_t length;
};

// The character that starts at `utf8[at]`, read by what its lead byte
// announces: the caller knows the text to be UTF-8 by structure (a lead byte
// and as many continuation bytes as it announces).
// Example: ReadUtf8("\xC3\xA9", 0) is {U+00E9, 2}.
constexpr Utf8Character ReadUtf8(std::string_view utf8, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[at + k]); };
  char32_t code = byte(0);
  std::size_t length = 1;
  if (code >= 0xF0) {
    code &= 0x07, length = 4;
  } else if (code >= 0xE0) {
    code &= 0x0F, length = 3;
  } else if (code >= 0xC0) {
    code &= 0x1F, length = 2;
  }
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(k) & 0x3Fu);
  return {code, length};
}

// Whether `c` names a character, written in its shortest form: not an
// overlong form, not a surrogate, not beyond U+10FFFF.
constexpr bool IsCharacter(const Utf8Character& c) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return c.length >= 1 && c.length <= 4 && c.code >= kSmallest[c.length] &&
         !(c.code >= 0xD800 && c.code <= 0xDFFF) && c.code <= 0x10FFFF;
}

// Hands `code` to `put` as UTF-16: one unit, or a surrogate pair beyond
// U+FFFF.
template <typename Put>
constexpr void WriteUtf16(char32_t code, Put put) {
  if (code < 0x10000) {
    put(static_cast<char16_t>(code));
    return;
  }
  code -= 0x10000;
  put(static_cast<char16_t>(0xD800 + (code >> 10)));
  put(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

}  // namespace plinvor
