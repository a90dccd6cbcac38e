// SPDX-License-Identifier: MIT
#include "shell/behaviour/placement.h"

#include <ostream>

#include <gtest/gtest.h>

namespace plinvor {

// Prints a point as "(x, y)" so that a failed EXPECT_EQ shows both places readably. It sits in
// namespace plinvor, beside PixelPoint, so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const PixelPoint& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

namespace {

TEST(PlacementTest, KeepsTheStoredPlaceOrComesJustInsideTheWorkArea) {
  // x, y, width, height: the window ends at 900 across and 300 down, which is why the 900 x 300
  // area "fits exactly".
  const PixelRect stored{600, 100, 300, 200};
  const struct {
    const char* area_name;
    PixelRect area;
    PixelPoint expected;
  } cases[] = {
      {"1280 x 1024: fits", {0, 0, 1280, 1024}, {600, 100}},
      {"900 x 300: fits exactly", {0, 0, 900, 300}, {600, 100}},
      {"800 x 600: too far right", {0, 0, 800, 600}, {500, 100}},
      {"1024 x 250: too low", {0, 0, 1024, 250}, {600, 50}},
      {"640 x 240: both", {0, 0, 640, 240}, {340, 40}},
      {"1920 x 1080 at 300 % (640 x 360)", {0, 0, 640, 360}, {340, 100}},
      {"250 x 150: smaller than the window", {0, 0, 250, 150}, {0, 0}},
      {"250 x 150 at (50, 40): smaller, elsewhere", {50, 40, 250, 150}, {50, 40}},
      {"a 32-pixel panel on the left", {32, 0, 992, 768}, {600, 100}},
      {"a panel at the top, 800 x 500 below it", {0, 50, 800, 500}, {500, 100}},
      {"a panel at the top, the window above the area", {0, 150, 1024, 618}, {600, 150}},
      {"a task bar on the left, 600 wide", {200, 0, 600, 600}, {500, 100}},
      {"a second monitor left of the first", {-1024, 0, 1024, 768}, {-300, 100}},
      {"a second monitor above and left", {-800, -600, 800, 600}, {-300, -200}},
      {"a second monitor right, too small", {1280, 0, 250, 150}, {1280, 0}},
  };
  // Each edge that sticks out is pulled back inside. With 800 x 600 the right edge, 900, exceeds
  // 800, so x becomes 800 - 300 = 500 while y stays. An area smaller than the window puts it at
  // the area's top-left corner.
  for (const auto& c : cases) EXPECT_EQ(PlaceInside(stored, c.area), c.expected) << c.area_name;
}

}  // namespace
}  // namespace plinvor
