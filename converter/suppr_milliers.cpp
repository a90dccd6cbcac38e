// SPDX-License-Identifier: MIT
#include "converter/suppr_milliers.h"

#include <algorithm>

namespace plinvor {
namespace {

constexpr std::string_view kEspaces[] = {" ", "\u00A0", "\u202F"};

bool EstUnEspace(std::string_view s) {
  return std::find(std::begin(kEspaces), std::end(kEspaces), s) != std::end(kEspaces);
}

// Where the integer part of `texte` ends: at the first decimal separator or
// exponent mark, or at its end.
std::size_t FinDeLaPartieEntiere(std::string_view texte, std::string_view decimale) {
  const std::size_t exposant = std::min(texte.find('e'), texte.find('E'));
  return std::min({decimale.empty() ? texte.size() : texte.find(decimale), exposant, texte.size()});
}

}  // namespace

std::string SupprMilliers(std::string_view texte, const Separateurs& separateurs) {
  const std::string_view groupe = separateurs.milliers, decimale = separateurs.decimal;
  if (groupe.empty() || groupe == decimale) return std::string(texte);
  const bool espaces = EstUnEspace(groupe);
  const std::size_t fin = FinDeLaPartieEntiere(texte, decimale);
  // One pass over the integer part, copying what is not a separator; the
  // rest is copied whole. Only a byte that can start a separator is looked
  // at closer.
  std::string resultat(texte.size(), '\0');
  char* out = resultat.data();
  const auto peutCommencer = [&](char c) {
    return espaces ? c == ' ' || c == kEspaces[1][0] || c == kEspaces[2][0] : c == groupe[0];
  };
  std::size_t i = 0;
  while (i < fin) {
    const char c = texte[i];
    std::size_t saut = 0;
    if (peutCommencer(c)) {
      const std::string_view reste = texte.substr(i, fin - i);
      if (espaces) {
        for (std::string_view espace : kEspaces)
          if (reste.starts_with(espace)) saut = espace.size();
      } else if (reste.starts_with(groupe)) {
        saut = groupe.size();
      }
    }
    if (saut == 0) {
      *out++ = c;
      ++i;
    }
    i += saut;
  }
  out = std::copy(texte.begin() + static_cast<std::ptrdiff_t>(fin), texte.end(), out);
  resultat.resize(static_cast<std::size_t>(out - resultat.data()));
  return resultat;
}

}  // namespace plinvor
