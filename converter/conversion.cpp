// SPDX-License-Identifier: MIT
#include "converter/conversion.h"

#include <cmath>

#include "converter/formater_montant.h"

namespace plinvor {

EOverflow::EOverflow() : std::runtime_error("Floating point overflow") {}

namespace {

// Tags other than the three currencies never reach this, because Convertir returns before
// formatting.
int Decimales(Devise tag) { return tag == TagCfp ? 0 : 2; }

}  // namespace

std::vector<Ecriture> Convertir(const Taux& taux, Devise tag, Montant montant,
                                const Separateurs& separateurs) {
  const Montant ffpareuro = taux.ffpareuro;
  const Montant cfpparff = taux.cfpparff;
  const Montant europarcfp = taux.europarcfp;

  Devise premier, second;
  Montant r1, r2;
  // The first target is always found by division and the second by multiplication. For CFP 1000,
  // 1000 / 18.19200683 ≈ 54.969 gives FF "54.97", and 1000 × 0.00838 gives euro "8.38".
  switch (tag) {
    case TagCfp:
      premier = TagFf, r1 = montant / cfpparff;
      second = TagEuro, r2 = montant * europarcfp;
      break;
    case TagFf:
      premier = TagEuro, r1 = montant / ffpareuro;
      second = TagCfp, r2 = montant * cfpparff;
      break;
    case TagEuro:
      premier = TagCfp, r1 = montant / europarcfp;
      second = TagFf, r2 = montant * ffpareuro;
      break;
    default: return {};
  }
  // Checked before either text is formatted, so an overflow returns nothing partial.
  if (std::isinf(r1) || std::isinf(r2)) throw EOverflow();
  std::vector<Ecriture> ecritures;
  ecritures.reserve(2);
  ecritures.push_back({premier, FormaterMontant(r1, Decimales(premier), separateurs)});
  ecritures.push_back({second, FormaterMontant(r2, Decimales(second), separateurs)});
  return ecritures;
}

}  // namespace plinvor
