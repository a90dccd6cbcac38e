// SPDX-License-Identifier: MIT
// The application title, made from the executable's file name: the caption
// of the crash message box (and of the program's own error boxes).
#pragma once

#include <string>
#include <string_view>

namespace plinvor {

// The title for the executable at `exePath`: the folder dropped (everything
// up to the last backslash or slash), the rest cut at its first full stop,
// every character after the first in lower case, the first as it is
// (ApplicationTitleParts, shell/behaviour/application_texts.h, with the
// system's lower case).
// "C:\Program Files\Plinvor.v1\PLINVOR.EXE" gives "Plinvor"; "plinvor.exe"
// gives "plinvor".
std::wstring ApplicationTitle(std::wstring_view exePath);

// The title of the running executable (GetModuleFileNameW); "Plinvor" when
// its path cannot be read.
std::wstring ApplicationTitle();

}  // namespace plinvor
