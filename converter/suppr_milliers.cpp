#include "converter/suppr_milliers.h"

namespace plinvor {
namespace {

constexpr std::string_view kEspaces[] = {" ", "\u00A0", "\u202F"};

bool EstUnEspace(std::string_view s) {
  for (std::string_view espace : kEspaces)
    if (s == espace) return true;
  return false;
}

}  // namespace

std::string SupprMilliers(std::string_view texte, const Separateur& milliers, const Separateur& decimal) {
  const std::string_view decimale = decimal;
  const std::string_view groupe = milliers;
  if (groupe.empty() || groupe == decimale) return std::string(texte);
  const bool espaces = EstUnEspace(groupe);
  std::string resultat;
  resultat.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    const std::string_view reste = texte.substr(i);
    if ((!decimale.empty() && reste.starts_with(decimale)) || reste[0] == 'e' || reste[0] == 'E') break;
    std::size_t saut = 0;
    if (espaces) {
      for (std::string_view espace : kEspaces)
        if (reste.starts_with(espace)) saut = espace.size();
    } else if (reste.starts_with(groupe)) {
      saut = groupe.size();
    }
    if (saut == 0) resultat += texte[i++];
    i += saut;
  }
  resultat.append(texte.substr(i));
  return resultat;
}

}  // namespace plinvor
