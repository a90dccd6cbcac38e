// The decimal and digit-grouping separators of amount texts.
//
// Texts are UTF-8. The two separators come from the user's numeric locale and
// are each one character (one to four bytes) or empty for "none".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinvor {

// Decimal and digit-grouping separators: one character as its UTF-8 bytes, or
// "" for none. Written by LireSeparateurs; tests and tools may assign them.
extern std::string SeparateurDecimal;
extern std::string SeparateurMilliers;

// Reads both separators from the user's numeric locale (LC_ALL, then
// LC_NUMERIC, then LANG), without touching the process's own locale.
// A locale that cannot be loaded, or a value longer than one character, gives
// the default ("," grouping, "." decimal); an empty value means "none" (the C
// locale has no grouping). Example: under fr_FR.UTF-8, "," and U+202F.
void LireSeparateurs();

// How a locale's separator value becomes one of our separators. Separate from
// LireSeparateurs so that it can be tested without installed locales.
// `valeur` is a separator as the locale stores it, in the locale's `codeset`.
// Gives its UTF-8 form when it is at most one character ("" for an empty
// value), and nothing when it is longer, invalid, or cannot be converted.
// Example: ("\xA0", "ISO-8859-1") -> "\u00A0"; ("ab", "UTF-8") -> nothing.
std::optional<std::string> SeparateurUtf8(std::string_view valeur, const char* codeset);

}  // namespace plinvor
