// SPDX-License-Identifier: MIT
// The amount type.
//
// An amount is an x87 extended number: 64-bit significand, 15-bit exponent.
// Every arithmetic step here (multiply, divide, add, round to integer) rounds
// once to 64 significant bits, nearest-even, so results are the same to the
// last bit on every machine that has this format.
#pragma once

#include <cfloat>

namespace plinvor {

using Montant = long double;
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "amounts need the x87 80-bit extended format (64-bit significand)");

}  // namespace plinvor
