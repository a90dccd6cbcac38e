// SPDX-License-Identifier: MIT
// Turning a regional setting's UTF-16 value into a separator.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "converter/separateurs.h"

namespace plinvor {
namespace {

TEST(SeparateurUtf16, KeepsOneCharacterInUtf8) {
  struct Cas {
    std::wstring_view valeur;
    std::optional<std::string> attendu;
  };
  const Cas cas[] = {
      {L",", ","},
      {L"", ""},
      {L"\u00a0", "\u00a0"},  // fr-FR before Windows 10
      {L"\u202f", "\u202f"},  // fr-FR since Windows 10
      {L"\u2019", "\u2019"},  // de-CH
      {L"\xd83d\xdcb6", "\U0001F4B6"},  // a surrogate pair: one character, four bytes
      {L",.", std::nullopt},  // two characters
      {L"\u00a0\u00a0", std::nullopt},
      {L"abc", std::nullopt},
      {L"\xd83d", std::nullopt},  // a lone high surrogate
      {L"\xdcb6", std::nullopt},  // a lone low surrogate
      {L"\xdcb6\xd83d", std::nullopt},  // a pair the wrong way round
  };
  for (const Cas& c : cas)
    EXPECT_EQ(SeparateurUtf16(c.valeur), c.attendu) << ::testing::PrintToString(std::wstring(c.valeur));
}

}  // namespace
}  // namespace plinvor
