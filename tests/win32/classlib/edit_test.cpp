// SPDX-License-Identifier: MIT
// TEdit on its own: two fields in a plain parent window that passes their
// EN_CHANGE on, driven with the messages that keys, the context menu and
// the program send. What the fields report, and when; the bound; pastes.
#include "shell/win32/classlib/edit.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/win32/classlib/texte.h"
#include "tests/win32/input.h"

namespace plinvor::test {
namespace {

// The class is registered in the first SetUp. Later fixtures reuse it.
constexpr wchar_t kParentClass[] = L"PlinvorEditTestParent";

class EditTest : public testing::Test {
 protected:
  // WM_COMMAND's lParam is the notifying control. The EN_CHANGE goes to whichever of the two
  // TEdits owns that handle, and an unknown sender is ignored.
  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
      auto* test = reinterpret_cast<EditTest*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
      // Both pointers are checked. They are null while the TEdits are being built and after
      // TearDown resets them, and the user data is 0 before SetUp stores the fixture.
      for (TEdit* edit : {test ? test->field.get() : nullptr, test ? test->other.get() : nullptr}) {
        if (edit && edit->Handle() == reinterpret_cast<HWND>(lParam)) edit->Changed();
      }
      return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  void SetUp() override {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &ParentProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kParentClass;
    RegisterClassExW(&wc);  // fails harmlessly once registered
    parent = CreateWindowExW(0, kParentClass, L"TEdit test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    // The fixture is stored before the fields are made, so ParentProc can reach it for
    // notifications sent while they are created.
    SetWindowLongPtrW(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    field = std::make_unique<TEdit>(parent, 101, 0);
    other = std::make_unique<TEdit>(parent, 102, 1);
    field->SetBounds(10, 10, 300, 24);
    other->SetBounds(10, 50, 300, 24);
    // Only `field` has handlers, so changes in `other` never add to `events`.
    field->OnChange = [this](TEdit& sender) { events.push_back(L"change " + sender.Text()); };
    field->OnKeyUp = [this](TEdit& sender, WORD, UINT) { events.push_back(L"key-up " + sender.Text()); };
    ShowWindow(parent, SW_SHOWNORMAL);
    // The parent is brought to the front and `field` given the focus, because Press and Release
    // send to whatever window has the focus. Pump then drains the messages that creation queued.
    SetForegroundWindow(parent);
    SetFocus(field->Handle());
    Pump();
  }

  // The fields are reset before the parent is destroyed, so any EN_CHANGE sent during destruction
  // finds null pointers in ParentProc.
  void TearDown() override {
    field.reset();
    other.reset();
    DestroyWindow(parent);
    Pump();
  }

  // Pump dispatches every queued message without waiting. Posted messages, such as those behind a
  // key's change, only take effect once dispatched.
  static void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // The press of `key` in the focused control, with the character (or the
  // two halves of one) it types; the release apart.
  static void Press(WORD key, std::wstring typed = {}) {
    // A typed text of two units sends two WM_CHAR messages, one per half of a surrogate pair.
    SendMessageW(GetFocus(), WM_KEYDOWN, key, KeyData(key, false));
    for (const wchar_t c : typed) SendMessageW(GetFocus(), WM_CHAR, c, KeyData(key, false));
    Pump();
  }
  static void Release(WORD key) {
    SendMessageW(GetFocus(), WM_KEYUP, key, KeyData(key, true));
    Pump();
  }
  // The message goes straight to `field`, wherever the focus is, as a context-menu command would.
  void Menu(UINT message) {
    SendMessageW(field->Handle(), message, 0, 0);
    Pump();
  }
  // EM_GETSEL writes the start and end through the two pointers.
  std::pair<DWORD, DWORD> Selection() const {
    DWORD start = 0, end = 0;
    SendMessageW(field->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  void Select(DWORD start, DWORD end) { SendMessageW(field->Handle(), EM_SETSEL, start, end); }
  // What the field reported since the last call.
  std::vector<std::wstring> Events() { return std::exchange(events, {}); }

  // `events` collects the field's reports until Events() takes and clears them.
  HWND parent = nullptr;
  std::unique_ptr<TEdit> field, other;
  std::vector<std::wstring> events;
};

using Reports = std::vector<std::wstring>;

// The trace runs as follows. Typing '1' gives "1" and is reported on release. Pasting "5" at the
// end gives "15" at once. Clearing the selected "1" leaves "5", with the caret at 0.
TEST_F(EditTest, AKeysChangeIsReportedByItsKeyUpAndOthersAtOnce) {
  Press('1', L"1");
  EXPECT_EQ(Events(), Reports{}) << "nothing before the key's release";
  Release('1');
  EXPECT_EQ(Events(), Reports{L"key-up 1"});

  // Here the paste comes from the menu, so it is reported at once.
  SetClipboardText(L"5");
  Menu(WM_PASTE);
  EXPECT_EQ(Events(), Reports{L"change 15"}) << "a paste from the menu, at once";
  Select(0, 1);
  Menu(WM_CLEAR);
  EXPECT_EQ(Events(), Reports{L"change 5"});

  {
    // '\x16' is the character Ctrl+V types. Pasting "7" at caret 0 gives "75".
    const HeldKeys ctrl{VK_CONTROL};
    SetClipboardText(L"7");
    Press('V', L"\x16");
    EXPECT_EQ(field->Text(), L"75") << "at the caret, where the clear left it";
    EXPECT_EQ(Events(), Reports{}) << "the paste key's paste waits for its release";
    Release('V');
  }
  EXPECT_EQ(Events(), Reports{L"key-up 75"});

  // Text set by the program raises no report.
  field->SetText(L"12");
  EXPECT_EQ(Events(), Reports{}) << "the program's change is never reported";
}

// The key's pending change is reported when the focus leaves, before its release. The later
// release, sent to `other`, has no handler. Shift changes nothing, so moving the focus after it
// reports nothing.
TEST_F(EditTest, AKeysChangeIsReportedAsTheFocusGoesWhenItsReleaseComesLater) {
  Press('4', L"4");
  SetFocus(other->Handle());
  Pump();
  EXPECT_EQ(Events(), Reports{L"change 4"});
  Release('4');  // in the other field
  SetFocus(field->Handle());
  Pump();
  EXPECT_EQ(Events(), Reports{}) << "reported once";
  Press(VK_SHIFT);  // a key that changes nothing
  SetFocus(other->Handle());
  Pump();
  EXPECT_EQ(Events(), Reports{});
}

TEST_F(EditTest, AChangeBeyondTheBoundIsRefusedWholeAPairOfUnitsIncluded) {
  // The bound starts at kMaxTextLength and is lowered to 10 for the cases below.
  EXPECT_EQ(field->MaxLength(), static_cast<int>(kMaxTextLength));
  constexpr int kBound = 10;
  field->SetMaxLength(kBound);
  const std::wstring pair = L"\U0001F4B6";  // two UTF-16 units
  const struct {
    const char* what;
    std::wstring before;
    std::pair<DWORD, DWORD> selection;
    std::wstring typed;  // by one key
    std::wstring after;  // the text then; `before` when refused
  } cases[] = {
      {"a character up to the bound", L"123456789", {9, 9}, L"0", L"1234567890"},
      {"a character beyond it", L"1234567890", {10, 10}, L"1", L"1234567890"},
      {"a character over a selection", L"1234567890", {0, 1}, L"9", L"9234567890"},
      {"a pair with two units of room", L"12345678", {8, 8}, pair, L"12345678" + pair},
      {"a pair with one unit of room", L"123456789", {9, 9}, pair, L"123456789"},
      {"Backspace at the bound", L"1234567890", {10, 10}, L"\b", L"123456789"},
  };
  // Each case starts from its own text and selection, then presses and releases one key. For
  // example, a pair typed at caret 9 would make 11 units, over 10, so the text stays "123456789".
  for (const auto& c : cases) {
    field->SetText(c.before);
    Select(c.selection.first, c.selection.second);
    Press('A', c.typed);
    Release('A');
    EXPECT_EQ(field->Text(), c.after) << c.what;
  }

  const struct {
    const char* what;
    std::wstring clipboard;
    std::pair<DWORD, DWORD> selection;
    std::wstring after;
  } pastes[] = {
      {"up to the bound", L"90", {8, 8}, L"1234567890"},
      {"one beyond", L"901", {8, 8}, L"12345678"},
      {"the bound with blanks around", L" \r\n1234567890\t", {0, 8}, L"1234567890"},
      {"over a selection", L"ABCDEF", {2, 6}, L"12ABCDEF78"},
      {"one beyond over a selection", L"ABCDEFG", {2, 6}, L"12345678"},
  };
  for (const auto& p : pastes) {
    field->SetText(L"12345678");
    Select(p.selection.first, p.selection.second);
    SetClipboardText(p.clipboard);
    Menu(WM_PASTE);
    EXPECT_EQ(field->Text(), p.after) << p.what;
    // Only refused pastes leave the text at "12345678", and then the selection must be unchanged
    // too.
    if (p.after == L"12345678") {
      EXPECT_EQ(Selection(), p.selection) << p.what << ": the selection stays";
    }
  }
}

// The blanks trimmed include tab, CR/LF, U+00A0, U+3000, U+2028 and U+2029. Inner spaces stay, and
// so does U+200B, which is not trimmed.
TEST_F(EditTest, APasteLosesTheBlanksAroundAndBlanksAloneChangeNothing) {
  const struct {
    std::wstring clipboard, after;
  } cases[] = {
      {L"1000\r\n", L"1000"},
      {L"\t1 000\u00A0", L"1 000"},
      {L"\u3000\u2028 7 \u2029\r\n", L"7"},
      {L"\u200B"
       L"5",
       L"\u200B"
       L"5"},
  };
  for (const auto& c : cases) {
    field->SetText(L"");
    SetClipboardText(c.clipboard);
    Menu(WM_PASTE);
    EXPECT_EQ(field->Text(), c.after);
  }
  field->SetText(L"1000");
  // This discards the reports left by the pastes above.
  Events();
  // Each clipboard holds only blanks. Pasting it over the selection 1 to 3 changes neither the
  // text nor the selection, so nothing is reported.
  for (const std::wstring blanks : {L" ", L"\r\n", L"\t\u00A0\u202F\u3000\n"}) {
    SetClipboardText(blanks);
    Select(1, 3);
    Menu(WM_PASTE);
    EXPECT_EQ(field->Text(), L"1000");
    EXPECT_EQ(Selection(), std::make_pair(DWORD{1}, DWORD{3}));
  }
  EXPECT_EQ(Events(), Reports{}) << "nothing changed, nothing reported";
}

// OnKeyPress may make a key type a text of another length: it goes in whole,
// as the key's own change, within the bound.
TEST_F(EditTest, AKeysCharacterReplacedByTwoUnitsGoesInWholeAtTheKeysTime) {
  // `typed` is taken by reference, so the handler can swap the numpad decimal's "." for a two-unit
  // pair.
  field->OnKeyPress = [](TEdit&, WORD key, std::wstring& typed) {
    if (key == VK_DECIMAL) typed = L"\U0001F4B6";
  };
  field->SetText(L"12");
  Select(1, 1);
  // In "12" with the caret at 1, the pair goes in whole and the caret lands at 1 + 2 = 3. It is
  // reported only on release.
  Press(VK_DECIMAL, L".");
  EXPECT_EQ(field->Text(),
            L"1\U0001F4B6"
            L"2");
  EXPECT_EQ(Selection(), std::make_pair(DWORD{3}, DWORD{3})) << "the caret after the pair";
  EXPECT_EQ(Events(), Reports{});
  Release(VK_DECIMAL);
  EXPECT_EQ(Events(), Reports{L"key-up 1\U0001F4B6"
                              L"2"});

  // The text is already 4 units, so at a bound of 4 the pair would make 6. The text stays as it
  // was.
  field->SetMaxLength(4);
  Select(0, 0);
  Press(VK_DECIMAL, L".");
  Release(VK_DECIMAL);
  EXPECT_EQ(field->Text(),
            L"1\U0001F4B6"
            L"2")
      << "one unit of room: refused whole";
}

}  // namespace
}  // namespace plinvor::test
