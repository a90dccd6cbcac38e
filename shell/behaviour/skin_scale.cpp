// SPDX-License-Identifier: MIT
#include "shell/behaviour/skin_scale.h"

#include <algorithm>
#include <cmath>

namespace plinvor {

int SkinScale(double ratio) {
  if (!(ratio > 1.0)) return 1;  // NaN included
  if (ratio > 3.0) return 3;
  return std::clamp(static_cast<int>(std::ceil(ratio - 0.01)), 1, 3);
}

}  // namespace plinvor
