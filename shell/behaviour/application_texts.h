// SPDX-License-Identifier: MIT
// Two texts that the application object makes, in UTF-8: the error box's
// text for a handler's exception, and its title from the executable's name.
#pragma once

#include <string>
#include <string_view>

namespace plinvor {

// The text that the error box shows for an exception's message: a full stop
// is added when the last character comes after the full stop in
// character-code order (any character beyond ASCII does: in UTF-8 its last
// byte is one of 80-BF, past the full stop's 2E).
// Examples: "Disk full" -> "Disk full.", "Done." -> "Done.",
// "Why?" -> "Why?.", "(a)" -> "(a)", "Prix €" -> "Prix €.", "" -> "".
std::string ErrorBoxText(std::string_view message);

// The application's title is the executable's file name, without its folder
// (everything up to the last of `separators`), cut at its first full stop,
// with every character after the first in lower case and the first as it
// is. These are the two parts, `first` a whole UTF-8 character; the lower
// case is the platform's, whose case rules reach beyond ASCII.
// Examples, with "/": "/usr/bin/PLINVOR" -> {"P", "LINVOR"},
// "/opt/a.b/Plinvor.bin" -> {"P", "linvor"}, "/x/.hidden" -> {"", ""},
// "/x/ÉCU" -> {"É", "CU"}.
struct TitleParts {
  std::string_view first, rest;
};
TitleParts ApplicationTitleParts(std::string_view exePath, std::string_view separators);

}  // namespace plinvor
