// SPDX-License-Identifier: MIT
#include "converter/separateurs.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plinvor {
namespace {

TEST(Separateur, HoldsOneUtf8CharacterOrNone) {
  struct Cas {
    std::string_view texte;
    bool accepte;
  };
  const Cas cas[] = {
      {"", true},
      {",", true},
      {"\u202f", true},
      {"\U0001F4B6", true},  // four bytes, the most one character takes
      {",.", false},
      {"<decimal>", false},
      {"\u00a0\u00a0", false},
      {"\xe2\x80", false},  // cut short
      {"\xe2\x80\xaf\xaf", false},  // a continuation byte too many
      {"\xe2,\xaf", false},  // a lead byte followed by something else
      {"\xa0", false},  // a continuation byte alone
      {"\xf8\x88\x80\x80", false},  // a lead byte for five bytes
  };
  for (const Cas& c : cas) {
    const std::string nom = ::testing::PrintToString(std::string(c.texte));
    const std::optional<Separateur> s = Separateur::Verifier(c.texte);
    ASSERT_EQ(s.has_value(), c.accepte) << nom;
    if (c.accepte) {
      EXPECT_EQ(*s, c.texte) << nom;
      EXPECT_EQ(s->size(), c.texte.size()) << nom;
      EXPECT_EQ(Separateur(c.texte), c.texte) << nom;
    } else {
      EXPECT_THROW(Separateur{c.texte}, std::invalid_argument) << nom;
    }
  }
}

TEST(Separateur, ARefusedAssignmentLeavesTheSeparatorAsItWas) {
  Separateurs s{",", "\u202f"};
  try {
    s.milliers = "<thousands separator>";
    FAIL() << "assigned";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "'<thousands separator>' is not one character or none");
  }
  EXPECT_THROW(s.decimal = std::string("\u066b\u066b"), std::invalid_argument);
  EXPECT_EQ(s.decimal, ",");
  EXPECT_EQ(s.milliers, "\u202f");
}

// Code written when the separators were strings: assigned from literals and
// strings, compared with both, passed where a string is taken.
TEST(Separateur, ReadsAndWritesLikeTheTextItHolds) {
  Separateurs s{".", ","};
  const std::string espace = "\u202f";
  s.milliers = espace;
  s.decimal = "";
  EXPECT_EQ(s.milliers, espace);
  EXPECT_TRUE(s.milliers == "\u202f");
  EXPECT_FALSE(s.milliers == "\u202f\u202f");
  EXPECT_FALSE(s.milliers == s.decimal);
  EXPECT_TRUE(s.decimal.empty());
  const auto longueur = [](const std::string& texte) { return texte.size(); };
  EXPECT_EQ(longueur(s.milliers), 3u);
  const std::string copie = s.milliers;
  EXPECT_EQ(copie, "\u202f");
  EXPECT_EQ(::testing::PrintToString(s.milliers), "\u202f");
}

}  // namespace
}  // namespace plinvor
