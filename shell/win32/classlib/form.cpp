// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/form.h"

#include "shell/behaviour/placement.h"

namespace plinvor {

void PlaceInsideWorkArea(HWND window) {
  RECT frame{};
  // If the window's rectangle can't be read, the window stays where it is.
  if (!GetWindowRect(window, &frame)) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  // The monitor holding the window's top-left corner, or the nearest one when that corner is on
  // none.
  const HMONITOR on = MonitorFromPoint({frame.left, frame.top}, MONITOR_DEFAULTTONEAREST);
  if (!on || !GetMonitorInfoW(on, &monitor)) return;
  const auto box = [](const RECT& r) { return PixelRect{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
  const PixelPoint inside = PlaceInside(box(frame), box(monitor.rcWork));
  if (inside == PixelPoint{frame.left, frame.top}) return;
  // SWP_NOSIZE makes the zero width and height ignored, so only the position changes.
  SetWindowPos(window, nullptr, inside.x, inside.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace plinvor
