// SPDX-License-Identifier: MIT
// The separators as the C library gives them: the user's numeric locale,
// loaded apart from the process's own, in its own charset.
#include "converter/separateurs.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

namespace plinvor {
namespace {

bool EstAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::optional<std::string> VersUtf8(std::string_view valeur, const char* codeset) {
  iconv_t cd = iconv_open("UTF-8", codeset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string entree(valeur);
  char sortie[32];
  char* in = entree.data();
  std::size_t inReste = entree.size();
  char* out = sortie;
  std::size_t outReste = sizeof sortie;
  const std::size_t r = iconv(cd, &in, &inReste, &out, &outReste);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1) || inReste != 0) return std::nullopt;
  return std::string(sortie, static_cast<std::size_t>(out - sortie));
}

// The locale that numbers follow: LC_ALL, then LC_NUMERIC, then LANG, as the
// C library resolves them (an empty variable counts as unset).
const char* NomLocaleNumerique() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* valeur = std::getenv(variable);
    if (valeur && *valeur) return valeur;
  }
  return "C";
}

std::optional<Separateur> Lire(locale_t locale, nl_item item, const char* codeset) {
  const char* valeur = nl_langinfo_l(item, locale);
  if (!valeur) return std::nullopt;
  return SeparateurUtf8(valeur, codeset);
}

}  // namespace

std::optional<Separateur> SeparateurUtf8(std::string_view valeur, const char* codeset) {
  std::optional<std::string> utf8;
  if (EstAscii(valeur)) {
    utf8 = std::string(valeur);
  } else if (std::strcmp(codeset, "UTF-8") == 0) {
    utf8 = std::string(valeur);
  } else {
    utf8 = VersUtf8(valeur, codeset);
  }
  if (!utf8) return std::nullopt;
  return Separateur::Verifier(*utf8);
}

Separateurs LireSeparateurs() {
  // A locale object of our own: the process's C locale stays as it is.
  // LC_CTYPE comes along so that CODESET names the charset of the values.
  locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, NomLocaleNumerique(), nullptr);
  if (locale == nullptr) return {".", ","};
  const char* codeset = nl_langinfo_l(CODESET, locale);
  Separateurs lus;
  lus.milliers = Lire(locale, THOUSEP, codeset).value_or(Separateur(","));
  lus.decimal = Lire(locale, RADIXCHAR, codeset).value_or(Separateur("."));
  freelocale(locale);
  return lus;
}

}  // namespace plinvor
