// SPDX-License-Identifier: MIT
// TForm: what the application object needs of a form.
#pragma once

#include <windows.h>

namespace plinvor {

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
