// SPDX-License-Identifier: MIT
// TForm: what the application object needs of a form.
#pragma once

#include <windows.h>

namespace plinvor {

// Moves `window` (a top-level window at its stored place, at its size in
// device pixels at the scale of its monitor) just inside the work area of
// the monitor that its top-left corner falls on, or of the nearest one,
// when part of it would lie outside (plinvor::PlaceInside,
// shell/behaviour/placement.h). Nothing else moves a window for it on
// Windows: on an 800 x 600 desktop the stored place would put the close
// disc off the edge.
void PlaceInsideWorkArea(HWND window);

class TForm {
 public:
  virtual ~TForm() = default;
  virtual HWND FormHandle() const = 0;
  // Asks the form to close: it hides, and the main form's close ends the
  // application.
  virtual void Close() = 0;
  // Gives the keyboard focus back to the control that last had it.
  virtual void RestoreFocus() = 0;
  // The user's regional settings changed (the thread's locale already
  // follows them): the form reads again what it takes from them.
  virtual void FormatSettingsChanged() = 0;
};

}  // namespace plinvor
