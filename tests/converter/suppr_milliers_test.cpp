// SPDX-License-Identifier: MIT
#include "converter/suppr_milliers.h"

#include <gtest/gtest.h>

namespace plinvor {
namespace {

struct Cas {
  const char* locale;
  Separateur decimal, milliers;
  const char* texte;
  const char* attendu;
};

// Each locale's own texts, the ones met while editing them, and what must
// stay for the reader to refuse.
const Cas kCas[] = {
    {"en_US", ".", ",", "1,193", "1193"},
    {"en_US", ".", ",", "1,19", "119"},  // BackSpace at the end of 1,193
    {"en_US", ".", ",", "1,159", "1159"},
    {"en_US", ".", ",", "-1,234,567.89", "-1234567.89"},
    {"en_US", ".", ",", ",,5,", "5"},
    {"en_US", ".", ",", "1.5,", "1.5,"},  // a comma in the fraction stays
    {"en_US", ".", ",", "1.000,5", "1.000,5"},
    {"en_US", ".", ",", "1,2E1,0", "12E1,0"},  // and in the exponent
    {"en_US", ".", ",", "1,2e-3", "12e-3"},
    {"en_US", ".", ",", "1\u202F000", "1\u202F000"},  // not this locale's grouping
    {"en_US", ".", ",", "", ""},
    {"fr_FR", ",", "\u202F", "1\u202F193", "1193"},
    {"fr_FR", ",", "\u202F", "1\u00A0193 000", "1193000"},  // every kind of space
    {"fr_FR", ",", "\u202F", "5\u202F496,92", "5496,92"},
    {"fr_FR", ",", "\u202F", "1,5\u202F0", "1,5\u202F0"},
    {"fr_FR", ",", "\u202F", "1,5.", "1,5."},  // a full stop is no separator here
    {"fr_FR", ",", "\u202F", "1.5", "1.5"},
    {"de_DE", ",", ".", "1.193", "1193"},
    {"de_DE", ",", ".", "5.496,92", "5496,92"},
    {"de_DE", ",", ".", "1,5.", "1,5."},
    {"de_DE", ",", ".", "1.2.3,4.5", "123,4.5"},
    {"C", ".", "", "1,000", "1,000"},  // no grouping: nothing goes
    {"C", ".", "", "1 000.5", "1 000.5"},
    {"odd", ".", ".", "1.5", "1.5"},  // grouping that is the decimal itself
};

class SupprMilliersTest : public testing::TestWithParam<Cas> {};

TEST_P(SupprMilliersTest, TakesTheGroupingOutOfTheIntegerPartOnly) {
  const Cas& c = GetParam();
  EXPECT_EQ(SupprMilliers(c.texte, {c.decimal, c.milliers}), c.attendu) << c.locale << " «" << c.texte << "»";
}

INSTANTIATE_TEST_SUITE_P(Locales, SupprMilliersTest, testing::ValuesIn(kCas));

struct CasEntier {
  const char* locale;
  Separateur decimal, milliers;
  const char* texte;
  bool accepte;
};

// Texts that arrive whole: each locale's own grouping goes in, a text
// written in another convention is refused rather than read 10 to 1000
// times too large.
const CasEntier kCasEntiers[] = {
    // Another convention: read as 1250, 123456, 5, 15000 before.
    {"en_US", ".", ",", "12,50", false},
    {"en_US", ".", ",", "1 234,56", false},
    {"en_US", ".", ",", ",5", false},
    {"en_US", ".", ",", "1,5e3", false},
    {"en_US", ".", ",", "1,2345", false},
    {"en_US", ".", ",", "1234,567", false},
    {"en_US", ".", ",", "1,,234", false},
    {"en_US", ".", ",", "1,234,", false},
    {"en_US", ".", ",", "-,123", false},
    {"en_US", ".", ",", "+-1,234", false},
    {"en_US", ".", ",", "x1,234", false},
    // This locale's own grouping, and texts without it.
    {"en_US", ".", ",", "1,234.56", true},
    {"en_US", ".", ",", "-12,345,678", true},
    {"en_US", ".", ",", "+999,999.5", true},
    {"en_US", ".", ",", "1, 234.5", true},  // spaces are left out, as the reader does
    {"en_US", ".", ",", "1,234e5", true},
    {"en_US", ".", ",", "1234.5", true},
    {"en_US", ".", ",", "12.5,0", true},  // a comma in the fraction: the reader refuses it
    {"en_US", ".", ",", "1e1,0", true},  // and in the exponent
    {"en_US", ".", ",", ",", true},  // a separator alone, as a key types it
    {"en_US", ".", ",", "abc", true},  // not an amount: the reader says so
    {"en_US", ".", ",", "", true},
    {"de_DE", ",", ".", "12.50", false},
    {"de_DE", ",", ".", ".5", false},
    {"de_DE", ",", ".", "1 234.56", false},
    {"de_DE", ",", ".", "1.234,56", true},
    {"de_DE", ",", ".", "12,50", true},
    {"fr_FR", ",", "\u202F", "1 234,56", true},  // every kind of space groups
    {"fr_FR", ",", "\u202F", "1\u00A0234,56", true},
    {"fr_FR", ",", "\u202F", "1\u202F234\u202F567,5", true},
    {"fr_FR", ",", "\u202F", "12 50", false},
    {"fr_FR", ",", "\u202F", "1\u202F23,4", false},
    {"fr_FR", ",", "\u202F", "12.50", true},  // a full stop: the reader refuses it
    {"C", ".", "", "12,50", true},  // no grouping to judge
};

class GroupementValideTest : public testing::TestWithParam<CasEntier> {};

TEST_P(GroupementValideTest, AcceptsOnlyTheLocalesGroupingInATextThatArrivesWhole) {
  const CasEntier& c = GetParam();
  EXPECT_EQ(GroupementValide(c.texte, {c.decimal, c.milliers}), c.accepte)
      << c.locale << " «" << c.texte << "»";
}

INSTANTIATE_TEST_SUITE_P(Locales, GroupementValideTest, testing::ValuesIn(kCasEntiers));

}  // namespace
}  // namespace plinvor
