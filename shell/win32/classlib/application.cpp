// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/application.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "shell/win32/classlib/application_texts.h"
#include "shell/win32/classlib/exceptions.h"
#include "shell/win32/classlib/layered.h"
#include "shell/win32/crash/application_title.h"
#include "shell/win32/crash/crash_reporter.h"
#include "shell/win32/crash/exception_info.h"
#include "shell/win32/crash/report_texts.h"

namespace plinvor {

TApplication* TApplication::application_ = nullptr;

TApplication::TApplication(HINSTANCE instance, int showCommand)
    : instance_(instance), showCommand_(showCommand), title_(ApplicationTitle()) {
  if (application_) throw std::logic_error("there is already an application object");
  // Before any window: the layered-window entry.
  SetLayeredWindowAttributesEntry();
  icon_ = LoadIconW(instance_, L"MAINICON");
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  application_ = this;
}

TApplication::~TApplication() {
  DestroyForms();
  application_ = nullptr;
}

void TApplication::DestroyForms() {
  mainForm_ = nullptr;
  // The last made first, as they were made.
  while (!forms_.empty()) forms_.pop_back();
}

int TApplication::Run() {
  if (mainForm_) {
    const HWND form = mainForm_->FormHandle();
    if (showCommand_ == SW_SHOWMINNOACTIVE || showCommand_ == SW_SHOWMINIMIZED ||
        showCommand_ == SW_MINIMIZE) {
      ShowWindow(form, SW_SHOWMINNOACTIVE);
    } else {
      // A form of fixed size and skin never maximises: a start asked to
      // maximise shows it as usual.
      ShowWindow(form, SW_SHOWNORMAL);
      SetForegroundWindow(form);
    }
  }
  // Blocks in GetMessage while the queue is empty: nothing polls.
  MSG msg{};
  int exitCode = 0;
  while (!terminated_) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      exitCode = static_cast<int>(msg.wParam);
      break;
    }
    if (got == -1) ThrowLastError("GetMessage");
    GuardHandler([&] {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    });
  }
  terminated_ = true;
  return exitCode;
}

void TApplication::Terminate() {
  if (terminated_) return;
  PostQuitMessage(0);
}

void TApplication::FormClosed(TForm& form) {
  if (&form != mainForm_) return;
  Terminate();
}

void TApplication::ShowError(const std::wstring& text) const {
  const HWND owner =
      mainForm_ && IsWindowVisible(mainForm_->FormHandle()) ? mainForm_->FormHandle() : nullptr;
  MessageBoxW(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

void TApplication::ReadFormatSettings() {
  SetThreadLocale(GetUserDefaultLCID());
  for (const auto& form : forms_) form->FormatSettingsChanged();
}

bool TApplication::HandleBroadcast(const TForm& form, UINT message, WPARAM wParam, LRESULT& result) {
  if (&form != mainForm_) return false;
  if (message == taskbarCreated_ && taskbarCreated_ != 0) {
    ReadFormatSettings();
    return false;
  }
  switch (message) {
    case WM_SETTINGCHANGE: ReadFormatSettings(); return false;
    case WM_QUERYENDSESSION: result = TRUE; return true;
    case WM_ENDSESSION:
      if (wParam) {
        terminated_ = true;
        PostQuitMessage(0);
      }
      result = 0;
      return true;
  }
  return false;
}

void HandleException() noexcept {
  try {
    try {
      throw;
    } catch (const EAbort&) {
      return;
    } catch (...) {
    }
    CrashReporter::ReportCurrentException(Text(ReportText::kFromEventHandler));
    // The message as the report reads it: what() of a std::exception, else
    // the report's words for an unknown exception.
    if (const TApplication* application = TApplication::Application()) {
      application->ShowError(TexteMessageErreur(CurrentException().message));
    }
  } catch (...) {
    // Out of memory while reporting, or the like: the program goes on.
    MessageBeep(MB_ICONHAND);
  }
}

}  // namespace plinvor
