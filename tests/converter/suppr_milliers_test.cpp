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

}  // namespace
}  // namespace plinvor
