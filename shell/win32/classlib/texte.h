// SPDX-License-Identifier: MIT
// Text at the seam between Windows (UTF-16) and the converter (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace plinvor {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD, so that a field's
// text always reaches the converter as valid UTF-8 (and then does not read).
std::string Utf8(std::wstring_view utf16);
// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::wstring Utf16(std::string_view utf8);

// True for the blanks that a pasted text comes with around it: the ASCII
// white space (tab, line feed, vertical tab, form feed, carriage return,
// space), U+0085, and the Unicode space separators (U+00A0, U+1680,
// U+2000 to U+200A, U+202F, U+205F, U+3000) with the line and paragraph
// separators U+2028 and U+2029.
bool EstBlanc(wchar_t c);

// `texte` without the blanks at its two ends. Example: L" 1000\r\n" -> L"1000".
std::wstring_view SansBlancsAutour(std::wstring_view texte);

}  // namespace plinvor
