// SPDX-License-Identifier: MIT
// The words of the crash reports and of the crash message box, in the
// user's language: French when the user's display language is French, else
// English. What a report names rather than says stays as it is in every
// language: exception code names, addresses, paths, module and function
// names.
#pragma once

#include <string_view>

namespace plinvor {

enum class ReportText {
  // The frame of every report (crash_report.h).
  kHeading,
  kTime,
  kProgram,
  kProcess,
  kWhere,
  kException,
  kMessage,
  kEnd,
  kWrittenTo,
  kNotWritten,
  kNoFolder,
  // What a failure escaped from.
  kFromStructuredException,
  kFromTerminate,
  kFromEventHandler,
  kFromProgramBody,
  // What a failure was.
  kNoException,
  kUnknownException,
  kTerminateWithoutException,
  kStructuredException,
  kUnknownCode,
  kReadingAddress,
  kWritingAddress,
  kExecutingAddress,
  kAtAddress,
  // The stack trace (stack_trace.h).
  kStackTrace,
  kNoDebugInformation,
  kFramesLeftOut,
  // The message box (crash_box.h).
  kBoxStopped,
  kBoxError,
  kCount
};

enum class ReportLanguage { kEnglish, kFrench };

// French when the user's display language (GetUserDefaultUILanguage) is
// French, else English.
ReportLanguage UserReportLanguage();

// The text in `language`, NUL-terminated (data() is a C string too).
std::wstring_view Text(ReportText id, ReportLanguage language);
// The text in the user's language.
std::wstring_view Text(ReportText id);

}  // namespace plinvor
