// SPDX-License-Identifier: MIT
// LireSeparateurs on Windows, under the locale that this process was started
// with. Wine takes the user default locale from LC_ALL or LANG when a program
// starts, so the build runs this program once for each locale below, with
// LC_ALL set; this reads LC_ALL back to know which one it is under.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "converter/separateurs.h"

namespace plinvor {
namespace {

TEST(LireSeparateurs, FollowsTheUserDefaultLocale) {
  struct Cas {
    const char* locale;
    const char* decimal;
    std::vector<std::string> milliers;  // any of these
  };
  const Cas cas[] = {
      {"en_US.UTF-8", ".", {","}},
      // U+00A0 under Wine 8 and Windows before 10, U+202F since.
      {"fr_FR.UTF-8", ",", {"\u00a0", "\u202f"}},
      {"de_DE.UTF-8", ",", {"."}},
  };
  const char* lcAll = std::getenv("LC_ALL");
  ASSERT_NE(lcAll, nullptr) << "run with LC_ALL set to one of the locales here";
  const Cas* c = nullptr;
  for (const Cas& k : cas)
    if (std::string(k.locale) == lcAll) c = &k;
  ASSERT_NE(c, nullptr) << "no expected separators for LC_ALL=" << lcAll;

  const Separateurs lus = LireSeparateurs();
  EXPECT_EQ(lus.decimal, c->decimal) << lcAll;
  const std::string milliers = lus.milliers;
  const bool attendu = std::find(c->milliers.begin(), c->milliers.end(), milliers) != c->milliers.end();
  EXPECT_TRUE(attendu) << lcAll << ": thousands separator " << ::testing::PrintToString(milliers);
}

}  // namespace
}  // namespace plinvor
