// SPDX-License-Identifier: MIT
// Scaling an amount by a power of ten, the one step that reading and
// formatting share.
#pragma once

#include "converter/type_montant.h"

namespace plinvor {

// x * 10^n by up to three table factors 10^(m mod 32), 10^(32k), 10^(512j)
// (m = |n|), each the nearest extended value of its power, multiplying for
// n > 0 and dividing for n < 0, each step rounded. n <= -5120 gives 0.
// Beyond +5119 the largest factor is applied as often as needed (the result is
// then infinite for any normal x). Example: PuissanceDix(15, -1) == 1.5L.
Montant PuissanceDix(Montant x, int n);

}  // namespace plinvor
