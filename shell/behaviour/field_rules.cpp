// SPDX-License-Identifier: MIT
#include "shell/behaviour/field_rules.h"

#include <algorithm>

#include "shell/behaviour/unicode.h"

namespace plinvor {

bool FitsTextBound(std::size_t length, std::size_t removed, std::size_t inserted, std::size_t bound) {
  // removed is clamped to length so that kept cannot wrap, and kept is compared with bound minus
  // inserted (checked first) so that no sum overflows. Example: (100000, 3, 3) keeps 99997, and
  // 99997 <= 100000 - 3.
  const std::size_t kept = length - std::min(removed, length);
  return inserted <= bound && kept <= bound - inserted;
}

bool IsBlank(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::u16string_view> PastedText(std::u16string_view text) {
  const std::u16string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

bool ChangeReport::Edited() {
  // Inside a key's action the change waits for the key's release or for the focus leaving.
  if (keyDepth_ > 0) {
    pending_ = true;
    return false;
  }
  return true;
}

bool ChangeReport::FocusLost() {
  const bool report = pending_;
  // The flag is cleared, so a later release or focus loss does not report the change twice.
  pending_ = false;
  return report;
}

std::optional<std::u16string> KeypadDecimalText(std::u16string_view typed, const Separateur& decimal) {
  if (decimal.empty() || (typed != u"." && typed != u",")) return std::nullopt;
  // A Separateur is one character by structure; bytes that name none (an
  // overlong form, a surrogate, beyond U+10FFFF) type nothing of ours.
  const Utf8Character c = ReadUtf8(decimal, 0);
  if (!IsCharacter(c)) return std::nullopt;
  std::u16string separator;
  WriteUtf16(c.code, [&](char16_t unit) { separator += unit; });
  // For example, typed "," with a "," separator: the key already types it, so nothing replaces it.
  if (separator == typed) return std::nullopt;
  return separator;
}

}  // namespace plinvor
