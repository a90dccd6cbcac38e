// SPDX-License-Identifier: MIT
#include "shell/behaviour/placement.h"

#include <algorithm>

namespace plinvor {

PixelPoint PlaceInside(const PixelRect& frame, const PixelRect& area) {
  // The far edge first, then the near one: the near edge wins when the
  // window is larger than the area.
  const auto axis = [](int at, int size, int first, int length) {
    return std::max(first, std::min(at, first + length - size));
  };
  return {axis(frame.x, frame.width, area.x, area.width), axis(frame.y, frame.height, area.y, area.height)};
}

}  // namespace plinvor
