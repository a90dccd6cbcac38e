// SPDX-License-Identifier: MIT
// The separators as Windows gives them: the user default locale's regional
// settings, in UTF-16, turned into UTF-8 here.
#include <windows.h>

#include "converter/separateurs.h"

namespace plinvor {
namespace {

// The separator that `item` of the user default locale names, or nothing
// when it cannot be read or is more than one character.
std::optional<Separateur> Lire(LCTYPE item) {
  // Windows caps these values at three characters and the terminator; a
  // longer buffer lets a value that does not fit our separator come whole
  // and be refused as such, rather than fail as too long for the buffer.
  wchar_t valeur[16];
  const int longueur = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, valeur, 16);
  if (longueur <= 0) return std::nullopt;
  return SeparateurUtf16(std::wstring_view(valeur, static_cast<std::size_t>(longueur - 1)));
}

}  // namespace

std::optional<Separateur> SeparateurUtf16(std::wstring_view valeur) {
  if (valeur.empty()) return Separateur();
  // One character is at most two UTF-16 units and four UTF-8 bytes; a longer
  // value is refused before it is converted.
  if (valeur.size() > 2) return std::nullopt;
  char utf8[Separateur::kOctetsMax * 2];
  // WC_ERR_INVALID_CHARS: a lone surrogate fails rather than becoming U+FFFD.
  const int octets =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, valeur.data(), static_cast<int>(valeur.size()), utf8,
                          sizeof utf8, nullptr, nullptr);
  if (octets <= 0) return std::nullopt;
  return Separateur::Verifier(std::string_view(utf8, static_cast<std::size_t>(octets)));
}

Separateurs LireSeparateurs() {
  Separateurs lus;
  lus.milliers = Lire(LOCALE_STHOUSAND).value_or(Separateur(","));
  lus.decimal = Lire(LOCALE_SDECIMAL).value_or(Separateur("."));
  return lus;
}

}  // namespace plinvor
