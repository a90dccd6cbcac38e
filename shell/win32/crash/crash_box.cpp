// SPDX-License-Identifier: MIT
#include "shell/win32/crash/crash_box.h"

#include <windows.h>

#include "shell/win32/crash/application_title.h"
#include "shell/win32/crash/user_language.h"

namespace plinvor {

std::wstring CrashBoxText(std::wstring_view error, const SavedReport& saved, Language language) {
  std::wstring text(Text(ReportText::kBoxStopped, language));
  text += L"\n\n";
  text += Text(ReportText::kBoxError, language);
  text += error;
  text += L"\n\n";
  if (saved.path.empty()) {
    text += Text(ReportText::kNoFolder, language);
  } else {
    text += Text(saved.written ? ReportText::kWrittenTo : ReportText::kNotWritten, language);
    text += saved.path;
  }
  return text;
}

void ShowCrashBox(std::wstring_view error, const SavedReport& saved) {
  const std::wstring text = CrashBoxText(error, saved, UserLanguage());
  const std::wstring title = ApplicationTitle();
  // No owner: the program's windows may belong to a thread that waits for
  // this report, or be gone.
  MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_ICONERROR | MB_OK | MB_SETFOREGROUND);
}

}  // namespace plinvor
