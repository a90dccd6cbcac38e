// SPDX-License-Identifier: MIT
#include "shell/win32/crash/user_language.h"

#include <windows.h>

namespace plinvor {

Language UserLanguage() {
  // Only the primary language counts: PRIMARYLANGID masks off the sublanguage bits of the
  // identifier before the comparison.
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH ? Language::kFrench : Language::kEnglish;
}

}  // namespace plinvor
