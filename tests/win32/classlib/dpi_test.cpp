// SPDX-License-Identifier: MIT
// The scale helpers: logical pixels in device pixels, and a window's scale.
#include <windows.h>

#include <gtest/gtest.h>

#include "shell/win32/classlib/dpi.h"

namespace plinvor {
namespace {

TEST(ScaledTest, TurnsLogicalPixelsIntoDevicePixelsRoundingToTheNearest) {
  const struct {
    int logical;
    UINT dpi;
    int device;
  } cases[] = {
      {100, 96, 100},  {100, 192, 200}, {100, 288, 300},  // 100, 200, 300 %
      {101, 144, 152},  // 150 %: 151.5 rounds up
      {21, 120, 26},  // 125 %: 26.25
      {1, 144, 2},     {0, 192, 0},     {-101, 144, -152},  // away from zero on both sides
  };
  for (const auto& c : cases) EXPECT_EQ(Scaled(c.logical, c.dpi), c.device) << c.logical << " at " << c.dpi;
}

TEST(DpiForWindowTest, IsTheScaleOfTheWindowsMonitor) {
  const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // Wine has one scale for every monitor: the system's, as the screen's
  // device context gives it.
  const HDC screen = GetDC(nullptr);
  const int system = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(DpiForWindow(window), static_cast<UINT>(system));
  DestroyWindow(window);
}

}  // namespace
}  // namespace plinvor
