// SPDX-License-Identifier: MIT
#include "shell/win32/crash/application_title.h"

#include <windows.h>

#include "shell/behaviour/application_texts.h"
#include "shell/win32/classlib/texte.h"

namespace plinvor {

std::wstring ApplicationTitle(std::wstring_view exePath) {
  const std::string path = Utf8(exePath);
  const TitleParts parts = ApplicationTitleParts(path, "\\/");
  std::wstring rest = Utf16(parts.rest);
  // The user's case rules, as the system's own lower-casing applies them
  // (an accented capital becomes its small letter too).
  if (!rest.empty()) CharLowerBuffW(rest.data(), static_cast<DWORD>(rest.size()));
  return Utf16(parts.first) + rest;
}

std::wstring ApplicationTitle() {
  // Long paths (\\?\...) may exceed MAX_PATH: grow until the name fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return L"Plinvor";
    if (length < path.size()) {
      path.resize(length);
      return ApplicationTitle(path);
    }
    if (path.size() >= 32768) return L"Plinvor";
    path.resize(path.size() * 2);
  }
}

}  // namespace plinvor
