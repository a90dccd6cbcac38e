// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/application_texts.h"

#include "shell/behaviour/application_texts.h"
#include "shell/win32/classlib/texte.h"

namespace plinvor {

// The message goes to ErrorBoxText as UTF-8, and its result comes back as UTF-16 through Utf16.
std::wstring TexteMessageErreur(std::wstring_view message) { return Utf16(ErrorBoxText(Utf8(message))); }

}  // namespace plinvor
