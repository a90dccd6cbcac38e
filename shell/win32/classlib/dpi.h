// SPDX-License-Identifier: MIT
// The scale of a window's monitor, where Windows knows one per monitor
// (Windows 10 and later), else the system's.
#pragma once

#include <windows.h>

namespace plinvor {

// Pixels per inch of `window`'s monitor: 96 at 100 %, 192 at 200 %.
UINT DpiForWindow(HWND window);

// `logical` pixels (96 per inch) in device pixels at `dpi`.
inline int Scaled(int logical, UINT dpi) { return MulDiv(logical, static_cast<int>(dpi), 96); }

}  // namespace plinvor
