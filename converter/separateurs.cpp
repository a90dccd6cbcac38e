// SPDX-License-Identifier: MIT
#include "converter/separateurs.h"

#include <stdexcept>

namespace plinvor {

// Constant-initialized: no code that runs before main can find them unset.
constinit Separateurs SeparateursCourants{".", ","};

void Separateur::Refuser(std::string_view utf8) {
  throw std::invalid_argument("'" + std::string(utf8) + "' is not one character or none");
}

}  // namespace plinvor
