/*
 * Runs the program body; any exception escaping it becomes a crash report and exit code 1.
 */
#include "shell/program_body.h"

#include "shell/crash_reporter.h"
#include "shell/report_texts.h"

namespace plinvor {

int RunProgramBody(const std::function<int()>& body) {
  try {
    return body();
  } catch (...) {
    CrashReporter::ReportCurrentException(Text(ReportText::kFromProgramBody));
    return 1;
  }
}

}  // namespace plinvor
