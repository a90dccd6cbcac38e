// SPDX-License-Identifier: MIT
// The languages of the texts a user meets: the crash reports' words, the
// error box, the fields' accessible texts. Each program picks one from the
// user's settings; anything but French is English.
#pragma once

namespace plinvor {

enum class Language { kEnglish, kFrench };

}  // namespace plinvor
