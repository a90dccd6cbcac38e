// SPDX-License-Identifier: MIT
// The name that assistive tools (screen readers) give a control that has no
// label of its own, through the system's accessibility annotations.
#pragma once

#include <windows.h>

namespace plinvor {

// Gives `control` the accessible name `name`, until ClearAccessibleName or
// the control's end. Starts COM on the calling thread the first time. Best
// effort: where the annotation service is missing (no COM, an old system),
// the control keeps its default name.
void SetAccessibleName(HWND control, const wchar_t* name);
// Takes the annotation back; call before the control is destroyed.
void ClearAccessibleName(HWND control);

}  // namespace plinvor
