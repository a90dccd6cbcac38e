// SPDX-License-Identifier: MIT
// The text of an amount.
#pragma once

#include <string>

#include "converter/separateurs.h"
#include "converter/type_montant.h"

namespace plinvor {

// The text of an amount: rounded to 18 significant digits (ties to even), then
// to `decimales` places (0..18, more is taken as 18; a dropped 5 rounds away
// from zero). Below 10^18 the fixed form, grouped in threes by the grouping
// separator: FormaterMontant(1234567.891L, 2, {",", " "}) == "1 234 567,89".
// From 10^18 on the scientific form, ungrouped: "1,5E20".
// A result that rounds to zero has no minus sign. With no decimal separator the
// scientific form writes its digits as an integer ("15E19"), so that every
// text reads back as the amount its digits show. Never fails for a finite
// amount; the result of a non-finite one is unspecified text.
std::string FormaterMontant(Montant montant, int decimales, const Separateurs& separateurs);

}  // namespace plinvor
