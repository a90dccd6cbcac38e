// SPDX-License-Identifier: MIT
// The shapes that the generated form description (form1_description.h,
// written at build time from shell/form/form1.ui) is made of.
#pragma once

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

struct Component {
  const wchar_t* name;  // edcfp, IQuitte...
  const wchar_t* klass;  // TEdit, TImage
  Rect rect;  // the whole window for a component with no geometry
  int tag;
  int tabOrder;  // -1 when not in the tab order
  const wchar_t* fontFamily;
  int fontHeight;  // negative: the character height in pixels
  bool bold;
  const wchar_t* cursor;  // Qt's cursor shape name, "" for the default
  const wchar_t* hint;  // the tooltip text
  const wchar_t* accessibleName;
  int bindingCount;
  Binding bindings[8];
};

}  // namespace plinvor::form1
