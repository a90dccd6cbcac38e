// SPDX-License-Identifier: MIT
// The layered-window function, looked up by name in the already loaded
// User32.dll rather than imported, so that the program also starts where it
// is missing (the window is then a plain rectangle).
#pragma once

#include <windows.h>

namespace plinvor {

using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

// SetLayeredWindowAttributes, or null where User32.dll lacks it. Looked up
// on the first call; the application object makes that call before any
// window exists.
SetLayeredWindowAttributesFn SetLayeredWindowAttributesEntry();

}  // namespace plinvor
