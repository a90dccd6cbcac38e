// SPDX-License-Identifier: MIT
// The language of the texts a user meets: French under a French display
// language, English under any other. Here, below the class library, so that
// the crash reporter and the window pick it alike.
#pragma once

#include "shell/behaviour/language.h"

namespace plinvor {

// French when the user's display language (GetUserDefaultUILanguage) is
// French (fr-FR, fr-CA, fr-BE...), else English.
Language UserLanguage();

}  // namespace plinvor
