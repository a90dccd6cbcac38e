// SPDX-License-Identifier: MIT
// When a press and a release on a clickable picture (the close disc) make a
// click.
#pragma once

namespace plinvor {

// A click is a left press on the picture followed by a left release still
// over it. A release elsewhere does nothing; so does a release after the
// press was cancelled (the window lost the mouse capture or the focus in
// between: the release that follows belongs to something else). A release
// with no press before it does nothing either.
// Example: Press(true), Release(true) -> a click; Press(true), Release(false)
// -> none; Press(true), Cancel(), Release(true) -> none.
class CloseDisc {
 public:
  // The left button went down; `over` says whether over the picture. True
  // when the press is the picture's: its adapter then holds the mouse until
  // the release.
  bool Press(bool over);
  // The left button came up; true when this release makes a click.
  bool Release(bool over);
  // The press in progress, if any, no longer leads to a click.
  void Cancel() { pressed_ = false; }
  // Whether a press on the picture awaits its release.
  bool Pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

}  // namespace plinvor
