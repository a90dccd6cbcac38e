// SPDX-License-Identifier: MIT
// THint: the tooltip of one area of a window, with the application's hint
// timing: it shows once the pointer has rested on the area for HintPause,
// below the pointer, and hides after HintHidePause, when the pointer leaves,
// or on any key or button. Tooltips show only while their window is active.
// The tooltip control is made when the pointer first moves over the area,
// not with the window: a start pays nothing for a hint it may never show.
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

  // The tooltip control, or null before the pointer first came over the
  // area.
  HWND Handle() const { return tooltip_; }
  // The area moved or changed size (the window's scale changed).
  void SetArea(const RECT& area);

 private:
  TOOLINFOW Tool();
  // Makes the tooltip control, and hands it `message`, the owner's mouse
  // move that asked for it, to time the pause from.
  void Create(const MSG& message);
  // The owner's window procedure while the hint waits for the pointer.
  static LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // Gives the owner its own window procedure back.
  void StopWaiting(HWND owner);

  HWND owner_;
  WNDPROC ownerProc_ = nullptr;  // the owner's own, while the hint waits
  HWND tooltip_ = nullptr;
  RECT area_;
  std::wstring text_;
};

}  // namespace plinvor
