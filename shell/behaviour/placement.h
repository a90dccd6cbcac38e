// SPDX-License-Identifier: MIT
// Where a window opens: at its stored place, or just inside the area that
// the desktop leaves to windows (the screen's or monitor's work area, less
// its panels and task bar).
#pragma once

namespace plinvor {

// A rectangle in a desktop's coordinates: whatever unit the caller uses
// (logical pixels on Linux, device pixels on Windows), the same for both
// arguments. A second monitor left of or above the first has negative
// coordinates.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};
struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// Where a window whose frame is `frame` opens in the work area `area`: where
// it is when it lies wholly inside; otherwise moved along each axis just far
// enough to come inside, and to the area's left or top edge when it is
// larger than the area (its top-left corner, where its move starts, stays
// in reach). The stored place was chosen for a screen of 1024 x 768 or
// more; on a smaller one (or one scaled to 200 %) the window would open
// partly outside, its close disc out of reach.
// Example: a 300 x 200 window at (600, 100) in an 800 x 600 area opens at
// (500, 100).
PixelPoint PlaceInside(const PixelRect& frame, const PixelRect& area);

}  // namespace plinvor
