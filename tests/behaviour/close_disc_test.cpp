// SPDX-License-Identifier: MIT
#include "shell/behaviour/close_disc.h"

#include <string_view>

#include <gtest/gtest.h>

namespace plinvor {
namespace {

// Each event a letter: P/p a press over/off the picture, R/r a release
// over/off it, C a cancel (capture or focus lost). The result: how many
// clicks the sequence made.
int Clicks(std::string_view events) {
  CloseDisc disc;
  int clicks = 0;
  for (const char e : events) {
    switch (e) {
      case 'P': disc.Press(true); break;
      case 'p': disc.Press(false); break;
      case 'R': clicks += disc.Release(true); break;
      case 'r': clicks += disc.Release(false); break;
      case 'C': disc.Cancel(); break;
      default: ADD_FAILURE() << "no event " << e;
    }
  }
  return clicks;
}

TEST(CloseDiscTest, APressThenAReleaseOverItIsAClickAndNothingElseIs) {
  const struct {
    std::string_view events;
    int clicks;
  } cases[] = {
      {"PR", 1},  // a click
      {"Pr", 0},  // released outside
      {"PCR", 0},  // capture or focus lost before the release
      {"PCPR", 1},  // a new press after a cancel
      {"R", 0},  // a release with no press
      {"pR", 0},  // pressed elsewhere, released over it
      {"PrR", 0},  // the second release has no press of its own
      {"PRR", 1},  // one press, one click
      {"PRPR", 2},  // two clicks
      {"PpR", 0},  // a press elsewhere replaces the one on the picture
      {"PrPR", 1},  // released outside, then clicked
      {"C", 0},  // a cancel with nothing pressed
  };
  for (const auto& c : cases) EXPECT_EQ(Clicks(c.events), c.clicks) << c.events;
}

TEST(CloseDiscTest, APressIsThePicturesOnlyOverIt) {
  CloseDisc disc;
  EXPECT_TRUE(disc.Press(true));
  EXPECT_TRUE(disc.Pressed());
  disc.Cancel();
  EXPECT_FALSE(disc.Pressed());
  EXPECT_FALSE(disc.Press(false));
  EXPECT_FALSE(disc.Pressed());
}

}  // namespace
}  // namespace plinvor
