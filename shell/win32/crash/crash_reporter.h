// SPDX-License-Identifier: MIT
// The crash reporter: reports what nothing else catches.
//
// One CrashReporter object, made first in wWinMain before anything of the
// window system and destroyed last, installs it for its lifetime (and puts
// back the unhandled-exception filter and terminate handler it found):
// - a structured exception that no handler takes (access violation,
//   illegal instruction, division by zero, stack overflow...): a report
//   with the exception's code and name, its address and a stack trace
//   walked from the faulting thread's context, made on a thread of its own
//   (the faulting thread's stack may be spent); then the crash message box;
//   then the process ends with exit code 1;
// - std::terminate (a C++ exception that nothing catches, or one thrown
//   from a destructor during unwinding): a report with the exception's type
//   and message, then the box, then exit code 1, like an exception that
//   leaves the program body (abort() would end it with 3 and, on Windows,
//   could show the C runtime's own box after ours);
// - ReportCurrentException: what the application object and the program
//   body hand it (see there).
// A failure inside the reporter itself ends the process with exit code 1
// at once; a second thread failing while a report is under way waits for
// that report to end the process.
//
// A report goes to a new file in %LOCALAPPDATA%\Plinvor (crash_report.h),
// written before anything is shown; standard error, when the process has
// one, gets the line "Crash report written to PATH". Reports and box are
// in French when the user's display language is French, else in English
// (report_texts.h).
#pragma once

#include <string>
#include <string_view>

#include "shell/win32/crash/crash_report.h"

namespace plinvor {

class CrashReporter {
 public:
  // Installs the reporter. Throws std::logic_error when one is installed
  // already.
  explicit CrashReporter(std::string_view programVersion);
  ~CrashReporter();
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  // Reports the exception being handled; call inside a catch block. `where`
  // says what it escaped from (e.g. Text(ReportText::kFromEventHandler)).
  // Returns the report file's path, or L"" when no file could be written
  // or no reporter is installed (then nothing is reported). Shows nothing:
  // the caller says what it wants to the user.
  static std::wstring ReportCurrentException(std::wstring_view where);
};

// ReportCurrentException's work, with where the report went (for the crash
// box, which tells a missing folder from a failed write).
SavedReport ReportCurrentExceptionTo(std::wstring_view where);

}  // namespace plinvor
