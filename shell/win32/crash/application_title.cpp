// SPDX-License-Identifier: MIT
#include "shell/win32/crash/application_title.h"

#include <windows.h>

namespace plinvor {

std::wstring ApplicationTitle(std::wstring_view exePath) {
  std::wstring_view name = exePath;
  if (const std::size_t slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos) {
    name.remove_prefix(slash + 1);
  }
  name = name.substr(0, name.find(L'.'));
  std::wstring title(name);
  if (title.size() > 1) {
    // The user's case rules, as the system's own lower-casing applies them
    // (an accented capital becomes its small letter too).
    CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
  }
  return title;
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
