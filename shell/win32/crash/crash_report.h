// SPDX-License-Identifier: MIT
// One crash report: its text, and the new file in the report folder that
// holds it. The reporter (crash_reporter.h) makes one for each failure it
// reports.
//
// A report reads (shown in English; its words are report_texts.h's):
//   === Plinvor crash report ===
//   Time: 2026-12-13 06:26:01 UTC
//   Program: Plinvor 1.0.0, process 1234
//   Where: the program body (the program ends)
//   Exception: std::runtime_error
//   Message: disk full
//   Stack trace (...):
//     #0  Plinvor.exe+0x1a2b  Convertir+0x1b (calc.cpp:42)
//   === end of report ===
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

#include "shell/win32/crash/report_texts.h"

namespace plinvor {

struct ReportFields {
  SYSTEMTIME utc = {};
  DWORD processId = 0;
  std::wstring_view version;
  std::wstring_view where;  // what the failure escaped from
  std::wstring_view exception;  // its type, or its code's name
  std::wstring_view message;  // what it said, or what the processor did
  std::wstring_view trace;  // FormatTrace's text, ending with a line break
};

// The whole text of a report, lines ended by "\r\n" (Notepad of older
// Windows shows nothing else as a line break).
std::wstring ComposeReport(const ReportFields& fields, Language language);

// The report folder: "%LOCALAPPDATA%\Plinvor" (the variable, else the
// known folder); "" when neither is known.
std::wstring ReportFolder();

// "crash-20261213-062601-1234-1.txt": time (UTC), process, and a number
// that tells apart two reports of the same second.
std::wstring ReportFileName(const SYSTEMTIME& utc, DWORD processId, unsigned number);

struct SavedReport {
  std::wstring path;  // "" when no folder is known
  bool written = false;  // the file holds the whole report
};

// Writes `text` as UTF-8 (with a byte-order mark, for older Notepads) to a
// new file in `folder`, making the folder first when it is missing; never
// overwrites a file. A file that could not be written whole is removed.
SavedReport SaveReport(std::wstring_view folder, const SYSTEMTIME& utc, std::wstring_view text);

// Says on standard error, when the process has one, where the report went:
// "Crash report written to PATH" or "The report file could not be written:
// PATH". A program started from a console or a test sees it there.
void AnnounceReport(const SavedReport& saved, Language language);

}  // namespace plinvor
