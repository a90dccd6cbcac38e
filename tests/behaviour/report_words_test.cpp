// SPDX-License-Identifier: MIT
#include "shell/behaviour/report_words.h"

#include <string>

#include <gtest/gtest.h>

namespace plinvor {
namespace {

// Whether `text` is well-formed UTF-8 (no stray, short or overlong
// sequence, no surrogate).
bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length. 0xC0 and 0xC1 could only begin an overlong two-byte form,
    // and bytes above 0xF4 could only reach past U+10FFFF. Continuation bytes 0x80 to 0xBF cannot
    // lead. All of these give 0, which means rejection.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    // A sequence whose length runs past the end of the text is a character cut short.
    if (length == 0 || i + length > text.size()) return false;
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For "é", C3 A9, c starts at 0x03, and the loop then makes (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // Each length has a smallest value it may carry. C0 AE decodes to 0x2E, below 0x80, so it is
    // rejected as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

TEST(ReportWordsTest, EveryTextIsACStringOfWellFormedUtf8InBothLanguages) {
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    for (std::size_t i = 0; i < kReportTextCount; ++i) {
      const std::string_view words = ReportWords(static_cast<ReportText>(i), language);
      SCOPED_TRACE(std::string(words));
      EXPECT_FALSE(words.empty());
      // Reading one past the view's end only passes when the returned view ends on its terminating
      // NUL.
      EXPECT_EQ(words.data()[words.size()], '\0') << "a signal handler writes it as a C string";
      EXPECT_TRUE(ValidUtf8(words));
    }
  }
}

TEST(ReportWordsTest, TheFrenchSaysInFrenchWhatTheEnglishSays) {
  EXPECT_EQ(ReportWords(ReportText::kHeading, Language::kEnglish), "=== Plinvor crash report ===");
  EXPECT_EQ(ReportWords(ReportText::kHeading, Language::kFrench), "=== Rapport de plantage de Plinvor ===");
  EXPECT_EQ(ReportWords(ReportText::kUnknownException, Language::kFrench), "Exception inconnue");
  EXPECT_EQ(ReportWords(ReportText::kBoxError, Language::kFrench), "Erreur : ");
  // No text of the French table left in English (even "Message: " differs:
  // French puts a space before the colon).
  int alike = 0;
  // Counts the texts that read the same in both languages. Every one must differ, so the expected
  // count is zero.
  for (std::size_t i = 0; i < kReportTextCount; ++i) {
    const auto id = static_cast<ReportText>(i);
    if (ReportWords(id, Language::kEnglish) == ReportWords(id, Language::kFrench)) ++alike;
  }
  EXPECT_EQ(alike, 0);
}

}  // namespace
}  // namespace plinvor
