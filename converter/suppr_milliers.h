// SPDX-License-Identifier: MIT
// The digit grouping of an amount's integer part: taken out of a text being
// edited, judged in a text that arrives whole.
#pragma once

#include <string>
#include <string_view>

#include "converter/separateurs.h"

namespace plinvor {

// `texte` without the grouping separator wherever it stands before the first
// decimal separator and before the exponent (the first
// "e" or "E"); from there on the text is copied unchanged, so a grouping
// separator in the fraction or the exponent is left for the reader to refuse.
// When the grouping separator is a kind of space (U+0020, U+00A0 or U+202F), all three
// kinds are taken out, since a user types whichever the keyboard gives.
// Groups of any length go, so every text met while editing a grouped amount
// reads: "1,19" is 119 as "1,159" is 1159. An empty grouping separator, or
// one equal to the decimal separator, takes nothing out. Linear in the
// text's length.
// Examples ("," grouping, "." decimal): "-1,234.5" -> "-1234.5",
// "1.5," -> "1.5,", "1,e1,0" -> "1e1,0".
std::string SupprMilliers(std::string_view texte, const Separateurs& separateurs);

// Whether a text that arrives in a field whole (a paste, a drop, an input
// method's commit) is grouped as the locale groups, rather than written in
// another convention. A text edited key by key may hold the grouping
// separator anywhere ("1,19" while "1,193" loses its last digit); a text
// that arrives whole was written by someone, and a misplaced separator there
// means another convention: "12,50" pasted in en_US is 12.50 written the
// French way, not 1250. So when the integer part of `texte` (up to the
// first decimal separator or exponent mark) holds the grouping separator,
// it must be one optional sign, one to three digits, then groups of exactly
// three digits each after one separator; otherwise the text is refused.
// Spaces are left out first where the grouping separator is not a space,
// as the reader leaves them out. A text with no grouping separator in its
// integer part, or with no digit at all (a separator alone, as a key would
// type it), or read with no grouping separator, is accepted: it is judged
// no further here, and the reader says whether it is an amount.
// Examples ("," grouping, "." decimal): "1,234.5" and "-12,345,678" are
// accepted, "12,50", ",5", "1,5e3" and "1 234,56" refused; (U+202F
// grouping, "," decimal): "1 234,56" with any of the three spaces accepted,
// "12 50" refused.
bool GroupementValide(std::string_view texte, const Separateurs& separateurs);

}  // namespace plinvor
