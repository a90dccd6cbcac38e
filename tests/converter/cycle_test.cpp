// SPDX-License-Identifier: MIT
#include "converter/cycle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace plinvor {
namespace {

// An amount field as the cycle sees it. Records every real change in a log
// shared by the three fields; an assignment of the same text changes nothing.
class FauxChamp : public ChampMontant {
 public:
  FauxChamp(int tag, std::vector<std::string>& journal) : tag_(tag), journal_(journal) {}
  std::string Text() const override { return texte; }
  void SetText(const std::string& t) override {
    if (t == texte) return;
    texte = t;
    curseur = 0;  // a new text leaves the caret somewhere; tests check SetCaretAtEnd
    selection = true;
    journal_.push_back(std::to_string(tag_) + "=" + t);
  }
  void SetCaretAtEnd() override {
    curseur = texte.size();
    selection = false;
  }
  int Tag() const override { return tag_; }

  std::string texte;
  std::size_t curseur = 0;
  bool selection = false;

 private:
  int tag_;
  std::vector<std::string>& journal_;
};

class Cycle : public ::testing::Test {
 protected:
  // The user changes the field's text to `apres` (a key, then its release;
  // or a paste, a drop...): the cycle hears of it once.
  void Changer(FauxChamp& champ, const std::string& apres) {
    champ.texte = apres;
    cycle.Edited(champ);
  }
  // One key at a time.
  void Taper(FauxChamp& champ, const std::string& texte) {
    for (char c : texte) Changer(champ, champ.texte + c);
  }
  void Attendre(const char* cfpTexte, const char* ffTexte, const char* euroTexte) {
    EXPECT_EQ(cfp.texte, cfpTexte);
    EXPECT_EQ(ff.texte, ffTexte);
    EXPECT_EQ(euro.texte, euroTexte);
  }

  // The separators that the cycle reads at each conversion.
  Separateurs separateurs{".", ","};
  std::vector<std::string> journal;
  FauxChamp cfp{TagCfp, journal}, ff{TagFf, journal}, euro{TagEuro, journal};
  CycleEdition cycle{cfp, ff, euro, TauxDeParite, separateurs};
};

TEST_F(Cycle, EachChangeConvertsTheTextSoFar) {
  struct Etape {
    char touche;
    const char* ff;
    const char* euro;
  };
  const Etape etapes[] = {
      {'1', "0.05", "0.01"}, {'0', "0.55", "0.08"}, {'0', "5.50", "0.84"}, {'0', "54.97", "8.38"}};
  for (const Etape& e : etapes) {
    Taper(cfp, std::string(1, e.touche));
    Attendre(cfp.texte.c_str(), e.ff, e.euro);
  }
  EXPECT_EQ(cfp.texte, "1000");  // the field typed into is never rewritten
  EXPECT_EQ(journal, (std::vector<std::string>{"1=0.05", "2=0.01", "1=0.55", "2=0.08", "1=5.50", "2=0.84",
                                               "1=54.97", "2=8.38"}));
  EXPECT_EQ(cycle.ancientexte(TagCfp), "1000");
  EXPECT_EQ(cycle.ancientexte(TagFf), "54.97");
}

// A change without a key (context menu, middle button, drop, input method)
// converts like a key's.
TEST_F(Cycle, APasteOverAnAmountConvertsTheNewOne) {
  Taper(cfp, "1000");
  Changer(cfp, "5000");
  Attendre("5000", "274.85", "41.90");
}

// Keys that change no text, Tab into another field and copying leave every
// field as it is: the amount shown is the one entered, not a conversion of
// its rounded conversion.
TEST_F(Cycle, WhatChangesNoTextConvertsNothing) {
  Taper(euro, "5");
  Attendre("597", "32.80", "5");
  journal.clear();
  for (FauxChamp* champ : {&cfp, &ff, &euro, &cfp}) cycle.Edited(*champ);
  Attendre("597", "32.80", "5");
  EXPECT_TRUE(journal.empty());
}

// The grouping that the conversion writes reads back, so every amount shown
// can be edited in place, in each locale's own grouping.
TEST_F(Cycle, AGroupedAmountCanBeEditedInPlace) {
  const struct {
    Separateur decimal, milliers;
    const char* cfp10Euros;
    const char* sansDernier;  // BackSpace at the end
    const char* avec5;  // Left, then 5
    const char* ff119;
    const char* ff1159;
  } locales[] = {
      {".", ",", "1,193", "1,19", "1,159", "6.54", "63.71"},
      {",", "\u202F", "1\u202F193", "1\u202F19", "1\u202F159", "6,54", "63,71"},
      {",", ".", "1.193", "1.19", "1.159", "6,54", "63,71"},
  };
  for (const auto& l : locales) {
    separateurs = {l.decimal, l.milliers};
    cycle.Effacer();
    Taper(euro, "10");
    ASSERT_EQ(cfp.texte, l.cfp10Euros);
    Changer(cfp, l.sansDernier);
    EXPECT_EQ(cfp.texte, l.sansDernier);
    EXPECT_EQ(ff.texte, l.ff119);
    EXPECT_EQ(euro.texte, std::string("1") + std::string(l.decimal) + "00");
    Changer(cfp, l.avec5);
    EXPECT_EQ(ff.texte, l.ff1159);
  }
}

TEST_F(Cycle, EmptyingAFieldEmptiesAllThreeInOrder) {
  Taper(euro, "10");
  journal.clear();
  Changer(euro, "1");
  Changer(euro, "");
  Attendre("", "", "");
  EXPECT_EQ(journal, (std::vector<std::string>{"0=119", "1=6.56", "1=", "0="}));
  // Emptied in one go (select all, Delete; or Cut from the menu).
  Taper(ff, "12");
  Changer(ff, "");
  Attendre("", "", "");
  EXPECT_EQ(cycle.ancientexte(TagCfp), "");
}

TEST_F(Cycle, SpacesAreNotPartOfTheAmount) {
  Taper(cfp, "1 ");  // the space bar converts like any key
  Attendre("1 ", "0.05", "0.01");
  Taper(cfp, "000");
  Attendre("1 000", "54.97", "8.38");
  Changer(cfp, " 12 ");
  Attendre(" 12 ", "0.66", "0.10");
}

// A rollback gives back the text the two others were computed from, never
// an intermediate one: after a held key, after overlapping keys, after
// spaces only.
TEST_F(Cycle, UnreadableTextRollsBackToTheLastAmountWithTheCaretAtTheEnd) {
  const struct {
    Separateur decimal, milliers;
    const char* avant;  // typed key by key
    const char* apres;  // then the field changed to this
  } cas[] = {
      {".", ",", "12", "12x"},   {".", ",", "1000", "1000xxxxxxxx"},  // a held key: one change at its release
      {".", ",", "12", "12abc"},  // Ctrl+V of an unreadable text
      {".", ",", "12", " "},  // whole text selected, space typed
      {".", ",", "1.5", "1.5,"},  // grouping in the fraction
      {",", ".", "1,5", "1,5."}, {",", "\u202F", "12", "12,,"},      {",", "\u202F", "12", "12\n"},
      {".", ",", "", "-"},  // a sign alone does not read
  };
  for (const auto& c : cas) {
    separateurs = {c.decimal, c.milliers};
    cycle.Effacer();
    Taper(cfp, c.avant);
    const std::string ffAvant = ff.texte, euroAvant = euro.texte;
    Changer(cfp, c.apres);
    EXPECT_EQ(cfp.texte, c.avant) << c.apres;
    EXPECT_EQ(cfp.curseur, cfp.texte.size()) << c.apres;
    EXPECT_FALSE(cfp.selection) << c.apres;
    EXPECT_EQ(ff.texte, ffAvant) << c.apres;
    EXPECT_EQ(euro.texte, euroAvant) << c.apres;
  }
}

TEST_F(Cycle, AnEditedConversionRollsBackToTheConversion) {
  Taper(cfp, "1000");
  Changer(ff, "54.97x");
  Attendre("1000", "54.97", "8.38");
  Changer(ff, "54.9");  // and then converts from what is typed
  Attendre("999", "54.9", "8.37");
}

TEST_F(Cycle, DecimalSeparatorAloneReadsAsZero) {
  Taper(ff, ".");
  Attendre("0", ".", "0.00");
}

TEST_F(Cycle, OverflowRollsBackAndKeepsTheOtherResults) {
  Taper(euro, "1E493");
  const std::string cfp1e493 = cfp.texte, ff1e493 = ff.texte;
  EXPECT_EQ(ff1e493.substr(ff1e493.size() - 4), "E493");
  journal.clear();
  Taper(euro, "1");  // 1E4931 euros: the CFP result overflows
  Attendre(cfp1e493.c_str(), ff1e493.c_str(), "1E493");
  EXPECT_EQ(euro.curseur, 5u);
  EXPECT_EQ(journal, std::vector<std::string>{"2=1E493"});
}

// A field that cannot take the second text: the first one written goes back
// too, so that no field shows the conversion of an amount the sender lost.
TEST_F(Cycle, AFailedWritePutsEveryFieldBack) {
  class ChampFragile : public FauxChamp {
   public:
    using FauxChamp::FauxChamp;
    void SetText(const std::string& t) override {
      if (t == "0.01") throw std::runtime_error("cannot show it");
      FauxChamp::SetText(t);
    }
  };
  std::vector<std::string> j;
  FauxChamp a{TagCfp, j}, b{TagFf, j};
  ChampFragile c{TagEuro, j};
  const Separateurs point{".", ","};
  CycleEdition cy{a, b, c, TauxDeParite, point};
  a.texte = "10";
  cy.Edited(a);
  ASSERT_EQ(b.texte, "0.55");
  a.texte = "1";  // ff first gets 0.05, then euro refuses 0.01
  cy.Edited(a);
  EXPECT_EQ(a.texte, "10");
  EXPECT_EQ(b.texte, "0.55");
  EXPECT_EQ(c.texte, "0.08");
  EXPECT_EQ(j, (std::vector<std::string>{"1=0.55", "2=0.08", "1=0.05", "1=0.55", "0=10"}));
}

TEST_F(Cycle, AFieldWhoseTagIsNoCurrencyIsRefused) {
  FauxChamp intrus{3, journal};
  intrus.texte = "12";
  EXPECT_THROW(cycle.Edited(intrus), std::out_of_range);
  EXPECT_TRUE(journal.empty());
}

// A cycle made with its wrappers: each wrapper holds the field it was made
// from, in tag order, and the cycle follows its owner's separators.
TEST(CycleAvecChamps, WrapsEachFieldByItsTagAndReadsTheOwnersSeparators) {
  // A window's edit field, and the wrapper the cycle sees.
  struct Composant {
    int tag;
    std::string texte;
  };
  class Enveloppe : public ChampMontant {
   public:
    explicit Enveloppe(Composant& c) : c_(c) {}
    std::string Text() const override { return c_.texte; }
    void SetText(const std::string& t) override { c_.texte = t; }
    void SetCaretAtEnd() override {}
    int Tag() const override { return c_.tag; }

   private:
    Composant& c_;
  };
  Composant cfp{TagCfp, ""}, ff{TagFf, ""}, euro{TagEuro, ""};
  Separateurs separateurs{".", ","};
  CycleAvecChamps<Enveloppe> e(cfp, ff, euro, TauxDeParite, separateurs);
  for (int tag : {TagCfp, TagFf, TagEuro}) EXPECT_EQ(e.champs[static_cast<std::size_t>(tag)].Tag(), tag);
  euro.texte = "10";
  e.cycle.Edited(e.champs[TagEuro]);
  EXPECT_EQ(cfp.texte, "1,193");
  EXPECT_EQ(ff.texte, "65.60");
  separateurs = {",", "\u202f"};
  euro.texte = "100";
  e.cycle.Edited(e.champs[TagEuro]);
  EXPECT_EQ(cfp.texte, "11\u202f933");
  EXPECT_EQ(ff.texte, "655,96");
}

}  // namespace
}  // namespace plinvor
