// SPDX-License-Identifier: MIT
#include "textutil/textutil.h"

#include <gtest/gtest.h>

#include <string>

namespace plinvor {
namespace {

// Cas pairs an input with the text SupprEspaces must return for it, so each test can check a table
// of cases.
struct Cas {
  std::string entree;
  std::string attendu;
};

TEST(SupprEspaces, RemovesEverySpaceAndNothingElse) {
  const Cas cas[] = {
      {"", ""},
      {"   ", ""},
      {" ", ""},
      {"5", "5"},
      {"1234", "1234"},
      {"  1  2  ", "12"},
      {"1 234 567,89", "1234567,89"},
      // Tab, no-break space (U+00A0) and narrow no-break space (U+202F) stay.
      {"1\t2", "1\t2"},
      {"1\u00a0234", "1\u00a0234"},
      {"1\u202f234 ,5", "1\u202f234,5"},
  };
  // The input is printed in quotes, so a failing case made only of spaces, tabs or no-break spaces
  // can still be told from the others.
  for (const Cas& c : cas) EXPECT_EQ(SupprEspaces(c.entree), c.attendu) << '"' << c.entree << '"';
}

TEST(SupprCar, RemovesRunsAndEndsOfTheGivenByte) {
  EXPECT_EQ(SupprCar("a,b,,c", ','), "abc");
  EXPECT_EQ(SupprCar(",,a,,", ','), "a");
  EXPECT_EQ(SupprCar("abc", 'x'), "abc");
  // The length 4 is given because a literal read as a C string would stop at its first NUL; both
  // NUL bytes must go, leaving "ab".
  EXPECT_EQ(SupprCar(std::string("a\0b\0", 4), '\0'), "ab");
}

TEST(SupprEspaces, HandlesTenMegabytesOfAlternatingSpaces) {
  std::string grand;
  // 5,000,000 repeats of "1 " make 10,000,000 bytes; once every space is gone, exactly 5,000,000
  // ones must be left.
  for (int i = 0; i < 5'000'000; ++i) grand += "1 ";
  const std::string resultat = SupprEspaces(grand);
  ASSERT_EQ(resultat.size(), 5'000'000u);
  EXPECT_EQ(resultat.find_first_not_of('1'), std::string::npos);
}

}  // namespace
}  // namespace plinvor
