// SPDX-License-Identifier: MIT
#include "shell/behaviour/skin_scale.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace plinvor {
namespace {

TEST(SkinScaleTest, TakesTheNextLargerDrawingAndStaysWithinTheThree) {
  const struct {
    double ratio;
    int scale;
  } cases[] = {
      {1.0, 1},
      {1.005, 1},
      {1.25, 2},
      {1.5, 2},
      {2.0, 2},
      {2.004, 2},
      {2.5, 3},
      {3.0, 3},
      {4.0, 3},
      {0.5, 1},
      {0.0, 1},
      {-2.0, 1},
      {std::numeric_limits<double>::quiet_NaN(), 1},
      {std::numeric_limits<double>::infinity(), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(SkinScale(c.ratio), c.scale) << c.ratio;
}

}  // namespace
}  // namespace plinvor
