// SPDX-License-Identifier: MIT
// The message box that tells the user the program has stopped and where
// its crash report is.
#pragma once

#include <string>
#include <string_view>

#include "shell/win32/crash/crash_report.h"
#include "shell/win32/crash/report_texts.h"

namespace plinvor {

// The box's text, e.g. (in English):
//   The program has stopped after an unexpected error.
//
//   Error: EXCEPTION_ACCESS_VIOLATION (0xC0000005)
//
//   Crash report written to C:\Users\me\AppData\Local\Plinvor\crash-...txt
// or, when the report could not be written, "The report file could not be
// written: PATH" or the words for a missing folder.
std::wstring CrashBoxText(std::wstring_view error, const SavedReport& saved, Language language);

// Shows the box (error icon, OK button, the application title as caption)
// and returns when the user has closed it.
void ShowCrashBox(std::wstring_view error, const SavedReport& saved);

}  // namespace plinvor
