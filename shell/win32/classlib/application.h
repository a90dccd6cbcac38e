// SPDX-License-Identifier: MIT
// TApplication: the application object of our class library.
//
// Made once, after the crash reporter and before any form. It gives the
// application its title (ApplicationTitle of the executable's path) and its
// icon (the resource MAINICON). It has no window of its own: the main form
// is the application's one top-level window. It carries the taskbar button,
// so that it is the window that minimises and that window switchers list
// and restore, and it hears what Windows broadcasts to the application (a
// settings change, the taskbar made again, the end of the session) and
// hands it here (HandleBroadcast). The application runs the message loop,
// handles the exceptions that escape a handler (exceptions.h), and tells
// its forms (FormatSettingsChanged) when Windows broadcasts a settings
// change or the taskbar is made again.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/behaviour/hint_timing.h"
#include "shell/win32/classlib/form.h"

namespace plinvor {

class TApplication {
 public:
  // Hint timing, in milliseconds (shell/behaviour/hint_timing.h).
  static constexpr int HintPause = plinvor::HintPauseMs;
  static constexpr int HintHidePause = plinvor::HintHidePauseMs;

  // `showCommand`: how the process was asked to show its window (wWinMain's
  // nCmdShow).
  TApplication(HINSTANCE instance, int showCommand);
  ~TApplication();

  // The one application object, or null when there is none.
  static TApplication* Application() { return application_; }

  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  HINSTANCE Instance() const { return instance_; }
  const std::wstring& Title() const { return title_; }
  HICON Icon() const { return icon_; }

  // Makes a form of class T into `ref`, owned by the application; the first
  // form made is the main form. If making it fails, `ref` stays empty and
  // the exception goes on.
  template <class T>
  void CreateForm(T*& ref) {
    ref = nullptr;
    auto form = std::make_unique<T>(*this);
    ref = form.get();
    if (!mainForm_) mainForm_ = ref;
    forms_.push_back(std::move(form));
  }
  TForm* MainForm() const { return mainForm_; }
  // Destroys every form with its controls (the destructor does it too).
  void DestroyForms();

  // Shows the main form as the show command asks, minimised or not (a
  // start asked to maximise shows it as usual), and runs the message loop
  // until the application is terminated; the loop's exit code (0).
  int Run();
  // Ends the message loop, with exit code 0.
  void Terminate();

  // A form was closed: the main form's close terminates the application.
  void FormClosed(TForm& form);

  // The standard error message: `text` in a message box with the error
  // icon, the title as caption, over the main form.
  void ShowError(const std::wstring& text) const;

  // Every message of the main form's window comes here first: the ones
  // that Windows broadcasts to the application are the application's. True
  // when the application has answered it (`result`); false when the form
  // handles it as it would, by default.
  bool HandleBroadcast(const TForm& form, UINT message, WPARAM wParam, LRESULT& result);

 private:
  // The thread's locale from the user's settings as they are now; then
  // every form reads again what it takes from them.
  void ReadFormatSettings();

  static TApplication* application_;
  HINSTANCE instance_;
  int showCommand_;
  std::wstring title_;
  HICON icon_ = nullptr;
  UINT taskbarCreated_ = 0;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

}  // namespace plinvor
