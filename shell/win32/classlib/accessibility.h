// SPDX-License-Identifier: MIT
// The name and description that assistive tools (screen readers) give a
// control that has no label of its own, through the system's accessibility
// annotations.
#pragma once

#include <windows.h>

namespace plinvor {

// Gives `control` the accessible name `name` and description `description`
// (either may be empty: not set), until ClearAccessibleTexts or the
// control's end. Starts COM on the calling thread the first time. Best
// effort: where the annotation service is missing (no COM, an old system),
// the control keeps its default name and description.
void SetAccessibleTexts(HWND control, const wchar_t* name, const wchar_t* description);
// Takes the annotations back; call before the control is destroyed.
void ClearAccessibleTexts(HWND control);

}  // namespace plinvor
