// SPDX-License-Identifier: MIT
// The words of the crash reports and of the crash message box, in the
// user's language: French when the user's display language is French, else
// English. They are the tables of shell/behaviour/report_words.h, which the
// Linux reporter uses too, in UTF-16, made at compile time: constant, looked
// up without allocating.
#pragma once

#include <string_view>

#include "shell/behaviour/report_words.h"

namespace plinvor {

// The text in `language`, NUL-terminated (data() is a C string too).
std::wstring_view Text(ReportText id, Language language);
// The text in the user's language.
std::wstring_view Text(ReportText id);

}  // namespace plinvor
