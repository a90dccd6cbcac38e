// SPDX-License-Identifier: MIT
// The shapes that the generated form description (form1_description.h,
// written at build time from shell/form/form1.ui) is made of.
#pragma once

#include "shell/win32/crash/user_language.h"

namespace plinvor::form1 {

struct Colour {
  unsigned char red, green, blue;
};

// In logical pixels (96 per inch), within the window.
struct Rect {
  int x, y, width, height;
};

// One event of a component bound by name to a handler of the form, as the
// description states it: {L"keyUp", L"edcfpKeyUp"}.
struct Binding {
  const wchar_t* event;
  const wchar_t* handler;
};

// A text that a user meets, in each of the program's languages: English
// as the description states it, French from its translation.
struct Text {
  const wchar_t* english;
  const wchar_t* french;
  constexpr const wchar_t* In(Language language) const {
    return language == Language::kFrench ? french : english;
  }
};

// The skin's drawing for one scale: {2, L"SKIN_2X", L"skin@2x.bmp"}.
struct Picture {
  int scale;
  const wchar_t* resource;  // the program's resource that holds it
  const wchar_t* file;  // its file, in assets/
};

struct Component {
  const wchar_t* name;  // edcfp, IQuitte...
  const wchar_t* klass;  // TEdit, TImage
  Rect rect;  // the whole window for a component with no geometry
  int tag;
  int controlId;  // the child window's identifier; 0 for none
  int tabOrder;  // -1 when not in the tab order
  const wchar_t* fontFamily;
  int fontHeight;  // negative: the character height in pixels
  bool bold;
  const wchar_t* cursor;  // Qt's cursor shape name, "" for the default
  const wchar_t* hint;  // the tooltip text
  Text accessibleName, accessibleDescription;  // what a screen reader says
  int bindingCount;
  Binding bindings[8];
};

}  // namespace plinvor::form1
