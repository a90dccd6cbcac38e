// SPDX-License-Identifier: MIT
#include "shell/win32/crash/report_texts.h"

#include <array>
#include <cstddef>

#include <windows.h>

#include "shell/behaviour/unicode.h"
#include "shell/win32/crash/user_language.h"

namespace plinvor {
namespace {

// UTF-16 units enough for every text of `table` and a NUL after each (no
// more than its UTF-8 bytes).
constexpr std::size_t WideSize(const ReportWordTable& table) {
  std::size_t size = 0;
  for (const std::string_view words : table) size += words.size() + 1;
  return size;
}

// A table of words in UTF-16: the texts one after the other, each followed
// by a NUL, and where each starts and ends.
template <std::size_t Size>
struct WideTable {
  std::array<wchar_t, Size> units{};
  std::array<std::size_t, kReportTextCount + 1> starts{};

  constexpr std::wstring_view operator[](std::size_t i) const {
    return {units.data() + starts[i], starts[i + 1] - starts[i] - 1};
  }
};

// `table` decoded from UTF-8 at compile time (the words are valid UTF-8: a
// text that is not fails to compile, reading past its end).
template <std::size_t Size>
constexpr WideTable<Size> Widen(const ReportWordTable& table) {
  WideTable<Size> wide;
  std::size_t at = 0;
  for (std::size_t i = 0; i < kReportTextCount; ++i) {
    wide.starts[i] = at;
    const std::string_view words = table[i];
    for (std::size_t j = 0; j < words.size();) {
      const Utf8Character c = ReadUtf8(words, j);
      j += c.length;
      WriteUtf16(c.code, [&](char16_t unit) { wide.units[at++] = static_cast<wchar_t>(unit); });
    }
    wide.units[at++] = L'\0';
  }
  wide.starts[kReportTextCount] = at;
  return wide;
}

constexpr auto kEnglish = Widen<WideSize(kEnglishReportWords)>(kEnglishReportWords);
constexpr auto kFrench = Widen<WideSize(kFrenchReportWords)>(kFrenchReportWords);

}  // namespace

std::wstring_view Text(ReportText id, Language language) {
  const auto i = static_cast<std::size_t>(id);
  return language == Language::kFrench ? kFrench[i] : kEnglish[i];
}

std::wstring_view Text(ReportText id) { return Text(id, UserLanguage()); }

}  // namespace plinvor
