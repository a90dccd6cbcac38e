// SPDX-License-Identifier: MIT
#include "shell/win32/crash/program_body.h"

#include "shell/win32/crash/crash_box.h"
#include "shell/win32/crash/crash_reporter.h"
#include "shell/win32/crash/exception_info.h"
#include "shell/win32/crash/report_texts.h"

namespace plinvor {

int RunProgramBody(const std::function<int()>& body) {
  try {
    return body();
  } catch (...) {
    // Still inside the catch block, where the exception is the current one: the report, labelled
    // as coming from the program body, is saved before anything else happens.
    const SavedReport saved = ReportCurrentExceptionTo(Text(ReportText::kFromProgramBody));
    const ExceptionInfo info = CurrentException();
    // The box shows "type: message" together with where the saved report went.
    ShowCrashBox(info.type + L": " + info.message, saved);
    return 1;
  }
}

}  // namespace plinvor
