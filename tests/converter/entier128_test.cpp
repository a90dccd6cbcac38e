// SPDX-License-Identifier: MIT
#include "converter/entier128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>

namespace plinvor {

// Found by argument-dependent lookup, so in the type's own namespace.
std::ostream& operator<<(std::ostream& os, const Entier128& x) {
  return os << std::hex << "{0x" << x.haut << ", 0x" << x.bas << "}" << std::dec;
}

namespace {

// Exact products, worked out apart.
TEST(Entier128, ProductsAreExact) {
  struct Cas {
    std::uint64_t a, b;
    Entier128 produit;
  };
  const Cas cas[] = {
      {0, UINT64_MAX, {0, 0}},
      {1, UINT64_MAX, {0, UINT64_MAX}},
      {1ull << 32, 1ull << 32, {1, 0}},
      {1ull << 63, 2, {1, 0}},
      {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},
      // (2^64 - 1)^2 = 2^128 - 2^65 + 1: every carry of the middle terms.
      {UINT64_MAX, UINT64_MAX, {UINT64_MAX - 1, 1}},
      // 10^19 squared, and 5^27 squared (the largest odd part of a scale).
      {10000000000000000000ull, 10000000000000000000ull, {0x4B3B4CA85A86C47A, 0x098A224000000000}},
      {7450580596923828125ull, 7450580596923828125ull, {0x29C30F1029939B14, 0x6664242D97D9F649}},
      {0x123456789ABCDEF0, 0x0FEDCBA987654321, {0x0121FA00AD77D742, 0x2236D88FE5618CF0}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ProduitPortable(c.a, c.b), c.produit) << c.a << " * " << c.b;
    EXPECT_EQ(ProduitPortable(c.b, c.a), c.produit) << c.b << " * " << c.a;
    EXPECT_EQ(Produit(c.a, c.b), c.produit) << c.a << " * " << c.b;
  }
}

// Exact quotients and remainders, worked out apart; the last three need
// three corrections of the estimated quotient digits between them.
TEST(Entier128, DivisionsAreExact) {
  struct Cas {
    Entier128 x;
    std::uint64_t d, quotient, reste;
  };
  const Cas cas[] = {
      {{0, 0}, 7, 0, 0},
      {{0, 100}, 7, 14, 2},
      {{1, 0}, 3, 6148914691236517205ull, 1},
      {{0, UINT64_MAX}, 1, UINT64_MAX, 0},
      {{0xFFFF, UINT64_MAX}, 0x10000, UINT64_MAX, 0xFFFF},
      {{UINT64_MAX - 1, UINT64_MAX}, UINT64_MAX, UINT64_MAX, UINT64_MAX - 1},
      {{1ull << 63, 0}, (1ull << 63) + 1, UINT64_MAX - 1, 2},
      {{0x7FFFFFFFFFFFFFFF, 0xFFFFFFFF00000000}, 0x8000000000000001, 0xFFFFFFFFFFFFFFFD, 0x7FFFFFFF00000003},
      {{0x5CE5D2257C57EFB9, 0x0C9E26332F172EDB}, 0xA46DE651C353BD86, 0x90A1EBD4EC0C478D, 0xA3B64E61F61FA20D},
      {{0x7BAB3C7506DA11B4, 0xC00DC301112FE0D6}, 0x84E239C2CE2126BA, 0xEE3F6A1EE308A7C1, 0x1D42BE7FE61E589C},
      {{0xA86ADE2A0D7836BD, 0x670F4095D74F8421}, 0xA99211D5E314860C, 0xFE4255C3DDAD048F, 0x7360AED4BAA4736D},
  };
  for (const Cas& c : cas) {
    for (const QuotientReste qr : {DiviserPortable(c.x, c.d), Diviser(c.x, c.d)}) {
      EXPECT_EQ(qr.quotient, c.quotient) << c.x << " / " << c.d;
      EXPECT_EQ(qr.reste, c.reste) << c.x << " % " << c.d;
    }
  }
}

// Any x with x.haut < d: q * d + r gives x back, with r < d. With divisors
// of every width, and numerators up against the bound.
TEST(Entier128, DivisionsHoldForAnyDivisor) {
  std::mt19937_64 alea(20261213);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t d = (alea() >> (alea() % 64)) | 1;
    const std::uint64_t haut = i % 4 == 0 ? d - 1 : alea() % d;
    const Entier128 x{haut, i % 3 == 0 ? alea() << 32 : alea()};
    const QuotientReste qr = DiviserPortable(x, d);
    ASSERT_LT(qr.reste, d) << x << " / " << d;
    Entier128 retour = ProduitPortable(qr.quotient, d);
    retour.bas += qr.reste;
    retour.haut += retour.bas < qr.reste;
    ASSERT_EQ(retour, x) << x << " / " << d;
#if defined(__SIZEOF_INT128__)
    const QuotientReste natif = Diviser(x, d);
    ASSERT_EQ(natif.quotient, qr.quotient) << x << " / " << d;
    ASSERT_EQ(natif.reste, qr.reste) << x << " % " << d;
    const std::uint64_t a = alea(), b = alea() >> (alea() % 64);
    ASSERT_EQ(ProduitPortable(a, b), Produit(a, b)) << a << " * " << b;
#endif
  }
}

TEST(Entier128, ShiftsAndOrder) {
  const Entier128 x{0x8000000000000001, 0x8000000000000001};
  EXPECT_EQ(x >> 0, x);
  EXPECT_EQ(x >> 1, (Entier128{0x4000000000000000, 0xC000000000000000}));
  EXPECT_EQ(x >> 63, (Entier128{1, 3}));
  EXPECT_EQ(x >> 64, (Entier128{0, 0x8000000000000001}));
  EXPECT_EQ(x >> 127, (Entier128{0, 1}));
  EXPECT_EQ(x << 0, x);
  EXPECT_EQ(x << 1, (Entier128{3, 2}));
  EXPECT_EQ(x << 63, (Entier128{0xC000000000000000, 0x8000000000000000}));
  EXPECT_EQ(x << 64, (Entier128{0x8000000000000001, 0}));
  EXPECT_EQ(x << 127, (Entier128{0x8000000000000000, 0}));

  EXPECT_EQ(ZerosDeTete({0, 1}), 127);
  EXPECT_EQ(ZerosDeTete({0, UINT64_MAX}), 64);
  EXPECT_EQ(ZerosDeTete({1, 0}), 63);
  EXPECT_EQ(ZerosDeTete(x), 0);

  // The high half decides first; only then the low half.
  EXPECT_LT((Entier128{0, UINT64_MAX}), (Entier128{1, 0}));
  EXPECT_LT((Entier128{1, 0}), (Entier128{1, 1}));
  EXPECT_GE((Entier128{1, 1}), (Entier128{1, 1}));
  EXPECT_NE((Entier128{1, 0}), (Entier128{0, 1}));
}

}  // namespace
}  // namespace plinvor
