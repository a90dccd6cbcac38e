// SPDX-License-Identifier: MIT
// The words of the crash reports, in the user's language.
//
// A report may be written at any moment, from a fatal signal's handler too,
// so its words are looked up without allocating or locking: Text() reads one
// table, chosen whole. Until the program's language is chosen (and in a
// program that chooses none), the table is the English one; UseReportTexts()
// then puts in the table of the translation loaded
// (startup/translation.h). What a
// report names rather than says stays as it is in every language: signal
// and exception type names, addresses, paths, the tools' names.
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
  // What a failure escaped from.
  kFromFatalSignal,
  kFromTerminate,
  kFromEventHandler,
  kFromProgramBody,
  // What a failure was.
  kNoException,
  kUnknownException,
  kTerminateWithoutException,
  kFatalSignal,
  kSentByProcess,
  kAtAddress,
  kSigsegv,
  kSigbus,
  kSigill,
  kSigfpe,
  kSigabrt,
  kOtherSignal,
  // A fatal signal's trace (signal_trace.h) and why names may be missing
  // from it (symboliser.h).
  kMappings,
  kRawStack,
  kLinesMissing,
  kLines,
  kNoSymboliser,
  kNoPipe,
  kSymboliserNotStarted,
  kSymboliserTooLong,
  kSymboliserNoAnswer,
  kCount
};

// The text in the table in use; a NUL follows it, so that data() is a C
// string too. Async-signal-safe.
std::string_view Text(ReportText id);

// Puts in the texts of the translation loaded now, for every report from
// then on. A report under way keeps the words it has.
void UseReportTexts();

}  // namespace plinvor
