// SPDX-License-Identifier: MIT
// The language of the texts a user meets: French under a French display
// language, English under any other.
#pragma once

namespace plinvor {

enum class Language { kEnglish, kFrench };

// French when the user's display language (GetUserDefaultUILanguage) is
// French (fr-FR, fr-CA, fr-BE...), else English.
Language UserLanguage();

}  // namespace plinvor
