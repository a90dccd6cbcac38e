// SPDX-License-Identifier: MIT
// Any finite amount, any number of decimals, any of several separator
// settings: once the fields take out its spaces and its grouping, as they do
// before reading, the formatted text reads back as an amount that formats to
// the very same text, so every amount shown can be edited in place; and it is
// grouped as its separators group, so it can be pasted whole.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "converter/montant.h"
#include "textutil/textutil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  plinvor::Montant m;
  std::memset(&m, 0, sizeof m);
  std::memcpy(&m, data, 10);
  // Only the x87 unit's own kinds of number: finite, with the integer bit
  // matching the exponent (no pseudo-denormals or unnormals).
  std::uint64_t significande;
  std::uint16_t signeExposant;
  std::memcpy(&significande, data, 8);
  std::memcpy(&signeExposant, data + 8, 2);
  const bool bitEntier = significande >> 63;
  if (!std::isfinite(m) || bitEntier != ((signeExposant & 0x7FFF) != 0)) return 0;

  const int decimales = data[10] % 20;
  struct Reglage {
    const char* decimal;
    const char* milliers;
  };
  static const Reglage kReglages[] = {{",", " "},      {".", " "},      {",", ""},           {"\u066b", ""},
                                      {"", " "},       {".", ","},      {",", "."},          {",", "\u202f"},
                                      {",", "\u00a0"}, {".", "\u2019"}, {"\u066b", "\u066c"}};
  const Reglage& r = kReglages[data[11] % std::size(kReglages)];
  const plinvor::Separateurs separateurs{r.decimal, r.milliers};

  const std::string texte = plinvor::FormaterMontant(m, decimales, separateurs);
  // Without a decimal separator a fixed form with decimals shows, and reads
  // as, its digits as one integer: another amount, by design.
  const bool autreMontant = *r.decimal == '\0' && decimales > 0 && texte.find('E') == std::string::npos;
  const plinvor::Montant relu =
      plinvor::LireMontant(plinvor::SupprMilliers(plinvor::SupprEspaces(texte), separateurs), separateurs);
  if (!autreMontant && plinvor::FormaterMontant(relu, decimales, separateurs) != texte) std::abort();
  // What a field shows can be copied and pasted into another: its grouping
  // is the locale's own.
  if (!autreMontant && !plinvor::GroupementValide(texte, separateurs)) std::abort();
  return 0;
}
