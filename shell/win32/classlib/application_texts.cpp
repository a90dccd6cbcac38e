// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/application_texts.h"

namespace plinvor {

std::wstring TexteMessageErreur(std::wstring_view message) {
  std::wstring texte(message);
  if (!texte.empty() && texte.back() > L'.') texte += L'.';
  return texte;
}

}  // namespace plinvor
