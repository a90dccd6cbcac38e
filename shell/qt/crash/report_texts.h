// SPDX-License-Identifier: MIT
// The words of the crash reports, in the user's language.
//
// The words are the constant tables of shell/behaviour/report_words.h, which
// the Windows reporter uses too. Until the program's language is chosen (and
// in a program that chooses none), the table is the English one;
// UseReportTexts() then takes the table of the translation's language
// (startup/translation.h): French for a French one.
#pragma once

#include <string_view>

#include "shell/behaviour/report_words.h"

namespace plinvor {

// The text in the table in use; a NUL follows it, so that data() is a C
// string too. Async-signal-safe.
std::string_view Text(ReportText id);

// Takes the table of the language of the translation loaded now, for every
// report from then on. Neither allocates nor locks.
void UseReportTexts();

}  // namespace plinvor
