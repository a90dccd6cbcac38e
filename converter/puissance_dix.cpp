// SPDX-License-Identifier: MIT
#include "converter/puissance_dix.h"

#include "converter/puissance_dix_en_ligne.h"

namespace plinvor {

// Gives an out-of-line entry point to PuissanceDixEnLigne, which reading and formatting call
// inline.
Montant PuissanceDix(Montant x, int n) { return PuissanceDixEnLigne(x, n); }

}  // namespace plinvor
