// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/dpi.h"

namespace plinvor {

UINT DpiForWindow(HWND window) {
  // Looked up rather than imported: the program also runs on Windows 7 and 8,
  // which lack it.
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto entry = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (entry) {
    if (const UINT dpi = entry(window)) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace plinvor
