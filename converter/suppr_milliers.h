// SPDX-License-Identifier: MIT
// Taking the digit grouping out of the integer part of an amount's text.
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

}  // namespace plinvor
