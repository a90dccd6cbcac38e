// SPDX-License-Identifier: MIT
// One crash report, from its heading to its last line: the crash reporter
// makes one for each thing it reports (see crash_reporter.h for what a
// report holds and where it goes).
//
// A report is written with async-signal-safe calls only (signal_safe_io.h):
// nothing allocates, takes a lock or goes through stdio, so that a fatal
// signal's handler can make one.
#pragma once

#include <string_view>

#include "shell/qt/crash/signal_safe_io.h"

namespace plinvor {

// What every report of the process shares; set when the reporter is
// installed.
struct ReportSettings {
  char version[64] = {};
  char folder[kPathMax] = {};  // "" when unknown: the report goes to standard error only
};

// Opened with its heading, given its trace with <<, ended with Close(); its
// own words are those of report_texts.h, in the user's language (shown here
// in English):
//   === Plinvor crash report ===
//   Time, Program, Where, Exception, Message
//   (the trace)
//   === end of report ===
// then, on standard error only, "Crash report written to PATH", or "The
// report file could not be written: PATH" when it could not be made or
// fell short.
// Standard error gets 2 s in all, the file everything.
class CrashReport {
 public:
  // Opens standard error and a new file in settings.folder
  // (crash-TIME-PID-N.txt), and writes the heading. `where` says what the
  // failure escaped from, `type` and `message` what it was.
  CrashReport(const ReportSettings& settings, std::string_view where, std::string_view type,
              std::string_view message);
  // Closes the file when Close() was not called; the report then has no end.
  ~CrashReport();
  CrashReport(const CrashReport&) = delete;
  CrashReport& operator=(const CrashReport&) = delete;

  CrashReport& operator<<(std::string_view text);

  // Writes the end of the report, closes its file and says on standard
  // error where the report is; true when the file holds all of it.
  bool Close();

  // The file's path; "" when the folder is unknown.
  std::string_view path() const { return path_.view(); }

 private:
  void ToStderr(std::string_view text);

  bool fileWanted_;
  PathText path_;
  int file_ = -1;
  long long stderrDeadline_ = 0;
  bool stderrOpen_ = true;
  bool fileComplete_ = true;
};

}  // namespace plinvor
