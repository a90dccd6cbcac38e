// SPDX-License-Identifier: MIT
#include "converter/conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "converter/formater_montant.h"

namespace plinvor {
namespace {

TEST(TauxDeParite, AreTheNearestDoublesOfTheThreeRates) {
  // Comparing the bit patterns demands the exact doubles. A rate off by its last bit fails here,
  // where a tolerant comparison would pass.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(TauxDeParite.ffpareuro), 0x401A3CFFEB074A77u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(TauxDeParite.cfpparff), 0x403231275C0F7569u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(TauxDeParite.europarcfp), 0x3F8129888F861A61u);
}

// The decimal separator is "." and the grouping separator is ",", as in "54,969.20".
const Separateurs kPoint{".", ","};

// One conversion: the source field's tag and amount, then each written field's tag and text in the
// order Convertir returns them.
struct Cas {
  Devise tag;
  Montant montant;
  Devise premier;
  const char* texte1;
  Devise second;
  const char* texte2;
};

TEST(Convertir, WritesTheTwoOtherFieldsInCycleOrder) {
  // From CFP the order is FF then euro, from FF it is euro then CFP, and from euro it is CFP then
  // FF. CFP francs show no decimals and the other two show two. For example, 1000 CFP /
  // 18.19200683 gives 54.97 FF, and 1000 × 0.00838 gives 8.38 euros.
  const Cas cas[] = {
      {TagCfp, 1000, TagFf, "54.97", TagEuro, "8.38"},
      {TagCfp, 1000000, TagFf, "54,969.20", TagEuro, "8,380.00"},
      {TagFf, 100, TagEuro, "15.24", TagCfp, "1,819"},
      {TagFf, -5, TagEuro, "-0.76", TagCfp, "-91"},
      {TagEuro, 1, TagCfp, "119", TagFf, "6.56"},
      {TagEuro, 1000, TagCfp, "119,332", TagFf, "6,559.57"},
      {TagCfp, 0, TagFf, "0.00", TagEuro, "0.00"},
      {TagFf, 0, TagEuro, "0.00", TagCfp, "0"},
      {TagEuro, -0.0L, TagCfp, "0", TagFf, "0.00"},
      // A negative result that rounds to zero shows no minus sign.
      {TagFf, -0.001L, TagEuro, "0.00", TagCfp, "0"},
      // Display texts do not always lead back: 1 FF is 0.15 euro, 0.15 euro is 0.98 FF.
      {TagFf, 1, TagEuro, "0.15", TagCfp, "18"},
      {TagEuro, 0.15L, TagCfp, "18", TagFf, "0.98"},
      {TagFf, 54.97L, TagEuro, "8.38", TagCfp, "1,000"},
      // From CFP francs nothing overflows; the results go scientific, where
      // all 18 digits show: the double nearest 0.00838 is 0.0083800000000000000254...
      {TagCfp, 1e4931L, TagFf, "5.49691966007248898E4929", TagEuro, "8.3800000000000003E4928"},
  };
  for (const Cas& c : cas) {
    const auto ecritures = Convertir(TauxDeParite, c.tag, c.montant, kPoint);
    // ASSERT stops this case before indexing, so that a shorter result is not read past its end.
    ASSERT_EQ(ecritures.size(), 2u);
    EXPECT_EQ(ecritures[0].tag, c.premier);
    EXPECT_EQ(ecritures[0].texte, c.texte1) << c.montant << " from " << c.tag;
    EXPECT_EQ(ecritures[1].tag, c.second);
    EXPECT_EQ(ecritures[1].texte, c.texte2) << c.montant << " from " << c.tag;
  }
}

TEST(Convertir, EachResultIsOneRoundedStepFromTheAmount) {
  // 1000 / 18.19200683 and 1000 * 0.00838 in extended, not via the other result.
  const Montant m = 123456.789L;
  // Both expected results are computed straight from m in Montant precision.
  const Montant ff = m / static_cast<Montant>(TauxDeParite.cfpparff);
  const Montant euro = m * static_cast<Montant>(TauxDeParite.europarcfp);
  const auto ecritures = Convertir(TauxDeParite, TagCfp, m, kPoint);
  EXPECT_EQ(ecritures[0].texte, FormaterMontant(ff, 2, kPoint));
  EXPECT_EQ(ecritures[1].texte, FormaterMontant(euro, 2, kPoint));
  // Dividing the FF result by the FF-per-euro rate differs from the direct euro result at 18
  // digits. This proves the euro amount is not derived from the FF one.
  EXPECT_NE(FormaterMontant(ff / static_cast<Montant>(TauxDeParite.ffpareuro), 18, kPoint),
            FormaterMontant(euro, 18, kPoint));
}

TEST(Convertir, OtherTagsWriteNothing) {
  // Tags 3, -1 and 42 name no currency, so nothing is written.
  for (int tag : {3, -1, 42})
    EXPECT_TRUE(Convertir(TauxDeParite, static_cast<Devise>(tag), 1000, kPoint).empty()) << tag;
}

TEST(Convertir, OverflowFailsBeforeAnythingIsFormatted) {
  struct Debord {
    Devise tag;
    Montant montant;
    bool deborde;
  };
  // Converting euros to CFP divides by 0.00838, so 1e4931 grows beyond the largest Montant, and
  // the call throws EOverflow instead of writing. From CFP even the largest Montant passes, since
  // dividing by about 18.19 and multiplying by 0.00838 both shrink it.
  const Debord cas[] = {
      {TagEuro, 1e4931L, true},  // CFP result: 1e4931 / 0.00838
      {TagEuro, -1e4930L, true},  // beyond about 9.97e4929
      {TagEuro, 9.9e4929L, false}, {TagFf, 6.6e4930L, true},  // CFP result beyond about 6.54e4930
      {TagFf, 6.5e4930L, false},   {TagCfp, std::numeric_limits<Montant>::max(), false},
  };
  for (const Debord& c : cas) {
    if (c.deborde)
      EXPECT_THROW(Convertir(TauxDeParite, c.tag, c.montant, kPoint), EOverflow) << c.montant;
    else
      EXPECT_NO_THROW(Convertir(TauxDeParite, c.tag, c.montant, kPoint)) << c.montant;
  }
}

}  // namespace
}  // namespace plinvor
