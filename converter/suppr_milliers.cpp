// SPDX-License-Identifier: MIT
#include "converter/suppr_milliers.h"

#include <algorithm>

#include "textutil/textutil.h"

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

// The length of the grouping separator that starts at `texte`'s beginning,
// or 0. Where the grouping separator is a space, each kind of space is one.
std::size_t SeparateurEnTete(std::string_view texte, std::string_view groupe, bool espaces) {
  if (espaces) {
    for (std::string_view espace : kEspaces)
      if (texte.starts_with(espace)) return espace.size();
    return 0;
  }
  return texte.starts_with(groupe) ? groupe.size() : 0;
}

bool EstUnChiffre(char c) { return c >= '0' && c <= '9'; }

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
    if (peutCommencer(c)) saut = SeparateurEnTete(texte.substr(i, fin - i), groupe, espaces);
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

bool GroupementValide(std::string_view texte, const Separateurs& separateurs) {
  const std::string_view groupe = separateurs.milliers, decimale = separateurs.decimal;
  if (groupe.empty() || groupe == decimale) return true;
  const bool espaces = EstUnEspace(groupe);
  const std::string sansEspaces = espaces ? std::string(texte) : SupprEspaces(texte);
  const std::string_view t = sansEspaces;
  if (std::none_of(t.begin(), t.end(), EstUnChiffre)) return true;
  const std::string_view entiere = t.substr(0, FinDeLaPartieEntiere(t, decimale));
  bool groupee = false;
  for (std::size_t i = 0; i < entiere.size() && !groupee; ++i)
    groupee = SeparateurEnTete(entiere.substr(i), groupe, espaces) > 0;
  if (!groupee) return true;

  // Sign, one to three digits, then (separator, three digits) to the end.
  std::size_t i = entiere.starts_with('+') || entiere.starts_with('-') ? 1 : 0;
  const auto chiffres = [&] {
    std::size_t n = 0;
    while (i < entiere.size() && EstUnChiffre(entiere[i])) ++i, ++n;
    return n;
  };
  const std::size_t tete = chiffres();
  if (tete < 1 || tete > 3) return false;
  while (i < entiere.size()) {
    const std::size_t saut = SeparateurEnTete(entiere.substr(i), groupe, espaces);
    if (saut == 0) return false;
    i += saut;
    if (chiffres() != 3) return false;
  }
  return true;
}

}  // namespace plinvor
