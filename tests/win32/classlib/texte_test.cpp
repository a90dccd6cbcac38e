// SPDX-License-Identifier: MIT
// Text at the seam between Windows and the converter: the blanks a pasted
// text loses, and UTF-16 to UTF-8 and back.
#include "shell/win32/classlib/texte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plinvor::EstBlanc;
using plinvor::SansBlancsAutour;
using plinvor::Utf16;
using plinvor::Utf8;

TEST(EstBlancTest, TakesTheBlanksAPasteComesWithAndNothingThatCanBeInAnAmount) {
  for (const wchar_t c : {L'\t', L'\n', L'\v', L'\f', L'\r', L' ', L'\u0085', L'\u00A0', L'\u1680', L'\u2000',
                          L'\u2007', L'\u200A', L'\u2028', L'\u2029', L'\u202F', L'\u205F', L'\u3000'}) {
    EXPECT_TRUE(EstBlanc(c)) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  // Digits, signs and separators of amounts, and the invisible characters
  // that are no spaces (zero width space, byte order mark).
  for (const wchar_t c : {L'0', L'9', L'-', L'+', L'.', L',', L'\'', L'E', L'\0', L'\u001F', L'\u00AD',
                          L'\u200B', L'\u2060', L'\uFEFF', L'\u20AC'}) {
    EXPECT_FALSE(EstBlanc(c)) << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

TEST(SansBlancsAutourTest, DropsTheBlanksAtBothEndsOnly) {
  const struct {
    std::wstring in, out;
  } cases[] = {
      {L"1000\r\n", L"1000"},  // a spreadsheet cell
      {L" 1000\n", L"1000"},  // a terminal line
      {L"\t12,5\t", L"12,5"},  // tabs
      {L"\u00A0"
       L"12\u202F",
       L"12"},  // no-break spaces of French amounts
      {L"\u3000\u2028 7 \u2029\r\n", L"7"},  // several kinds in a row
      {L"1 000\u00A0"
       L"000",
       L"1 000\u00A0"
       L"000"},  // blanks inside stay
      {L"  \r\n\t\u00A0\u202F", L""},  // nothing but blanks
      {L"", L""},
      {L"\u200B"
       L"5",
       L"\u200B"
       L"5"},  // not a blank: it stays and the text does not read
  };
  for (const auto& c : cases) EXPECT_EQ(SansBlancsAutour(c.in), c.out) << Utf8(c.in);
}

TEST(Utf8Test, RoundTripsEveryKindOfCharacter) {
  const std::wstring texts[] = {L"",
                                L"1,000.50",
                                L"1\u202F"
                                L"000,50 \u20AC",
                                L"\u00C9cu",
                                L"\U0001D7D9\U0001D7D8" /* a surrogate pair each */,
                                std::wstring(100'000, L'7')};
  for (const auto& text : texts) EXPECT_EQ(Utf16(Utf8(text)), text) << Utf8(text);
  EXPECT_EQ(Utf8(L"\u20AC"), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8(L"\U0001D7D9"), "\xF0\x9D\x9F\x99");
  EXPECT_EQ(Utf16("\xC2\xA0"), L"\u00A0");
}

TEST(Utf8Test, AnUnpairedSurrogateBecomesTheReplacementCharacter) {
  const std::string replacement = "\xEF\xBF\xBD";
  const struct {
    std::wstring in;
    std::string out;
  } cases[] = {
      {L"1\xD800", "1" + replacement},  // high at the end
      {std::wstring(L"\xD800") + L"2", replacement + "2"},  // high before a non-surrogate
      {std::wstring(L"\xDC00") + L"3", replacement + "3"},  // low alone
      {L"\xDC00\xD800", replacement + replacement},  // in the wrong order
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(c.in), c.out);
    // Valid UTF-8: it comes back as the replacement character, not as the
    // surrogate.
    EXPECT_EQ(Utf16(Utf8(c.in)).find_first_of(L"\xD800\xDC00"), std::wstring::npos);
  }
}

TEST(Utf16Test, InvalidBytesBecomeTheReplacementCharacter) {
  EXPECT_EQ(Utf16("1\xFF"), L"1\uFFFD");
  EXPECT_EQ(Utf16("\xE2\x82"), L"\uFFFD");  // cut short
}

}  // namespace
