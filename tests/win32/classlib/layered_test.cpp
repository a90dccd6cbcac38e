// SPDX-License-Identifier: MIT
// The layered-window entry, looked up in User32 rather than imported.
#include <windows.h>

#include <gtest/gtest.h>

#include "shell/win32/classlib/layered.h"

namespace plinvor {
namespace {

// SetLayeredWindowAttributesEntry must return User32's own export and the same pointer on a second
// call. A colour key set through it must read back unchanged.
TEST(LayeredTest, TheEntryIsUser32sAndMakesTheKeyColourSeeThrough) {
  const auto entry = SetLayeredWindowAttributesEntry();
  ASSERT_NE(entry, nullptr) << "Wine's User32 has it";
  // Both sides are cast to void*, because the entry's function type differs from GetProcAddress's
  // FARPROC.
  EXPECT_EQ(
      reinterpret_cast<void*>(entry),
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetLayeredWindowAttributes")));
  EXPECT_EQ(SetLayeredWindowAttributesEntry(), entry) << "looked up once";
  const HWND window = CreateWindowExW(WS_EX_LAYERED, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // The window is made with WS_EX_LAYERED, without which the call fails. Only LWA_COLORKEY is
  // passed, so the alpha of 255 is not checked.
  ASSERT_TRUE(entry(window, RGB(0, 128, 255), 255, LWA_COLORKEY));
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
  EXPECT_EQ(key, RGB(0, 128, 255));
  EXPECT_EQ(flags, DWORD{LWA_COLORKEY});
  DestroyWindow(window);
}

}  // namespace
}  // namespace plinvor
