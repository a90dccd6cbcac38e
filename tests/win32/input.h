// SPDX-License-Identifier: MIT
// Keys and the clipboard as a test hands them to a window: the data of a
// key's messages, modifiers held as GetKeyState sees them, a clipboard text.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

namespace plinvor::test {

// The lParam of a key's WM_KEYDOWN, WM_CHAR (`release` false) or WM_KEYUP.
inline LPARAM KeyData(WORD key, bool release) {
  const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  return 1 | (scan << 16) | (release ? (LPARAM{3} << 30) : 0);
}

// Puts `text` on the clipboard as Unicode text.
inline void SetClipboardText(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  ASSERT_NE(block, nullptr);
  auto* chars = static_cast<wchar_t*>(GlobalLock(block));
  text.copy(chars, text.size());
  chars[text.size()] = L'\0';
  GlobalUnlock(block);
  EXPECT_NE(SetClipboardData(CF_UNICODETEXT, block), nullptr);
  CloseClipboard();
}

// Modifier keys held down, as GetKeyState sees them, for the life of the
// object.
class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<BYTE> keys) {
    GetKeyboardState(saved_.data());
    auto state = saved_;
    for (const BYTE k : keys) state[k] |= 0x80;
    SetKeyboardState(state.data());
  }
  ~HeldKeys() { SetKeyboardState(saved_.data()); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  std::array<BYTE, 256> saved_{};
};

}  // namespace plinvor::test
