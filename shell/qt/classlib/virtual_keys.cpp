// SPDX-License-Identifier: MIT
#include "shell/qt/classlib/virtual_keys.h"

#include <string_view>

#include <QKeyEvent>

namespace plinvor {
namespace {

// Unshifted US-layout keys of the printable ASCII characters that are not
// letters or digits: the OEM punctuation keys 0xBA..0xC0 and 0xDB..0xDE, each
// with its unshifted and shifted character, and the digit keys for the
// shifted digits.
int PunctuationKey(int c) {
  // Each key's unshifted and shifted characters sit side by side, so both ';' and ':' give 0xBA.
  static constexpr struct {
    char unshifted, shifted;
    int key;
  } kOemKeys[] = {{';', ':', 0xBA},  {'=', '+', 0xBB}, {',', '<', 0xBC}, {'-', '_', 0xBD},
                  {'.', '>', 0xBE},  {'/', '?', 0xBF}, {'`', '~', 0xC0}, {'[', '{', 0xDB},
                  {'\\', '|', 0xDC}, {']', '}', 0xDD}, {'\'', '"', 0xDE}};
  for (const auto& k : kOemKeys) {
    if (c == k.unshifted || c == k.shifted) return k.key;
  }
  // A character's index in this string is the digit whose key types it with Shift: '!' is at index
  // 1 and gives '1' (49), '(' is at index 9 and gives '9'.
  constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
  const std::size_t digit = kShiftedDigits.find(static_cast<char>(c));
  // A character found in neither table gives 0, the code of a key that has none.
  return digit == std::string_view::npos ? 0 : '0' + static_cast<int>(digit);
}

// Keypad digits take 0x60 upward: Qt::Key_7 gives 0x60 + 7 = 0x67. -1 rather than 0 tells the
// caller that no keypad code applies, so it goes on to the ordinary mapping.
int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 0x60 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return 0x6A;
    case Qt::Key_Plus: return 0x6B;
    case Qt::Key_Minus: return 0x6D;
    case Qt::Key_Period:
    // The keypad's decimal key gives one code whether it reports a period or a comma.
    case Qt::Key_Comma: return 0x6E;
    case Qt::Key_Slash: return 0x6F;
    case Qt::Key_Enter: return 0x0D;
    default: return -1;  // navigation keys of the keypad: as elsewhere
  }
}

// Qt numbers the function keys consecutively, so Key_F5 gives 0x70 + 4 = 0x74; any key not listed
// gives 0.
int ControlKey(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab but is the Tab key, so it keeps Tab's code.
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Clear: return 0x0C;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Meta: return 0x5B;
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  // Qt gives a keypad digit the same key as the digit row; only the keypad modifier tells them
  // apart, so this case is tried first.
  if (event.modifiers() & Qt::KeypadModifier) {
    const int code = KeypadKey(key);
    if (code >= 0) return code;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // same numbers
  // Qt::Key_0..Key_9 are '0'..'9', which are also the digit row's numbers.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
  // Printable ASCII other than space and DEL: punctuation, found by its US-layout key.
  if (key > Qt::Key_Space && key < 0x7F) return PunctuationKey(key);
  // Space, control keys and anything above ASCII are looked up here; 0 when absent.
  return ControlKey(key);
}

}  // namespace plinvor
