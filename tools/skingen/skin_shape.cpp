// SPDX-License-Identifier: MIT
#include "skin_shape.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace skin {

// Decides the skin's outline by testing a point, in pixel units with pixel centres at whole
// numbers, against the layout's exact shapes. IsOpaqueAt rejects points off the picture, accepts
// the close disc, lets the two gaps alone decide inside the bar, and elsewhere takes the union of
// both rings, the logo panel and the side panels. The integer entry points forward to the
// continuous ones.
static double DistanceTo(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

// Pixel centre x lies within the columns left..right: at a whole x, left <= x
// <= right; between pixels, the half-open span the scaled columns cover.
static bool InSpan(double x, int left, int right) { return x >= left - 0.5 && x < right + 0.5; }
static bool InBox(const Box& box, double x, double y) {
  return InSpan(x, box.left, box.right) && InSpan(y, box.top, box.bottom);
}

// Strictly outside the inner circle and inside the outer, so a point on the inner edge is a hole.
static bool InRing(const Ring& ring, double x, double y) {
  return DistanceTo(x, y, ring.edgeInner.cx, ring.edgeInner.cy) > ring.edgeInner.r &&
         DistanceTo(x, y, ring.edgeOuter.cx, ring.edgeOuter.cy) <= ring.edgeOuter.r;
}

double GapLeftEdge(const Gap& gap, double y) {
  // t is 0 at the first row's centre and 1 at the last row's; kGaps[0] at y 163.5 gives t 0.5,
  // left edge 159.5.
  const double t = (y - (gap.top + 0.5)) / (gap.bottom - gap.top);
  return gap.topLeft + t * (gap.bottomLeft - gap.topLeft);
}

double GapRightEdge(const Gap& gap, double y) {
  const double t = (y - (gap.top + 0.5)) / (gap.bottom - gap.top);
  // The + 1 puts the edge on the right border of column topRight rather than its centre.
  return gap.topRight + 1 + t * (gap.bottomRight - gap.topRight);
}

static bool InGap(const Gap& gap, double x, double y) {
  if (!InSpan(y, gap.top, gap.bottom)) return false;
  // Shifted to pixel-border coordinates, the frame GapLeftEdge and GapRightEdge use.
  const double cx = x + 0.5, cy = y + 0.5;
  return cx >= GapLeftEdge(gap, cy) && cx <= GapRightEdge(gap, cy);
}

bool InRoundedBox(const Box& box, double radius, int x, int y) { return InRoundedBoxAt(box, radius, x, y); }

bool InRoundedBoxAt(const Box& box, double radius, double x, double y) {
  if (!InBox(box, x, y)) return false;
  const double px = x + 0.5, py = y + 0.5;
  const double left = box.left + radius, right = box.right + 1 - radius;
  const double top = box.top + radius, bottom = box.bottom + 1 - radius;
  // The nearest point of the box shrunk by the radius; pixel (107, 2) of the logo panel lies 10.6
  // from (115, 10), beyond radius 8, so it is cut.
  const double cx = std::clamp(px, left, right), cy = std::clamp(py, top, bottom);
  return std::hypot(px - cx, py - cy) <= radius;
}

bool IsOpaque(int x, int y) { return IsOpaqueAt(x, y); }

bool IsOpaqueAt(double x, double y) {
  if (!InSpan(x, 0, kWidth - 1) || !InSpan(y, 0, kHeight - 1)) return false;
  if (DistanceTo(x, y, kCloseCx, kCloseCy) <= kCloseRadius) return true;
  // The bar overrides rings and panels, so the gaps cut through them too.
  if (InBox(kBar, x, y)) {
    return std::none_of(std::begin(kGaps), std::end(kGaps), [&](const Gap& g) { return InGap(g, x, y); });
  }
  return InRing(kRingA, x, y) || InRing(kRingB, x, y) ||
         InRoundedBoxAt(kLogoPanel, kLogoCornerRadius, x, y) ||
         InRoundedBoxAt(kLeftPanel, kPanelCornerRadius, x, y) ||
         InRoundedBoxAt(kRightPanel, kPanelCornerRadius, x, y);
}

}  // namespace skin
