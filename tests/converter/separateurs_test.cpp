// SPDX-License-Identifier: MIT
#include "converter/separateurs.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/converter/separateurs_remis.h"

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
  SeparateursRemis remis(",", "\u202f");
  try {
    SeparateurMilliers = "<thousands separator>";
    FAIL() << "assigned";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "'<thousands separator>' is not one character or none");
  }
  EXPECT_THROW(SeparateurDecimal = std::string("\u066b\u066b"), std::invalid_argument);
  EXPECT_EQ(SeparateurDecimal, ",");
  EXPECT_EQ(SeparateurMilliers, "\u202f");
}

// Code written when the separators were strings: assigned from literals and
// strings, compared with both, passed where a string is taken.
TEST(Separateur, ReadsAndWritesLikeTheTextItHolds) {
  SeparateursRemis remis(".", ",");
  const std::string espace = "\u202f";
  SeparateurMilliers = espace;
  SeparateurDecimal = "";
  EXPECT_EQ(SeparateurMilliers, espace);
  EXPECT_TRUE(SeparateurMilliers == "\u202f");
  EXPECT_FALSE(SeparateurMilliers == "\u202f\u202f");
  EXPECT_FALSE(SeparateurMilliers == SeparateurDecimal);
  EXPECT_TRUE(SeparateurDecimal.empty());
  const auto longueur = [](const std::string& s) { return s.size(); };
  EXPECT_EQ(longueur(SeparateurMilliers), 3u);
  const std::string copie = SeparateurMilliers;
  EXPECT_EQ(copie, "\u202f");
  EXPECT_EQ(::testing::PrintToString(SeparateurMilliers), "\u202f");
}

}  // namespace
}  // namespace plinvor
