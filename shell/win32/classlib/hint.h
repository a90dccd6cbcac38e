// SPDX-License-Identifier: MIT
// THint: the tooltip of one area of a window, with the application's hint
// timing: it shows once the pointer has rested on the area for HintPause,
// below the pointer, and hides after HintHidePause, when the pointer leaves,
// or on any key or button. Tooltips show only while their window is active.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace plinvor {

class THint {
 public:
  // `area` in the owner's client coordinates.
  THint(HWND owner, const RECT& area, std::wstring text);
  ~THint();
  THint(const THint&) = delete;
  THint& operator=(const THint&) = delete;

  HWND Handle() const { return tooltip_; }
  // The area moved or changed size (the window's scale changed).
  void SetArea(const RECT& area);

 private:
  TOOLINFOW Tool();

  HWND owner_;
  HWND tooltip_ = nullptr;
  RECT area_;
  std::wstring text_;
};

}  // namespace plinvor
