// SPDX-License-Identifier: MIT
// The editing cycle bound to the window's real edit controls: keys, the
// context menu's edits and pastes as the controls receive them, and the
// fields as they then show.
#include <functional>
#include <string>

#include "tests/win32/window/window_fixture.h"

namespace plinvor::test {
namespace {

// `n` characters that read as 1000: zeros, then 1000.
std::wstring ThousandOfLength(std::size_t n) { return std::wstring(n - 4, L'0') + L"1000"; }

// The three field texts once the first field holds 1000, in the order Fields() gives them: first
// 1000, then 54.97, then 8.38. Most of the tests below type 1000 and compare against this whole.
const Texts kThousand{L"1000", L"54.97", L"8.38"};
// A default Texts, compared with Fields() wherever all three fields must be blank, as at the start
// and after each clearing.
const Texts kEmpty{};

TEST_F(WindowTest, StartsEmptyWithTheFocusInTheCfpField) {
  EXPECT_EQ(Fields(), kEmpty);
  EXPECT_EQ(GetFocus(), Field(0));
}

// Conversion waits for the key's release, not its character: each step checks the second field
// between Press and Release, then all three after.
TEST_F(WindowTest, EachKeyUpConvertsTheTextSoFar) {
  // Worked values from the table: 1 shows 0.05 and 0.01, 100 shows 5.50 and 0.84, and the fourth
  // key reaches kThousand.
  const struct {
    wchar_t key;
    Texts fields;
  } steps[] = {{L'1', {L"1", L"0.05", L"0.01"}},
               {L'0', {L"10", L"0.55", L"0.08"}},
               {L'0', {L"100", L"5.50", L"0.84"}},
               {L'0', kThousand}};
  for (const auto& step : steps) {
    const Texts before = Fields();
    Press(KeyOf(step.key), step.key);
    EXPECT_EQ(TextOf(Field(1)), before[1]) << "nothing converts before the release";
    Release(KeyOf(step.key));
    EXPECT_EQ(Fields(), step.fields);
  }
}

TEST_F(WindowTest, ALetterRollsBackToTheLastAmountWithTheCaretAtTheEnd) {
  Type(L"12");
  const Texts twelve = Converted(L"12");
  ASSERT_EQ(Fields(), twelve);
  // A letter and a symbol both go through the same rollback; the ASSERT before the release proves
  // the edit control did take the character first.
  for (const wchar_t letter : {L'x', L'$'}) {
    Press(KeyOf(letter), letter);
    ASSERT_EQ(TextOf(Field(0)), std::wstring(L"12") + letter);
    Release(KeyOf(letter));
    EXPECT_EQ(Fields(), twelve) << "after " << static_cast<char>(letter);
    // The caret lands at 2, the end of "12", after the rollback.
    EXPECT_EQ(SelectionOf(Field(0)), std::make_pair(DWORD{2}, DWORD{2}));
  }
}

// Each way is a plain function pointer, so the lambdas capture nothing and reach the fixture
// through the WindowTest& they are given.
TEST_F(WindowTest, EmptyingAFieldEmptiesAllThree) {
  const struct {
    const char* how;
    void (*empty)(WindowTest&);
  } ways[] = {
      {"Backspace four times",
       [](WindowTest& t) {
         // Four Backspaces remove the four characters of "1000", one WM_KEYDOWN/WM_CHAR/WM_KEYUP
         // round each.
         for (int i = 0; i < 4; ++i) t.Click(VK_BACK, L'\b');
       }},
      {"all selected, Delete",
       [](WindowTest& t) {
         // EM_SETSEL from 0 to -1 selects the whole text, so the Delete that follows removes it
         // all.
         SendMessageW(t.Field(0), EM_SETSEL, 0, -1);
         t.Click(VK_DELETE);
       }},
      {"all selected, Delete from the menu",
       [](WindowTest& t) {
         SendMessageW(t.Field(0), EM_SETSEL, 0, -1);
         t.Menu(t.Field(0), WM_CLEAR);
       }},
  };
  // Each way starts from blank fields, since the previous way emptied them, so Type gives exactly
  // "1000".
  for (const auto& way : ways) {
    Type(L"1000");
    ASSERT_EQ(Fields(), kThousand);
    way.empty(*this);
    EXPECT_EQ(Fields(), kEmpty) << way.how;
  }
}

TEST_F(WindowTest, TabAndShiftTabGoRoundTheFieldsSelectingAllAndConvertNothing) {
  Type(L"1000");
  const struct {
    bool backwards;
    int order[3];
  } rounds[] = {{false, {1, 2, 0}}, {true, {2, 1, 0}}};
  for (const auto& round : rounds) {
    for (const int expected : round.order) {
      {
        // BYTE{0} marks no modifier key, so one block serves both rounds; the inner scope restores
        // the key state before the checks below.
        const HeldKeys shift{round.backwards ? BYTE{VK_SHIFT} : BYTE{0}};
        Click(VK_TAB, L'\t');
      }
      ASSERT_EQ(GetFocus(), Field(expected)) << (round.backwards ? "Shift+Tab" : "Tab");
      const auto length = static_cast<DWORD>(TextOf(Field(expected)).size());
      // A field entered by Tab has its whole text selected, from 0 to its length.
      EXPECT_EQ(SelectionOf(Field(expected)), std::make_pair(DWORD{0}, length));
      // The key-up in the field entered finds the text the conversion gave
      // it: 1000 stays as typed, and no amount drifts.
      EXPECT_EQ(Fields(), kThousand);
    }
  }
}

TEST_F(WindowTest, APasteFromTheMenuConvertsAtOnceWithoutTheBlanksAround) {
  // Each clipboard text is 1000 with blanks around it, line breaks and tabs included.
  for (const std::wstring clipboard : {L"1000\r\n", L" 1000\n", L"\t1000\t",
                                       L"\u00A0"
                                       L"1000\u202F"}) {
    SendMessageW(Field(0), EM_SETSEL, 0, -1);
    SetClipboardText(clipboard);
    Menu(Field(0), WM_PASTE);
    EXPECT_EQ(Fields(), kThousand) << Utf8(clipboard);
    // Clearing through the menu resets the field; the ASSERT stops the loop if a later case would
    // start from a wrong state.
    SendMessageW(Field(0), EM_SETSEL, 0, -1);
    Menu(Field(0), WM_CLEAR);
    ASSERT_EQ(Fields(), kEmpty);
  }
}

TEST_F(WindowTest, APasteIsTakenUpToTheBoundAndRefusedWholeBeyondIt) {
  // Every case sizes its text from this bound, so ThousandOfLength(kBound) is exactly full and
  // kBound + 1 one unit over.
  const std::size_t kBound = UseShortBound();
  const struct {
    const char* what;
    bool typeFirst;  // "1000" typed before, the caret then put at 0
    bool selectAll;
    std::wstring clipboard;
    bool taken;
  } cases[] = {
      {"exactly the bound, into an empty field", false, false, ThousandOfLength(kBound), true},
      {"one more than the bound", false, false, ThousandOfLength(kBound + 1), false},
      {"the bound with blanks around", false, false, L"\r\n" + ThousandOfLength(kBound) + L" \r\n", true},
      {"zeros before 1000 up to the bound", true, false, std::wstring(kBound - 4, L'0'), true},
      {"zeros before 1000 one beyond the bound", true, false, std::wstring(kBound - 3, L'0'), false},
      {"the bound over the whole text selected", true, true, ThousandOfLength(kBound), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.typeFirst) {
      Type(L"1000");
      // With selectAll the paste replaces "1000"; otherwise the caret sits at 0 and the paste is
      // inserted before it.
      SendMessageW(Field(0), EM_SETSEL, 0, c.selectAll ? -1 : 0);
    }
    const Texts before = Fields();
    const auto selection = SelectionOf(Field(0));
    SetClipboardText(c.clipboard);
    Menu(Field(0), WM_PASTE);
    if (c.taken) {
      // A taken text still reads as 1000 after its zeros, so the other two fields must show 54.97
      // and 8.38.
      EXPECT_EQ(TextOf(Field(0)).size(), kBound);
      EXPECT_EQ(TextOf(Field(1)), L"54.97");
      EXPECT_EQ(TextOf(Field(2)), L"8.38");
    } else {
      // A refused paste leaves the fields and the selection exactly as they were before it.
      EXPECT_EQ(Fields(), before);
      EXPECT_EQ(SelectionOf(Field(0)), selection);
    }
    SendMessageW(Field(0), EM_SETSEL, 0, -1);
    Menu(Field(0), WM_CLEAR);
    ASSERT_EQ(Fields(), kEmpty);
  }
}

// An amount that arrives whole is judged whole: grouped otherwise than the
// locale groups, it was written in another convention (12,50 for 12.50) and
// is refused, as a paste over the bound is, rather than read as 1250.
TEST_F(WindowTest, APastedAmountInAnotherConventionIsRefusedWhole) {
  const struct {
    const char* decimal;
    const char* grouping;
    std::wstring clipboard;
  } cases[] = {
      {".", ",", L"12,50"}, {".", ",", L"1 234,56"}, {".", ",", L",5"},       {".", ",", L"1,5e3"},
      {",", ".", L"12.50"}, {",", ".", L".5"},       {",", ".", L"1 234.56"}, {",", "\u00A0", L"12 50"},
  };
  // The work is done in the third field, whose single "7" the selection 0..1 covers in each case.
  SetFocus(Field(2));
  Type(L"7");
  for (const auto& c : cases) {
    form->SetSeparators({c.decimal, c.grouping});
    SendMessageW(Field(2), EM_SETSEL, 0, -1);
    const Texts before = Fields();
    SetClipboardText(c.clipboard);
    Menu(Field(2), WM_PASTE);
    EXPECT_EQ(Fields(), before) << Utf8(c.clipboard);
    // The selection over "7" survives the refusal unchanged.
    EXPECT_EQ(SelectionOf(Field(2)), std::make_pair(DWORD{0}, DWORD{1})) << Utf8(c.clipboard);
  }
}

TEST_F(WindowTest, APastedAmountGroupedAsTheLocaleGroupsConverts) {
  const struct {
    const char* decimal;
    const char* grouping;
    std::wstring clipboard;
    Texts fields;
  } cases[] = {
      {".", ",", L"1,234.56", {L"147,322", L"8,098.18", L"1,234.56"}},
      {",", ".", L"1.234,56", {L"147.322", L"8.098,18", L"1.234,56"}},
      {",", "\u00A0", L"1 234,56", {L"147\u00A0322", L"8\u00A0098,18", L"1 234,56"}},
      {",", "\u00A0", L"1\u202F234,56", {L"147\u00A0322", L"8\u00A0098,18", L"1\u202F234,56"}},
  };
  for (const auto& c : cases) {
    form->SetSeparators({c.decimal, c.grouping});
    SendMessageW(Field(2), EM_SETSEL, 0, -1);
    SetClipboardText(c.clipboard);
    Menu(Field(2), WM_PASTE);
    EXPECT_EQ(Fields(), c.fields) << Utf8(c.clipboard);
  }
}

TEST_F(WindowTest, ACharacterTypedAtTheBoundIsRefusedUnlessItReplacesOne) {
  const int bound = static_cast<int>(UseShortBound());
  // A paste fills the field up to the bound and leaves the caret at its end.
  SetClipboardText(ThousandOfLength(bound));
  Menu(Field(0), WM_PASTE);
  const Texts full = Fields();
  ASSERT_EQ(full[0].size(), static_cast<std::size_t>(bound));
  ASSERT_EQ(full[1], L"54.97");
  const DWORD end = bound;
  ASSERT_EQ(SelectionOf(Field(0)), std::make_pair(end, end));

  // The 5 is refused, so the fields and the caret at the end both stay.
  Type(L"5");
  EXPECT_EQ(Fields(), full);
  EXPECT_EQ(SelectionOf(Field(0)), std::make_pair(end, end));

  // The last 0 selected: 5 takes its place, the text keeps its length.
  SendMessageW(Field(0), EM_SETSEL, end - 1, end);
  Type(L"5");
  // The expected fields come from the same conversion applied to the text with its last 0 replaced
  // by 5.
  EXPECT_EQ(Fields(), Converted(full[0].substr(0, end - 1) + L"5"));

  Click(VK_BACK, L'\b');  // a Backspace at the bound is no character
  // The Backspace removes the 5, leaving one unit fewer than the bound, converted again.
  EXPECT_EQ(Fields(), Converted(full[0].substr(0, end - 1)));
}

// A character beyond U+FFFF comes as two WM_CHAR (a surrogate pair): with
// one unit of room left it is refused whole, never half of it taken.
TEST_F(WindowTest, ACharacterOfTwoUnitsIsRefusedWholeWithOneUnitOfRoom) {
  const int bound = static_cast<int>(UseShortBound());
  // bound - 1 characters leave exactly one UTF-16 unit of room.
  SetClipboardText(ThousandOfLength(bound - 1));
  Menu(Field(0), WM_PASTE);
  const Texts before = Fields();
  ASSERT_EQ(before[0].size(), static_cast<std::size_t>(bound - 1));
  // KeyData gives the messages a repeat count of 1 and the key's scan code, as a real key-down
  // would carry.
  SendMessageW(Field(0), WM_KEYDOWN, VK_PACKET, KeyData(VK_PACKET, false));
  SendMessageW(Field(0), WM_CHAR, 0xD83D, KeyData(VK_PACKET, false));  // U+1F600, first half
  SendMessageW(Field(0), WM_CHAR, 0xDE00, KeyData(VK_PACKET, false));  // second half
  const std::wstring text = TextOf(Field(0));
  // The length stays unchanged and the last unit is still the final 0 of the number, not a lone
  // first half.
  EXPECT_EQ(text.size(), before[0].size());
  EXPECT_EQ(text.back(), L'0') << "half a character at the end: U+" << std::hex
                               << static_cast<unsigned>(text.back());
}

TEST_F(WindowTest, CutDeleteAndUndoFromTheMenuConvertAtOnce) {
  const struct {
    const char* what;
    DWORD start, end;
    UINT message;
    Texts fields;
  } cases[] = {
      {"Cut of the last 0", 3, 4, WM_CUT, {L"100", L"5.50", L"0.84"}},
      {"Delete of the first 1", 0, 1, WM_CLEAR, Converted(L"000")},
      {"Delete of everything", 0, 4, WM_CLEAR, kEmpty},
  };
  // Each case types "1000" afresh; "000" left by deleting the 1 is converted like any other text.
  for (const auto& c : cases) {
    Type(L"1000");
    ASSERT_EQ(Fields(), kThousand);
    SendMessageW(Field(0), EM_SETSEL, c.start, c.end);
    Menu(Field(0), c.message);
    EXPECT_EQ(Fields(), c.fields) << c.what;
    // Undo brings the text back: converted again at once.
    Menu(Field(0), WM_UNDO);
    EXPECT_EQ(Fields(), kThousand) << "Undo after " << c.what;
    // The whole text is cleared before the next case types "1000" again.
    SendMessageW(Field(0), EM_SETSEL, 0, -1);
    Menu(Field(0), WM_CLEAR);
  }
}

TEST_F(WindowTest, CtrlVConvertsAtTheReleaseOfV) {
  SetClipboardText(L"1000\r\n");
  {
    // HeldKeys makes GetKeyState report Control down for the block, while Press(VK_CONTROL) also
    // sends its key messages; 0x16 is the character WM_CHAR carries for Ctrl+V.
    HeldKeys ctrl{VK_CONTROL};
    Press(VK_CONTROL);
    Press('V', L'\x16');
    // The paste lands with the key-down, but the other fields wait for the release of V.
    EXPECT_EQ(Fields(), (Texts{L"1000", L"", L""})) << "pasted, not converted yet";
    Release('V');
    EXPECT_EQ(Fields(), kThousand);
  }
  // Releasing Control after the block restored the key state converts nothing new.
  Release(VK_CONTROL);
  EXPECT_EQ(Fields(), kThousand);
}

TEST_F(WindowTest, AKeysChangeIsConvertedWhenTheFocusLeavesBeforeItsRelease) {
  Type(L"100");
  Press('0', L'0');
  // The fourth 0 is in the field, but its key is still down, so the other fields show the
  // conversion of 100.
  ASSERT_EQ(Fields(), (Texts{L"1000", L"5.50", L"0.84"}));
  SetFocus(Field(1));
  Pump();
  EXPECT_EQ(Fields(), kThousand);
  Release('0');  // in edff now: its text is the one the conversion wrote
  EXPECT_EQ(Fields(), kThousand);
}

// The keypad's decimal key types the locale's separator whatever character it brings, while the
// main keyboard's full stop types itself.
TEST_F(WindowTest, TheKeypadDecimalKeyTypesTheDecimalSeparator) {
  const struct {
    const char* decimal;
    const char* grouping;
    WORD key;
    wchar_t character;
    std::wstring typed;
  } cases[] = {
      {".", ",", VK_DECIMAL, L'.', L"12."},
      {",", "\u202F", VK_DECIMAL, L'.', L"12,"},
      {",", ".", VK_DECIMAL, L'.', L"12,"},
      {"\u066B", "\u066C", VK_DECIMAL, L'.', L"12\u066B"},  // Arabic decimal separator
      {"\u202F", "", VK_DECIMAL, L'.', L"12\u202F"},
      {",", "\u202F", VK_DECIMAL, L',', L"12,"},  // layouts whose keypad gives ","
      {",", "\u202F", VK_OEM_PERIOD, L'.', L"12."},  // the main keyboard's full stop stays one
  };
  for (const auto& c : cases) {
    form->SetSeparators({c.decimal, c.grouping});
    Type(L"12");
    Press(c.key, c.character);
    // Checked before the release: the separator is typed with the character, not with the key-up.
    EXPECT_EQ(TextOf(Field(0)), c.typed) << "decimal " << c.decimal << ", key " << c.key;
    Release(c.key);
    SendMessageW(Field(0), EM_SETSEL, 0, -1);
    Menu(Field(0), WM_CLEAR);
  }
}

// A separator beyond U+FFFF is two UTF-16 units: the key types both, as its
// own change, converted at its release, and refused whole where only one
// unit of room is left.
TEST_F(WindowTest, TheKeypadDecimalKeyTypesASeparatorBeyondUFFFFWhole) {
  form->SetSeparators({"\U0001F4B6", ","});
  Type(L"12");
  const Texts twelve = Fields();
  // The caret goes between 1 and 2, so the separator is typed inside the amount.
  SendMessageW(Field(0), EM_SETSEL, 1, 1);
  Press(VK_DECIMAL, L'.');
  EXPECT_EQ(TextOf(Field(0)),
            L"1\U0001F4B6"
            L"2");
  EXPECT_EQ(Fields()[1], twelve[1]) << "converted before the key's release";
  Release(VK_DECIMAL);
  EXPECT_EQ(Fields(), Converted(L"1\U0001F4B6"
                                L"2"));
  EXPECT_NE(Fields(), twelve);

  const std::size_t bound = UseShortBound();
  // With one unit of room the two-unit separator is refused whole; with two it is taken whole at
  // the caret placed at 0.
  for (const std::size_t room : {1, 2}) {
    SetClipboardText(ThousandOfLength(bound - room));
    SendMessageW(Field(0), EM_SETSEL, 0, -1);
    Menu(Field(0), WM_PASTE);
    ASSERT_EQ(TextOf(Field(0)).size(), bound - room);
    SendMessageW(Field(0), EM_SETSEL, 0, 0);
    Click(VK_DECIMAL, L'.');
    const std::wstring text = TextOf(Field(0));
    if (room == 1) {
      EXPECT_EQ(text, ThousandOfLength(bound - 1)) << "refused whole";
    } else {
      EXPECT_EQ(text, L"\U0001F4B6" + ThousandOfLength(bound - 2)) << "taken whole";
    }
  }
}

// A paste of blanks alone over a selected amount, from the menu or with
// the keys, changes nothing at all: the amount, the selection and the
// other fields stay.
TEST_F(WindowTest, APasteOfBlanksAloneOverASelectionChangesNothing) {
  Type(L"1000");
  ASSERT_EQ(Fields(), kThousand);
  const struct {
    const char* road;
    std::function<void()> paste;
  } roads[] = {
      {"the menu", [&] { Menu(Field(0), WM_PASTE); }},
      {"Ctrl+V",
       [&] {
         const HeldKeys ctrl{VK_CONTROL};
         Click('V', L'\x16');
       }},
      {"Shift+Insert",
       [&] {
         const HeldKeys shift{VK_SHIFT};
         Click(VK_INSERT);
       }},
  };
  for (const auto& r : roads) {
    for (const std::wstring blanks : {L" ", L"\r\n", L" \t\u00A0\u202F\n"}) {
      SetClipboardText(blanks);
      // Positions 1 to 3 select the two middle zeros of "1000".
      SendMessageW(Field(0), EM_SETSEL, 1, 3);  // "00"
      r.paste();
      EXPECT_EQ(Fields(), kThousand) << r.road;
      EXPECT_EQ(SelectionOf(Field(0)), std::make_pair(DWORD{1}, DWORD{3})) << r.road;
    }
  }
}

TEST_F(WindowTest, TheDecimalSeparatorTypedOnTheKeypadReads) {
  form->SetSeparators({",", "\u202F"});
  Type(L"1000");
  Click(VK_DECIMAL, L'.');
  Type(L"5");
  EXPECT_EQ(Fields(), Converted(L"1000,5"));
  EXPECT_NE(Converted(L"1000,5"), Converted(L"1000"));
}

TEST_F(WindowTest, SettingTheTextAFieldShowsLeavesCaretSelectionAndUndoAlone) {
  TEdit& field = form->Field(1);
  Type(L"1000");  // edff: "54.97", written by the conversion
  SetFocus(field.Handle());
  SendMessageW(field.Handle(), EM_SETSEL, 5, 5);
  Type(L"1");
  // The caret at 5 is the end of "54.97", so the 1 is appended and leaves an undo step.
  ASSERT_EQ(TextOf(field.Handle()), L"54.971");
  SendMessageW(field.Handle(), EM_SETSEL, 1, 4);
  ASSERT_TRUE(SendMessageW(field.Handle(), EM_CANUNDO, 0, 0));
  // Writing the text the field already shows keeps the selection 1..4 and the undo.
  field.SetText(L"54.971");
  EXPECT_EQ(SelectionOf(field.Handle()), std::make_pair(DWORD{1}, DWORD{4}));
  EXPECT_TRUE(SendMessageW(field.Handle(), EM_CANUNDO, 0, 0));
  // Another text is written, and raises no change of the user's.
  const Texts before = Fields();
  field.SetText(L"2");
  Pump();
  // A different text replaces the second field while the first and third stay, so writing it
  // started no conversion.
  EXPECT_EQ(Fields(), (Texts{before[0], L"2", before[2]}));
}

}  // namespace
}  // namespace plinvor::test
