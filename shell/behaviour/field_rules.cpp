// SPDX-License-Identifier: MIT
#include "shell/behaviour/field_rules.h"

#include <algorithm>

namespace plinvor {

bool FitsTextBound(std::size_t length, std::size_t removed, std::size_t inserted, std::size_t bound) {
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
  if (keyDepth_ > 0) {
    pending_ = true;
    return false;
  }
  return true;
}

bool ChangeReport::FocusLost() {
  const bool report = pending_;
  pending_ = false;
  return report;
}

namespace {

// The one character of `utf8` (a Separateur: one character's bytes, by
// structure) as UTF-16; nothing for bytes that name no character (an
// overlong form, a surrogate, beyond U+10FFFF).
std::optional<std::u16string> OneCharacterAsUtf16(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  char32_t c = utf8.size() == 1   ? lead
               : utf8.size() == 2 ? lead & 0x1Fu
               : utf8.size() == 3 ? lead & 0x0Fu
                                  : lead & 0x07u;
  for (std::size_t k = 1; k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3Fu);
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[utf8.size()] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  c -= 0x10000;
  return std::u16string{static_cast<char16_t>(0xD800 + (c >> 10)),
                        static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

}  // namespace

std::optional<std::u16string> KeypadDecimalText(std::u16string_view typed, const Separateur& decimal) {
  if (decimal.empty() || (typed != u"." && typed != u",")) return std::nullopt;
  std::optional<std::u16string> separator = OneCharacterAsUtf16(decimal);
  if (!separator || *separator == typed) return std::nullopt;
  return separator;
}

}  // namespace plinvor
