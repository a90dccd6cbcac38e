// SPDX-License-Identifier: MIT
// Unsigned 128-bit integers: as much as exact scaling needs, on every target.
//
// The full product of two 64-bit integers, shifts, comparison, and the
// division of a 128-bit integer by a 64-bit one whose quotient fits in 64
// bits. 32-bit targets have no 128-bit integer type, so the value is two
// 64-bit halves everywhere. Produit and Diviser use the compiler's 128-bit
// type where there is one (x86-64) and the portable forms on 32-bit halves
// elsewhere (i686); both forms give the same bits, and the portable ones are
// built on every target so that they are tested where the other exists too.
#pragma once

#include <compare>
#include <cstdint>

namespace plinvor {

struct Entier128 {
  std::uint64_t haut = 0;
  std::uint64_t bas = 0;

  // haut first: the member-wise order is the numeric order.
  friend constexpr auto operator<=>(const Entier128&, const Entier128&) = default;
};

// x shifted by 0 <= n < 128 bits; the bits shifted out are lost.
constexpr Entier128 operator>>(Entier128 x, int n) {
  if (n == 0) return x;
  if (n >= 64) return {0, x.haut >> (n - 64)};
  return {x.haut >> n, (x.bas >> n) | (x.haut << (64 - n))};
}
constexpr Entier128 operator<<(Entier128 x, int n) {
  if (n == 0) return x;
  if (n >= 64) return {x.bas << (n - 64), 0};
  return {(x.haut << n) | (x.bas >> (64 - n)), x.bas << n};
}

// The number of zero bits above the highest set bit of x, which is not 0.
constexpr int ZerosDeTete(Entier128 x) {
  return x.haut ? __builtin_clzll(x.haut) : 64 + __builtin_clzll(x.bas);
}

// a * b, exactly, from four 32 x 32 -> 64-bit products.
// Example: ProduitPortable(UINT64_MAX, UINT64_MAX) == {UINT64_MAX - 1, 1}.
constexpr Entier128 ProduitPortable(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kMasque = 0xFFFFFFFFu;
  const std::uint64_t a0 = a & kMasque, a1 = a >> 32;
  const std::uint64_t b0 = b & kMasque, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // Below 3 * 2^32: three numbers of 32 bits at most.
  const std::uint64_t milieu = (p00 >> 32) + (p01 & kMasque) + (p10 & kMasque);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (milieu >> 32), (milieu << 32) | (p00 & kMasque)};
}

struct QuotientReste {
  std::uint64_t quotient;
  std::uint64_t reste;
};

// x / d and x % d, for d != 0 and x.haut < d (so that the quotient fits in 64
// bits). Long division in base 2^32 with the divisor's top bit set, each
// quotient digit estimated from the top two digits and corrected at most
// twice (Knuth's algorithm D, in the two-digit form of Hacker's Delight's
// divlu).
// Example: DiviserPortable({1, 0}, 3) == {6148914691236517205, 1}.
constexpr QuotientReste DiviserPortable(Entier128 x, std::uint64_t d) {
  constexpr std::uint64_t kBase = 1ull << 32;
  const int s = __builtin_clzll(d);
  d <<= s;
  const Entier128 n = x << s;  // x.haut < d: nothing is shifted out
  const std::uint64_t d1 = d >> 32, d0 = d & (kBase - 1);
  const std::uint64_t n1 = n.bas >> 32, n0 = n.bas & (kBase - 1);

  // One quotient digit of (haut * 2^32 + suivant) / d, where haut < d.
  const auto chiffre = [&](std::uint64_t haut, std::uint64_t suivant) {
    std::uint64_t q = haut / d1;
    std::uint64_t r = haut - q * d1;
    while (q >= kBase || q * d0 > ((r << 32) | suivant)) {
      --q;
      r += d1;
      if (r >= kBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = chiffre(n.haut, n1);
  // The partial remainder is below d, so it is exact modulo 2^64.
  const std::uint64_t r1 = ((n.haut << 32) | n1) - q1 * d;
  const std::uint64_t q0 = chiffre(r1, n0);
  const std::uint64_t r0 = ((r1 << 32) | n0) - q0 * d;
  return {(q1 << 32) | q0, r0 >> s};
}

#if defined(__SIZEOF_INT128__)
inline Entier128 Produit(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}
inline QuotientReste Diviser(Entier128 x, std::uint64_t d) {
  const unsigned __int128 n = (static_cast<unsigned __int128>(x.haut) << 64) | x.bas;
  return {static_cast<std::uint64_t>(n / d), static_cast<std::uint64_t>(n % d)};
}
#else
inline Entier128 Produit(std::uint64_t a, std::uint64_t b) { return ProduitPortable(a, b); }
inline QuotientReste Diviser(Entier128 x, std::uint64_t d) { return DiviserPortable(x, d); }
#endif

}  // namespace plinvor
