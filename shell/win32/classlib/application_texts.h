// SPDX-License-Identifier: MIT
// The text of the application object's standard error message. (Its title,
// made from the executable's file name, is the crash reporter's
// ApplicationTitle: the crash box has the same caption.)
#pragma once

#include <string>
#include <string_view>

namespace plinvor {

// The text that the error message shows for an exception's message: a full
// stop is added when the last character comes after the full stop in
// character-code order (ErrorBoxText, shell/behaviour/application_texts.h,
// on UTF-16). Examples: L"Disk full" -> L"Disk full.",
// L"Done." -> L"Done.", L"(a)" -> L"(a)", L"" -> L"".
std::wstring TexteMessageErreur(std::wstring_view message);

}  // namespace plinvor
