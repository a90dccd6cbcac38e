// SPDX-License-Identifier: MIT
// Text at the seam between Windows and the converter: UTF-16 to UTF-8 and
// back.
#include "shell/win32/classlib/texte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plinvor::Utf16;
using plinvor::Utf8;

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
