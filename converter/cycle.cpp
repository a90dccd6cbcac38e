// SPDX-License-Identifier: MIT
#include "converter/cycle.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "converter/conversion.h"
#include "converter/lire_montant.h"
#include "converter/suppr_milliers.h"
#include "textutil/textutil.h"

namespace plinvor {

CycleEdition::CycleEdition(ChampMontant& edcfp, ChampMontant& edff, ChampMontant& edeuro, const Taux& taux,
                           const Separateurs& separateurs)
    : champs_{&edcfp, &edff, &edeuro}, taux_(taux), separateurs_(separateurs) {}

std::size_t CycleEdition::Indice(int tag) {
  if (tag != TagCfp && tag != TagFf && tag != TagEuro) throw std::out_of_range("no currency has this tag");
  return static_cast<std::size_t>(tag);
}

void CycleEdition::Edited(ChampMontant& sender) {
  const std::size_t source = Indice(sender.Tag());
  std::string texte = sender.Text();
  if (texte == ancientexte_[source]) return;
  if (texte.empty()) {
    Effacer();
    return;
  }
  try {
    const Montant montant = LireMontant(SupprMilliers(SupprEspaces(texte), separateurs_), separateurs_);
    std::vector<Ecriture> ecritures = Convertir(taux_, static_cast<Devise>(source), montant, separateurs_);
    for (const Ecriture& e : ecritures) Champ(e.tag).SetText(e.texte);
    // Only once both are shown: a failed write leaves the record as it was.
    for (Ecriture& e : ecritures) ancientexte_[Indice(e.tag)] = std::move(e.texte);
    ancientexte_[source] = std::move(texte);
  } catch (...) {
    // Everything is caught, not only EConvertError and EOverflow: whatever
    // fails here (a field that cannot take its text, memory), the fields go
    // back to the last amount they showed together and the program goes on.
    Restaurer(sender);
  }
}

void CycleEdition::Restaurer(ChampMontant& sender) {
  // A failed write may have left one of the others with its new text.
  for (ChampMontant* champ : champs_)
    if (champ != &sender) champ->SetText(ancientexte(champ->Tag()));
  sender.SetText(ancientexte(sender.Tag()));
  sender.SetCaretAtEnd();
}

void CycleEdition::Effacer() {
  Champ(TagFf).SetText("");
  Champ(TagCfp).SetText("");
  Champ(TagEuro).SetText("");
  ancientexte_ = {};
}

}  // namespace plinvor
