// SPDX-License-Identifier: MIT
// Sets the program's separators for one test and puts the previous ones back.
#pragma once

#include <utility>

#include "converter/separateurs.h"

namespace plinvor {

// The values are checked as the arguments are made, before either changes: a
// refused one leaves both as they were.
class SeparateursRemis {
 public:
  SeparateursRemis(Separateur decimal, Separateur milliers)
      : decimal_(std::exchange(SeparateurDecimal, decimal)),
        milliers_(std::exchange(SeparateurMilliers, milliers)) {}
  ~SeparateursRemis() {
    SeparateurDecimal = decimal_;
    SeparateurMilliers = milliers_;
  }

 private:
  Separateur decimal_, milliers_;
};

}  // namespace plinvor
