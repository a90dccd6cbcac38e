// SPDX-License-Identifier: MIT
// Reading an amount from its text.
#pragma once

#include <stdexcept>
#include <string>

#include "converter/separateurs.h"
#include "converter/type_montant.h"

namespace plinvor {

// Thrown by LireMontant for a text that is not an amount.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& texte);
};

// Reads an amount: optional spaces, one optional sign, digits with at most one
// decimal separator among them (at least one of the two), an optional exponent
// ("e" or "E", optional sign, digits; reading stops after the digit that takes
// it to 500 or more), optional spaces, and nothing else. Digits accumulate as
// acc * 10 + digit, each step rounded; the amount is
// PuissanceDix(acc, exponent - fraction digits). A magnitude beyond the largest
// finite amount fails; one too small to hold becomes 0 or subnormal.
// Throws EConvertError, whose what() is "'<texte>' is not a valid floating
// point value". Leaves no floating-point status flag set and the control word
// as it found it. Linear in the text's length.
// Only the decimal separator of `separateurs` counts: a grouping separator is
// taken out first, where it may stand (SupprMilliers).
// Examples (decimal ","): "1,5e-3" -> 0.0015, " 12 " -> 12, "12." fails.
Montant LireMontant(const std::string& texte, const Separateurs& separateurs);

}  // namespace plinvor
