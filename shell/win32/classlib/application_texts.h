// SPDX-License-Identifier: MIT
// Two texts the application object makes: its title, from the executable's
// file name, and the text of the standard error message.
#pragma once

#include <string>
#include <string_view>

namespace plinvor {

// The application title from the executable's path: everything up to the
// last backslash is dropped, the file name is cut at its first full stop,
// and every character after the first is put in lower case (the first stays
// as it is). Examples: L"C:\\Program Files\\Plinvor\\Plinvor.exe" ->
// L"Plinvor", L"C:\\a.b\\PLINVOR.EXE" -> L"Plinvor", L"plinvor.exe" ->
// L"plinvor".
std::wstring TitreApplication(std::wstring_view cheminExecutable);

// The text that the error message shows for an exception's message: a full
// stop is added when the last character comes after the full stop in
// character-code order. Examples: L"Disk full" -> L"Disk full.",
// L"Done." -> L"Done.", L"(a)" -> L"(a)", L"" -> L"".
std::wstring TexteMessageErreur(std::wstring_view message);

}  // namespace plinvor
