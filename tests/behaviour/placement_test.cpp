// SPDX-License-Identifier: MIT
#include "shell/behaviour/placement.h"

#include <ostream>

#include <gtest/gtest.h>

namespace plinvor {

std::ostream& operator<<(std::ostream& os, const PixelPoint& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

namespace {

TEST(PlacementTest, KeepsTheStoredPlaceOrComesJustInsideTheWorkArea) {
  const PixelRect stored{465, 178, 361, 328};
  const struct {
    const char* area_name;
    PixelRect area;
    PixelPoint expected;
  } cases[] = {
      {"1280 x 1024: fits", {0, 0, 1280, 1024}, {465, 178}},
      {"826 x 506: fits exactly", {0, 0, 826, 506}, {465, 178}},
      {"800 x 600: too far right", {0, 0, 800, 600}, {439, 178}},
      {"1024 x 500: too low", {0, 0, 1024, 500}, {465, 172}},
      {"640 x 480: both", {0, 0, 640, 480}, {279, 152}},
      {"1920 x 1080 at 300 % (640 x 360)", {0, 0, 640, 360}, {279, 32}},
      {"300 x 200: smaller than the window", {0, 0, 300, 200}, {0, 0}},
      {"300 x 200 at (50, 40): smaller, elsewhere", {50, 40, 300, 200}, {50, 40}},
      {"a 32-pixel panel on the left", {32, 0, 992, 768}, {465, 178}},
      {"a panel at the top, 800 x 500 below it", {0, 100, 800, 500}, {439, 178}},
      {"a panel at the top, the window above the area", {0, 200, 1024, 568}, {465, 200}},
      {"a task bar on the left, 600 wide", {200, 0, 600, 600}, {439, 178}},
      {"a second monitor left of the first", {-1024, 0, 1024, 768}, {-361, 178}},
      {"a second monitor above and left", {-800, -600, 800, 600}, {-361, -328}},
      {"a second monitor right, too small", {1280, 0, 300, 200}, {1280, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceInside(stored, c.area), c.expected) << c.area_name;
}

}  // namespace
}  // namespace plinvor
