// SPDX-License-Identifier: MIT
// The editing cycle of the three amount fields.
//
// Between two events the three fields show one amount: the field the user
// last changed holds what the user entered and the two others its
// conversion, or all three are empty. Each change by the user reaches the
// cycle once it is complete: a key's change at the key's release, a change
// made without a key (paste, cut, drop, undo from the menu, an input
// method's text) at once. The cycle then empties all three fields, or
// converts from the changed field into the two others, or, when the text
// does not read as an amount or the conversion fails, puts every field back
// as it was at the last conversion. The window binds its edit fields to
// ChampMontant and forwards their events here; tests use plain fakes.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "converter/conversion.h"

namespace plinvor {

// What the cycle needs of an amount field.
class ChampMontant {
 public:
  virtual ~ChampMontant() = default;
  virtual std::string Text() const = 0;
  // Shows `texte`. Does nothing at all (caret, selection and undo history
  // included) when the field already shows exactly this text.
  virtual void SetText(const std::string& texte) = 0;
  // Puts the caret after the last character, with nothing selected.
  virtual void SetCaretAtEnd() = 0;
  // The field's currency (Devise).
  virtual int Tag() const = 0;
};

class CycleEdition {
 public:
  // The three fields, by tag 0, 1, 2; the rates and the separators, both
  // read at each conversion, so that their owner may change them between
  // two (a window reads the separators again when the user's settings
  // change). All must outlive the cycle.
  CycleEdition(ChampMontant& edcfp, ChampMontant& edff, ChampMontant& edeuro, const Taux& taux,
               const Separateurs& separateurs);

  // The user may have changed `sender`'s text (a key was released in it, or
  // it changed without a key):
  //  - a text equal to ancientexte(sender's tag) changes nothing: moving
  //    the caret, selecting, copying and Tab convert nothing;
  //  - an empty text empties all three fields (Effacer);
  //  - otherwise the text, without its spaces (SupprEspaces) and the
  //    grouping of its integer part (SupprMilliers), is read and converted
  //    into the two other fields; the sender's own text is never rewritten;
  //  - if anything fails while the text is read, converted or written into
  //    the two others (EConvertError, EOverflow, or whatever a field throws,
  //    std::bad_alloc included), every field gets its ancientexte back, the
  //    sender with its caret at the end: the fields show the amount of the
  //    last conversion again.
  // A sender whose tag is no currency throws std::out_of_range.
  // Example ("." and ","): edeuro "10" gives edcfp "1,193"; edcfp then
  // changed to "1,19" gives edff "6.54" and edeuro "1.00".
  void Edited(ChampMontant& sender);

  // Empties edff, then edcfp, then edeuro.
  void Effacer();

  // What the field of currency `tag` showed at the last conversion or
  // clearing: the text the user entered, or the one the conversion wrote.
  // Empty before any.
  const std::string& ancientexte(int tag) const { return ancientexte_.at(Indice(tag)); }

 private:
  // Where the field of currency `tag` stands in the cycle's arrays; throws
  // std::out_of_range for a tag that is no currency.
  static std::size_t Indice(int tag);
  ChampMontant& Champ(int tag) const { return *champs_.at(Indice(tag)); }
  // Puts every field back to its ancientexte, `sender` with the caret at
  // its end.
  void Restaurer(ChampMontant& sender);

  std::array<ChampMontant*, 3> champs_;
  const Taux& taux_;
  const Separateurs& separateurs_;
  std::array<std::string, 3> ancientexte_;
};

// A cycle made together with the wrappers of its three fields, once the
// fields exist: whole from the start, with nothing to fill in later. `Champ`
// is a ChampMontant made from one field (a window's edit field); the fields,
// the rates and the separators must outlive it. Neither copied nor moved:
// the cycle holds its wrappers.
// Example: CycleAvecChamps<ChampEdit> e(*edcfp, *edff, *edeuro, taux_,
// separateurs_); e.cycle.Edited(e.champs[TagFf]);
template <class Champ>
struct CycleAvecChamps {
  template <class Composant>
  CycleAvecChamps(Composant& edcfp, Composant& edff, Composant& edeuro, const Taux& taux,
                  const Separateurs& separateurs)
      : champs{Champ(edcfp), Champ(edff), Champ(edeuro)},
        cycle(champs[TagCfp], champs[TagFf], champs[TagEuro], taux, separateurs) {}
  CycleAvecChamps(const CycleAvecChamps&) = delete;
  CycleAvecChamps& operator=(const CycleAvecChamps&) = delete;

  std::array<Champ, 3> champs;  // by tag
  CycleEdition cycle;
};

}  // namespace plinvor
