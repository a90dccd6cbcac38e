// SPDX-License-Identifier: MIT
// The real application object (one per process) and a fresh TForm1 for each
// test, shown and active, with "." and "," as separators. Keys go in as the
// window messages a key sends, to the field that has the focus at the
// moment, and every message that they post is then handled: when a helper
// returns, the window is in the state the user would see.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "converter/conversion.h"
#include "converter/lire_montant.h"
#include "converter/separateurs.h"
#include "shell/win32/classlib/application.h"
#include "shell/win32/classlib/texte.h"
#include "shell/win32/window/form1.h"
#include "tests/win32/input.h"

namespace plinvor::test {

using Texts = std::array<std::wstring, 3>;

// The text of any window, as another program would read it.
inline std::wstring TextOf(HWND window) {
  const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto n = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// An edit control's selection: start and end (equal for a bare caret).
inline std::pair<DWORD, DWORD> SelectionOf(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

class WindowTest : public testing::Test {
 protected:
  // Made once: the class library allows one application object per process.
  static void SetUpTestSuite() {
    if (!application) application = new TApplication(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  }

  void SetUp() override {
    application->CreateForm(Form1);
    form = Form1;
    form->SetSeparators({".", ","});
    // What Run does first.
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form->Handle());
    quitPosted = false;
    Pump();
  }

  void TearDown() override {
    application->DestroyForms();
    Form1 = nullptr;
    Pump();
  }

  // The helpers are public for the tables of cases, whose entries drive
  // the window through them.
 public:
  // The fields come with the program's bound (TEdit::MaxTextLength, as on
  // Linux); the tests of the bound's rule give them a shorter one, the same
  // rule at a length where Wine's edit control takes milliseconds per key,
  // not the seconds it takes near 100,000 characters.
  static constexpr int kShortBound = 2000;
  std::size_t UseShortBound() {
    for (int tag = 0; tag < 3; ++tag) {
      EXPECT_EQ(form->Field(tag).MaxLength(), TEdit::MaxTextLength);
      form->Field(tag).SetMaxLength(kShortBound);
    }
    return kShortBound;
  }

  // Handles every message waiting, as the application's loop would; notes a
  // WM_QUIT.
  void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        quitPosted = true;
        quitCode = static_cast<int>(msg.wParam);
        continue;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  // The press of `key` in the focused field, with the character it types
  // (none for 0); the release is left to Release.
  void Press(WORD key, wchar_t character = 0) {
    const HWND focus = GetFocus();
    SendMessageW(focus, WM_KEYDOWN, key, KeyData(key, false));
    if (character) SendMessageW(GetFocus(), WM_CHAR, character, KeyData(key, false));
    Pump();
  }
  // The release of `key`, in the field focused by then.
  void Release(WORD key) {
    SendMessageW(GetFocus(), WM_KEYUP, key, KeyData(key, true));
    Pump();
  }
  void Click(WORD key, wchar_t character = 0) {
    Press(key, character);
    Release(key);
  }
  static WORD KeyOf(wchar_t c) {
    if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z')) return c;
    if (c >= L'a' && c <= L'z') return static_cast<WORD>(c - L'a' + L'A');
    return LOBYTE(VkKeyScanW(c));
  }
  // Each character pressed and released in turn.
  void Type(const std::wstring& keys) {
    for (const wchar_t c : keys) Click(KeyOf(c), c);
  }
  // A message from the field's context menu: no key.
  void Menu(HWND field, UINT message) {
    SendMessageW(field, message, 0, 0);
    Pump();
  }

  HWND Field(int tag) const { return form->Field(tag).Handle(); }
  // What the three fields show once `typed` has been entered into the field
  // of currency `tag` and converted with the form's separators of the
  // moment: the converter's own results, which its tests check.
  Texts Converted(const std::wstring& typed, int tag = TagCfp) const {
    const Separateurs& separateurs = form->Separators();
    Texts texts;
    texts.at(static_cast<std::size_t>(tag)) = typed;
    for (const auto& e : Convertir(TauxDeParite, static_cast<Devise>(tag),
                                   LireMontant(Utf8(typed), separateurs), separateurs)) {
      texts.at(static_cast<std::size_t>(e.tag)) = Utf16(e.texte);
    }
    return texts;
  }
  Texts Fields() const { return {TextOf(Field(0)), TextOf(Field(1)), TextOf(Field(2))}; }

  static inline TApplication* application = nullptr;
  TForm1* form = nullptr;
  bool quitPosted = false;
  int quitCode = -1;
};

}  // namespace plinvor::test
