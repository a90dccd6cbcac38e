// Sets the two separators for one test and puts the previous ones back.
#pragma once

#include <utility>

#include "converter/separateurs.h"

namespace plinvor {

class Separateurs {
 public:
  // The values are checked as the arguments are made, before either global
  // changes: a refused one leaves both as they were.
  Separateurs(Separateur decimal, Separateur milliers)
      : ancien_decimal_(std::exchange(SeparateurDecimal, decimal)),
        ancien_milliers_(std::exchange(SeparateurMilliers, milliers)) {}
  ~Separateurs() {
    SeparateurDecimal = ancien_decimal_;
    SeparateurMilliers = ancien_milliers_;
  }

 private:
  Separateur ancien_decimal_;
  Separateur ancien_milliers_;
};

}  // namespace plinvor
