// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/texte.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace plinvor {

namespace {

// Windows takes lengths as int, so a size above INT_MAX throws std::length_error rather than
// wrapping to a wrong or negative length.
int Taille(std::size_t n) {
  if (n > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(n);
}

}  // namespace

std::string Utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  // This takes two passes: the first, with no buffer, returns the length needed, and the second
  // fills a string of exactly that length. Utf16 works the same way.
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), Taille(utf16.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), Taille(utf16.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring Utf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), Taille(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), Taille(utf8.size()), out.data(), n);
  return out;
}

}  // namespace plinvor
