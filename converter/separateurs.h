// SPDX-License-Identifier: MIT
// The decimal and digit-grouping separators of amount texts.
//
// Texts are UTF-8. The two separators come from the user's numeric locale and
// are each one character (one to four bytes) or empty for "none". A separator
// is checked once, when it is made, so the formatter and the reader can count
// on at most four bytes and never look at it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace plinvor {

// One character as its UTF-8 bytes (one to four), or none. Made from any text
// that is exactly one character or empty; anything else (two characters, a
// character cut short, bytes that are not UTF-8) is refused. It converts to
// and compares with text, so it is assigned, compared and passed like the
// string it stands for. The bytes are held inline with their count: nothing
// to allocate, and a copy is five bytes.
// Example: Separateur("\u202f").size() == 3; Separateur::Verifier(",.") is
// nothing and Separateur(",.") throws.
class Separateur {
 public:
  static constexpr std::size_t kOctetsMax = 4;

  // None.
  constexpr Separateur() = default;
  // Implicit, so that a separator is written as the text it stands for:
  // Separateurs{",", "\u202f"}.
  // Throws std::invalid_argument, naming the text, unless `utf8` is one
  // character or empty.
  constexpr Separateur(std::string_view utf8) {
    if (!Prendre(utf8)) Refuser(utf8);
  }
  constexpr Separateur(const char* utf8) : Separateur(std::string_view(utf8)) {}
  Separateur(const std::string& utf8) : Separateur(std::string_view(utf8)) {}

  // The separator `utf8` stands for, or nothing when it is not one character
  // or empty.
  static constexpr std::optional<Separateur> Verifier(std::string_view utf8) {
    Separateur s;
    if (!s.Prendre(utf8)) return std::nullopt;
    return s;
  }

  constexpr bool empty() const { return taille_ == 0; }
  constexpr std::size_t size() const { return taille_; }
  // size() bytes, then zeros up to kOctetsMax: a writer may copy all
  // kOctetsMax bytes and advance by size().
  constexpr const char* data() const { return octets_; }

  constexpr operator std::string_view() const { return {octets_, taille_}; }
  operator std::string() const { return {octets_, taille_}; }

  // One comparison with text serves for a Separateur, a std::string and a
  // string literal alike (a second overload would make literals ambiguous).
  friend constexpr bool operator==(const Separateur& a, std::string_view b) {
    return std::string_view(a) == b;
  }
  friend std::ostream& operator<<(std::ostream& os, const Separateur& s);

 private:
  // Takes `utf8` when it is one character or empty. The check is the
  // structural one: a lead byte, as many continuation bytes as it announces,
  // nothing after them.
  constexpr bool Prendre(std::string_view utf8) {
    if (utf8.empty()) return true;
    const auto tete = static_cast<unsigned char>(utf8[0]);
    const std::size_t longueur = tete < 0x80           ? 1
                                 : (tete >> 5) == 0x6  ? 2
                                 : (tete >> 4) == 0xE  ? 3
                                 : (tete >> 3) == 0x1E ? 4
                                                       : 0;
    if (longueur == 0 || utf8.size() != longueur) return false;
    for (std::size_t k = 1; k < longueur; ++k)
      if ((static_cast<unsigned char>(utf8[k]) & 0xC0) != 0x80) return false;
    for (std::size_t k = 0; k < longueur; ++k) octets_[k] = utf8[k];
    taille_ = static_cast<std::uint8_t>(longueur);
    return true;
  }
  [[noreturn]] static void Refuser(std::string_view utf8);

  char octets_[kOctetsMax] = {};
  std::uint8_t taille_ = 0;
};

// The two separators that an amount's text is written and read with, as one
// value: what FormaterMontant, LireMontant and SupprMilliers take.
struct Separateurs {
  Separateur decimal;
  Separateur milliers;
};

// The separators of the user's settings as they are now: on Linux the numeric
// locale (LC_ALL, then LC_NUMERIC, then LANG), without touching the
// process's own locale; on Windows the user default locale's regional
// settings (LOCALE_STHOUSAND, then LOCALE_SDECIMAL). Each platform's reading
// is a file of its own: separateurs_posix.cpp, separateurs_windows.cpp.
// A locale that cannot be read, or a value longer than one character, gives
// the default ("," grouping, "." decimal); an empty value means "none" (the C
// locale has no grouping). Example: under fr_FR.UTF-8, "," and U+202F on
// Linux, "," and U+00A0 under Wine 8 (U+202F on Windows 10).
// A program holds what this gives where it writes and reads amounts (its
// window) and calls it again when the desktop says the settings changed;
// nothing here keeps them.
Separateurs LireSeparateurs();

#if defined(_WIN32)
// How a regional setting's value becomes one of our separators. Separate from
// LireSeparateurs so that it can be tested without changing the settings.
// `valeur` is UTF-16, as GetLocaleInfoW gives it. Gives its UTF-8 form when
// it is at most one character (a surrogate pair is one), "" for an empty
// value, and nothing when it is longer or not valid UTF-16.
// Example: L"\u00a0" -> "\u00a0"; L",." -> nothing.
std::optional<Separateur> SeparateurUtf16(std::wstring_view valeur);
#else
// How a locale's separator value becomes one of our separators. Separate from
// LireSeparateurs so that it can be tested without installed locales.
// `valeur` is a separator as the locale stores it, in the locale's `codeset`.
// Gives its UTF-8 form when it is at most one character ("" for an empty
// value), and nothing when it is longer, invalid, or cannot be converted.
// Example: ("\xA0", "ISO-8859-1") -> "\u00A0"; ("ab", "UTF-8") -> nothing.
std::optional<Separateur> SeparateurUtf8(std::string_view valeur, const char* codeset);
#endif

}  // namespace plinvor
