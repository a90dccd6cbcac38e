// SPDX-License-Identifier: MIT
#include "shell/qt/crash/program_body.h"

#include "shell/qt/crash/crash_reporter.h"
#include "shell/qt/crash/report_texts.h"

namespace plinvor {

int RunProgramBody(const std::function<int()>& body) {
  try {
    return body();
  } catch (...) {
    // The report's path is dropped: exit code 1 is returned whether or not a report file was
    // written.
    CrashReporter::ReportCurrentException(Text(ReportText::kFromProgramBody));
    return 1;
  }
}

}  // namespace plinvor
