// SPDX-License-Identifier: MIT
#include "shell/behaviour/close_disc.h"

namespace plinvor {

// A press off the picture clears any press still pending.
bool CloseDisc::Press(bool over) {
  pressed_ = over;
  return over;
}

bool CloseDisc::Release(bool over) {
  // The press is cleared either way, so a second release never clicks.
  const bool click = pressed_ && over;
  pressed_ = false;
  return click;
}

}  // namespace plinvor
