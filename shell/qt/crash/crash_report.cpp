// SPDX-License-Identifier: MIT
#include "shell/qt/crash/crash_report.h"

#include <atomic>

#include <unistd.h>

#include "shell/qt/crash/report_texts.h"

namespace plinvor {
namespace {

// How long a report may wait for a standard error that nobody reads (a full
// pipe), in all: then the rest goes to the file only.
constexpr int kStderrBudgetMs = 2000;

// Numbers the reports of the process, so that two in the same second get
// files of their own.
std::atomic<unsigned> reportCount{0};

// A new report file in `folder`, or -1; `path` receives its name.
int OpenReportFile(const char* folder, std::time_t now, PathText& path) {
  MakeFolder(folder);
  path << folder << "/crash-";
  AppendTime(path, now, true);
  path << "-";
  path.Number(static_cast<unsigned long long>(getpid())) << "-";
  path.Number(reportCount.fetch_add(1) + 1) << ".txt";
  return CreateNewFile(path.c_str());
}

}  // namespace

CrashReport::CrashReport(const ReportSettings& settings, std::string_view where, std::string_view type,
                         std::string_view message)
    : fileWanted_(settings.folder[0] != '\0') {
  const std::time_t now = TimeNow();
  if (fileWanted_) file_ = OpenReportFile(settings.folder, now, path_);
  stderrDeadline_ = NowMs() + kStderrBudgetMs;
  FixedText<256> head;
  head << Text(ReportText::kHeading) << "\n" << Text(ReportText::kTime);
  AppendTime(head, now, false);
  head << "\n" << Text(ReportText::kProgram) << "Plinvor " << settings.version << Text(ReportText::kProcess);
  head.Number(static_cast<unsigned long long>(getpid())) << "\n";
  *this << head.view() << Text(ReportText::kWhere) << where << "\n"
        << Text(ReportText::kException) << type << "\n"
        << Text(ReportText::kMessage) << message << "\n";
}

CrashReport::~CrashReport() {
  if (file_ >= 0) close(file_);
}

CrashReport& CrashReport::operator<<(std::string_view text) {
  ToStderr(text);
  if (file_ >= 0 && fileComplete_) fileComplete_ = WriteAll(file_, text);
  return *this;
}

void CrashReport::ToStderr(std::string_view text) {
  if (stderrOpen_) stderrOpen_ = WriteBefore(STDERR_FILENO, text, stderrDeadline_);
}

bool CrashReport::Close() {
  *this << Text(ReportText::kEnd) << "\n";
  bool written = false;
  if (file_ >= 0) {
    // close() may be the first to say that a write failed.
    written = close(file_) == 0 && fileComplete_;
    file_ = -1;
  }
  if (written) {
    ToStderr(Text(ReportText::kWrittenTo));
    ToStderr(path_.view());
    ToStderr("\n");
  } else if (fileWanted_) {
    ToStderr(Text(ReportText::kNotWritten));
    ToStderr(path_.view());
    ToStderr("\n");
  }
  return written;
}

}  // namespace plinvor
