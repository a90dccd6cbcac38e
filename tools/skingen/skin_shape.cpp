#include "skin_shape.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace skin {

static double DistanceTo(int x, int y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

static bool InRing(const Ring& ring, int x, int y) {
  return DistanceTo(x, y, ring.edgeInner.cx, ring.edgeInner.cy) > ring.edgeInner.r &&
         DistanceTo(x, y, ring.edgeOuter.cx, ring.edgeOuter.cy) <= ring.edgeOuter.r;
}

double GapLeftEdge(const Gap& gap, double y) {
  const double t = (y - (gap.top + 0.5)) / (gap.bottom - gap.top);
  return gap.topLeft + t * (gap.bottomLeft - gap.topLeft);
}

double GapRightEdge(const Gap& gap, double y) {
  const double t = (y - (gap.top + 0.5)) / (gap.bottom - gap.top);
  return gap.topRight + 1 + t * (gap.bottomRight - gap.topRight);
}

static bool InGap(const Gap& gap, int x, int y) {
  if (y < gap.top || y > gap.bottom) return false;
  const double cx = x + 0.5, cy = y + 0.5;
  return cx >= GapLeftEdge(gap, cy) && cx <= GapRightEdge(gap, cy);
}

bool InRoundedBox(const Box& box, double radius, int x, int y) {
  if (!box.Contains(x, y)) return false;
  const double px = x + 0.5, py = y + 0.5;
  const double left = box.left + radius, right = box.right + 1 - radius;
  const double top = box.top + radius, bottom = box.bottom + 1 - radius;
  const double cx = std::clamp(px, left, right), cy = std::clamp(py, top, bottom);
  return std::hypot(px - cx, py - cy) <= radius;
}

bool IsOpaque(int x, int y) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return false;
  if (DistanceTo(x, y, kCloseCx, kCloseCy) <= kCloseRadius) return true;
  if (kBar.Contains(x, y)) {
    return std::none_of(std::begin(kGaps), std::end(kGaps), [&](const Gap& g) { return InGap(g, x, y); });
  }
  return InRing(kRingA, x, y) || InRing(kRingB, x, y) || InRoundedBox(kLogoPanel, kLogoCornerRadius, x, y) ||
         InRoundedBox(kLeftPanel, kPanelCornerRadius, x, y) ||
         InRoundedBox(kRightPanel, kPanelCornerRadius, x, y);
}

}  // namespace skin
