// SPDX-License-Identifier: MIT
#include "converter/echelle_entiere.h"

#include <cstring>

#include "converter/entier128.h"

namespace plinvor {
namespace {

// The odd parts of 10^0 .. 10^27.
// clang-format off
constexpr std::uint64_t kCinq[kEchelleEntiereMax + 1] = {
    1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull, 1953125ull,
    9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull, 30517578125ull,
    152587890625ull, 762939453125ull, 3814697265625ull, 19073486328125ull, 95367431640625ull,
    476837158203125ull, 2384185791015625ull, 11920928955078125ull, 59604644775390625ull,
    298023223876953125ull, 1490116119384765625ull, 7450580596923828125ull};
// clang-format on

constexpr int kBiais = 16383 + 63;  // of an exponent applied to the 64-bit significand

// significande * 2^exposant, significand's top bit set, as extended.
Montant Assembler(std::uint64_t significande, int exposant) {
  const auto signeExposant = static_cast<std::uint16_t>(exposant + kBiais);
  unsigned char octets[sizeof(Montant)] = {};
  std::memcpy(octets, &significande, 8);
  std::memcpy(octets + 8, &signeExposant, 2);
  Montant resultat;
  std::memcpy(&resultat, octets, sizeof resultat);
  return resultat;
}

// m rounded up by one when the dropped part (its first bit `garde`, and
// whether anything is set after it) is over a half, or a half and m is odd.
// `retenue` tells that the sum no longer fits: m + 1 is 2^64 and 0 is returned.
std::uint64_t ArrondirPair(std::uint64_t m, bool garde, bool collant, bool& retenue) {
  const bool plusUn = garde && (collant || (m & 1));
  retenue = plusUn && m == UINT64_MAX;
  return m + (plusUn ? 1 : 0);
}

// p (non-zero) to 64 significant bits, nearest-even: the result times
// 2^decalage. Below 2^64 nothing is dropped.
std::uint64_t Arrondi64(Entier128 p, int& decalage) {
  decalage = 0;
  const int bits = 128 - ZerosDeTete(p);
  if (bits <= 64) return p.bas;
  decalage = bits - 64;
  // The dropped bits: the first (garde) and whether any follows (collant).
  const Entier128 depuisGarde = p >> (decalage - 1);
  const bool garde = depuisGarde.bas & 1;
  const bool collant = (depuisGarde << (decalage - 1)) != p;
  bool retenue;
  const std::uint64_t m = ArrondirPair((p >> decalage).bas, garde, collant, retenue);
  if (retenue) {  // carried out of the top bit
    ++decalage;
    return 1ull << 63;
  }
  return m;
}

Montant Normaliser(std::uint64_t m, int exposant) {
  const int z = __builtin_clzll(m);
  return Assembler(m << z, exposant - z);
}

}  // namespace

Montant EchelleEntiere(std::uint64_t entier, int n) {
  if (entier == 0) return 0.0L;
  int decalage;
  if (n >= 0) {
    const std::uint64_t m = Arrondi64(Produit(entier, kCinq[n]), decalage);
    return Normaliser(m, n + decalage);
  }
  // entier / 10^k = (a / d) * 2^(ld - la - k), with a and d both shifted to
  // [2^63, 2^64) so that a * 2^64 / d has 64 or 65 bits. The 65th bit, when
  // a >= d, is taken out first so that the division's quotient fits in 64.
  const int k = -n;
  const int la = __builtin_clzll(entier);
  const int ld = __builtin_clzll(kCinq[k]);
  const std::uint64_t d = kCinq[k] << ld;
  std::uint64_t a = entier << la;
  const bool bit64 = a >= d;
  if (bit64) a -= d;
  const QuotientReste qr = Diviser(Entier128{a, 0}, d);
  int exposant = ld - la - k - 64;
  std::uint64_t m;
  bool retenue;
  if (bit64) {
    // The 65-bit quotient, less its lowest bit, is 64 bits.
    m = ArrondirPair((1ull << 63) | (qr.quotient >> 1), qr.quotient & 1, qr.reste != 0, retenue);
    ++exposant;
  } else {
    // Against half of d: 2r >= d is r >= d - r, which cannot overflow (r < d).
    const bool garde = qr.reste >= d - qr.reste;
    const bool collant = garde ? qr.reste != d - qr.reste : qr.reste != 0;
    m = ArrondirPair(qr.quotient, garde, collant, retenue);
  }
  if (retenue) return Assembler(1ull << 63, exposant + 1);
  return Assembler(m, exposant);
}

}  // namespace plinvor
