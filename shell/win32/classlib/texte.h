// SPDX-License-Identifier: MIT
// Text at the seam between Windows (UTF-16) and the converter (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace plinvor {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD, so that a field's
// text always reaches the converter as valid UTF-8 (and then does not read).
std::string Utf8(std::wstring_view utf16);
// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::wstring Utf16(std::string_view utf8);

// The same UTF-16 units, as the portable rules (char16_t) and as Windows
// (wchar_t, 16 bits there) hold them.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
inline std::u16string_view AsUtf16(std::wstring_view text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
inline std::wstring_view AsWide(std::u16string_view text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

}  // namespace plinvor
