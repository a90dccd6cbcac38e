// SPDX-License-Identifier: MIT
#include "converter/separateurs.h"

#include <stdexcept>

namespace plinvor {

// Quotes the rejected text as given, even when its bytes are not UTF-8, and never returns.
void Separateur::Refuser(std::string_view utf8) {
  throw std::invalid_argument("'" + std::string(utf8) + "' is not one character or none");
}

}  // namespace plinvor
