// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/application_texts.h"

#include <windows.h>

namespace plinvor {

std::wstring TitreApplication(std::wstring_view cheminExecutable) {
  std::wstring_view nom = cheminExecutable;
  if (const auto barre = nom.rfind(L'\\'); barre != std::wstring_view::npos) nom.remove_prefix(barre + 1);
  if (const auto point = nom.find(L'.'); point != std::wstring_view::npos) nom = nom.substr(0, point);
  std::wstring titre(nom);
  if (titre.size() > 1) CharLowerBuffW(titre.data() + 1, static_cast<DWORD>(titre.size() - 1));
  return titre;
}

std::wstring TexteMessageErreur(std::wstring_view message) {
  std::wstring texte(message);
  if (!texte.empty() && texte.back() > L'.') texte += L'.';
  return texte;
}

}  // namespace plinvor
