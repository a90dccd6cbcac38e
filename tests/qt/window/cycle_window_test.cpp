// SPDX-License-Identifier: MIT
// The editing cycle bound to the window's real fields: keys typed into the
// window, the fields as they then show.
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/qt/window/text_roads.h"
#include "tests/qt/window/window_fixture.h"

namespace {

using Texts = std::array<QString, 3>;

TEST_F(WindowTest, TypingWithoutAClickLandsInTheCfpFieldAndConvertsEachKey) {
  ASSERT_EQ(QApplication::focusWidget(), form->edcfp);
  const struct {
    char key;
    Texts fields;
  } steps[] = {{'1', {"1", "0.05", "0.01"}},
               {'0', {"10", "0.55", "0.08"}},
               {'0', {"100", "5.50", "0.84"}},
               {'0', {"1000", "54.97", "8.38"}}};
  for (const auto& step : steps) {
    QTest::keyClick(window, step.key);
    EXPECT_EQ(Fields(), step.fields) << "after " << step.key;
  }
}

TEST_F(WindowTest, ConvertsWithTheSeparatorsOfTheMoment) {
  form->SetSeparators({",", "\u202F"});
  Type("1000");
  EXPECT_EQ(Fields(), (Texts{"1000", "54,97", "8,38"}));
  form->edeuro->setFocus();
  Type("1");
  EXPECT_EQ(Fields(), (Texts{"1\u202F000", "54,98", "8,381"}));
}

// A locale change sent to the application, as the desktop sends it, reaches
// the window: it reads its separators again, and both the next conversion
// and the check of a text pasted whole go with the new ones.
TEST_F(WindowTest, ReadsItsSeparatorsAgainOnALocaleChange) {
  form->SetSeparators({"#", "_"});
  const QByteArray saved = qgetenv("LC_ALL");
  qputenv("LC_ALL", "fr_FR.UTF-8");
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  if (saved.isNull())
    qunsetenv("LC_ALL");
  else
    qputenv("LC_ALL", saved);
  EXPECT_EQ(form->Separators().decimal, ",");
  EXPECT_EQ(form->Separators().milliers, "\u202F");
  form->edeuro->setFocus();
  Type("10");
  EXPECT_EQ(Fields(), (Texts{"1\u202F193", "65,60", "10"}));
  // Grouped in twos: refused whole under the new separators (the replaced
  // ones would let it through, to be rolled back).
  QSignalSpy refusals(form->edeuro, &TEdit::textRefused);
  form->edeuro->selectAll();
  EXPECT_FALSE(CommitFromInputMethod(form->edeuro, QStringLiteral("1\u202F23")));
  EXPECT_EQ(refusals.count(), 1);
  EXPECT_EQ(Fields(), (Texts{"1\u202F193", "65,60", "10"}));
}

TEST_F(WindowTest, AHeldKeyChangesOnceAtItsReleaseAndRollsBackToTheLastAmount) {
  Type("12");
  Send(QEvent::KeyPress, Qt::Key_X, "x");
  for (int i = 0; i < 2; ++i) {  // X11 inserts a flagged release before each repeat
    Send(QEvent::KeyRelease, Qt::Key_X, "x", true);
    Send(QEvent::KeyPress, Qt::Key_X, "x", true);
  }
  EXPECT_EQ(form->edcfp->text(), "12xxx") << "no key-up ran between the repeats";
  Send(QEvent::KeyRelease, Qt::Key_X, "x");
  EXPECT_EQ(Fields(), (Texts{"12", "0.66", "0.10"}));
  EXPECT_EQ(form->edcfp->cursorPosition(), 2);
}

// The key codes that reached key-down in any of the three fields.
std::vector<int> KeyDowns(const std::vector<std::unique_ptr<QSignalSpy>>& spies) {
  std::vector<int> keys;
  for (const auto& spy : spies) {
    for (const QList<QVariant>& call : *spy) keys.push_back(call.at(1).toInt());
  }
  return keys;
}

std::vector<std::unique_ptr<QSignalSpy>> SpyKeyDowns(TForm1& form) {
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (TEdit* f : {form.edcfp, form.edff, form.edeuro})
    spies.push_back(std::make_unique<QSignalSpy>(f, &TEdit::keyDown));
  return spies;
}

TEST_F(WindowTest, TabMovesOnItsPressAndConvertsNothing) {
  Type("1000");
  const auto spies = SpyKeyDowns(*form);
  Click(Qt::Key_Tab);
  EXPECT_EQ(KeyDowns(spies), std::vector<int>{}) << "Tab is no key-down";
  EXPECT_EQ(QApplication::focusWidget(), form->edff);
  EXPECT_EQ(form->edff->selectedText(), "54.97");
  // The key-up in edff finds the text it was given: 1000 stays as typed.
  EXPECT_EQ(Fields(), (Texts{"1000", "54.97", "8.38"}));
  Click(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->edeuro);
  Click(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->edcfp) << "the order wraps around";
}

TEST_F(WindowTest, ShiftTabGoesBack) {
  Type("1000");
  Click(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->edeuro);
  EXPECT_EQ(form->edeuro->selectedText(), "8.38");
  EXPECT_EQ(Fields(), (Texts{"1000", "54.97", "8.38"}));
}

// Moving about, selecting and copying change no text: the figures stay
// those of the amount entered (5 euros are 32.80 French francs, and the
// 597 CFP francs shown must not be converted back into 5.00 and 32.82).
TEST_F(WindowTest, WhatChangesNoTextConvertsNothing) {
  form->edeuro->setFocus();
  Type("5");
  const Texts fiveEuros{"597", "32.80", "5"};
  ASSERT_EQ(Fields(), fiveEuros);
  Click(Qt::Key_Tab);
  Click(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->edff);
  Click(Qt::Key_C, Qt::ControlModifier);
  form->edcfp->setFocus();  // a click
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Escape}) Click(key);
  Click(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(Fields(), fiveEuros);
}

// Every amount shown reads back, grouping and all: BackSpace at the end of
// 1,193 is 119 CFP francs, then 5 typed before the last digit is 1159.
TEST_F(WindowTest, AGroupedAmountShownCanBeEditedInPlace) {
  form->edeuro->setFocus();
  Type("10");
  ASSERT_EQ(Fields(), (Texts{"1,193", "65.60", "10"}));
  form->edcfp->setFocus();
  Click(Qt::Key_End);
  Click(Qt::Key_Backspace);
  EXPECT_EQ(Fields(), (Texts{"1,19", "6.54", "1.00"}));
  EXPECT_EQ(form->edcfp->cursorPosition(), 4) << "the field typed into is not rewritten";
  Click(Qt::Key_Left);
  Type("5");
  EXPECT_EQ(Fields(), (Texts{"1,159", "63.71", "9.71"}));
  Type(",");  // grouping in the fraction is still refused
  Click(Qt::Key_End);
  Type(".5,");
  EXPECT_EQ(Fields(), (Texts{"1,15,9.5", "63.74", "9.72"}));
}

// Comma down, 5 down, comma up, 5 up: both keys act before either key-up.
TEST_F(WindowTest, OverlappingKeysLeaveAnAmountThatReads) {
  form->SetSeparators({",", "\u202F"});
  form->edeuro->setFocus();
  Type("12");
  Send(QEvent::KeyPress, Qt::Key_Comma, ",");
  Send(QEvent::KeyPress, Qt::Key_5, "5");
  Send(QEvent::KeyRelease, Qt::Key_Comma, ",");
  Send(QEvent::KeyRelease, Qt::Key_5, "5");
  EXPECT_EQ(Fields(), (Texts{"1\u202F492", "81,99", "12,5"}));
  Type("x");  // rolled back to what the others show the conversion of
  EXPECT_EQ(Fields(), (Texts{"1\u202F492", "81,99", "12,5"}));
}

// The keypad's decimal key types the decimal separator of the amounts,
// whichever of "." (KP_Decimal) and "," (KP_Separator) the layout puts on it.
TEST_F(WindowTest, TheKeypadDecimalKeyTypesTheDecimalSeparator) {
  const struct {
    const char* decimal;
    const char* grouping;
    Qt::Key key;
    const char* text;
    const char* typed;
  } cases[] = {
      {",", "\u202F", Qt::Key_Period, ".", "1,5"},
      {",", ".", Qt::Key_Period, ".", "1,5"},
      {".", ",", Qt::Key_Comma, ",", "1.5"},
      {".", ",", Qt::Key_Period, ".", "1.5"},
      {"\U0001F4B6", ",", Qt::Key_Period, ".",
       "1\U0001F4B6"
       "5"},  // two UTF-16 units
  };
  for (const auto& c : cases) {
    form->SetSeparators({c.decimal, c.grouping});
    form->Effacer();
    QTest::keyClick(window, Qt::Key_1, Qt::KeypadModifier);
    qt_handleKeyEvent(window, QEvent::KeyPress, c.key, Qt::KeypadModifier, c.text, false, 1);
    qt_handleKeyEvent(window, QEvent::KeyRelease, c.key, Qt::KeypadModifier, c.text, false, 1);
    QTest::keyClick(window, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(form->edcfp->text(), c.typed) << c.decimal << " " << c.text;
    EXPECT_EQ(form->edff->text(), QString("0") + c.decimal + "08") << "1.5 CFP francs";
  }
}

// Focus leaves a field while the key that changed it is still down: its
// release goes elsewhere, so the change converts as the focus goes.
TEST_F(WindowTest, AChangeWhoseKeyIsReleasedInAnotherFieldConvertsAsTheFocusGoes) {
  Type("1");
  Send(QEvent::KeyPress, Qt::Key_0, "0");
  form->edff->setFocus();
  EXPECT_EQ(Fields(), (Texts{"10", "0.55", "0.08"}));
  Send(QEvent::KeyRelease, Qt::Key_0, "0");
  EXPECT_EQ(Fields(), (Texts{"10", "0.55", "0.08"}));
}

TEST_F(WindowTest, CtrlTabIsAKeyOfTheFieldNotNavigation) {
  Type("12");
  const auto spies = SpyKeyDowns(*form);
  Click(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->edcfp);
  EXPECT_EQ(KeyDowns(spies), (std::vector<int>{17, 9}));  // Ctrl, then Tab
  EXPECT_EQ(Fields(), (Texts{"12", "0.66", "0.10"}));
}

TEST_F(WindowTest, CtrlVOfAnUnreadableTextIsRolledBack) {
  Type("12");
  QGuiApplication::clipboard()->setText("abc");
  Click(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Fields(), (Texts{"12", "0.66", "0.10"}));
  EXPECT_EQ(form->edcfp->cursorPosition(), 2);
}

// Ctrl+V is a key: its refusal beeps, and its key-up finds nothing changed.
TEST_F(WindowTest, CtrlVOfAnAmountInAnotherConventionIsRefusedWhole) {
  form->edeuro->setFocus();
  Type("7");
  const Texts before = Fields();
  QSignalSpy refusals(form->edeuro, &TEdit::textRefused);
  QGuiApplication::clipboard()->setText("12,50");
  Click(Qt::Key_A, Qt::ControlModifier);
  Click(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Fields(), before);
  EXPECT_EQ(form->edeuro->selectedText(), "7") << "the selection stays";
  EXPECT_EQ(refusals.count(), 1);
}

// A spreadsheet cell or a terminal line comes with a line break: what is
// pasted or dropped comes without the blanks around it.
TEST_F(WindowTest, PastedTextLosesTheBlanksAroundIt) {
  QGuiApplication::clipboard()->setText("\t1000\n");
  Click(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Fields(), (Texts{"1000", "54.97", "8.38"}));
  Click(Qt::Key_Home);
  Click(Qt::Key_Right);
  QGuiApplication::clipboard()->setText("\u00A00 0 \r\n");  // the blanks inside stay
  Click(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Fields(), (Texts{"10 0000", "5,496.92", "838.00"}));
  form->Effacer();
  ASSERT_TRUE(DropFromAnotherProgram(form->edeuro, "  5\n"));
  EXPECT_EQ(Fields(), (Texts{"597", "32.80", "5"}));
}

// A paste or drop of blanks alone (a wrong cell, an empty line) over a
// selected amount changes nothing at all: the amount, the selection and
// the other fields stay, and nothing beeps. Erasing the selection would
// lose the user's amount.
TEST_F(WindowTest, APasteOfBlanksAloneOverASelectionChangesNothing) {
  const struct {
    const char* name;
    std::function<void()> bring;
  } roads[] = {
      {"Ctrl+V", [&] { Click(Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [&] { Click(Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the context menu", [&] { TriggerContextMenu(form->edcfp, QLineEdit::tr("&Paste")); }},
      {"a drop", [&] { DropFromAnotherProgram(form->edcfp, QGuiApplication::clipboard()->text()); }},
  };
  Type("1000");
  const Texts amount{"1000", "54.97", "8.38"};
  ASSERT_EQ(Fields(), amount);
  QSignalSpy refusals(form->edcfp, &TEdit::textRefused);
  for (const auto& road : roads) {
    for (const char* blanks : {" ", "\r\n", " \t\u00A0\u202F\n"}) {
      QGuiApplication::clipboard()->setText(QString::fromUtf8(blanks));
      form->edcfp->setSelection(1, 2);  // "00"
      road.bring();
      EXPECT_EQ(Fields(), amount) << road.name;
      EXPECT_EQ(form->edcfp->selectedText(), "00") << road.name;
      EXPECT_EQ(form->edcfp->selectionStart(), 1) << road.name;
    }
  }
  EXPECT_EQ(refusals.count(), 0) << "no beep";
}

// A paste, drop or input method's text converts at once: no key comes.
class RoadTest : public WindowTest, public testing::WithParamInterface<TextRoad> {};

TEST_P(RoadTest, ATextBroughtWithoutAKeyConvertsAtOnce) {
  Type("1000");
  form->edcfp->clear();  // as Delete from the menu leaves it, converted below
  ASSERT_TRUE(GetParam().bring(form->edcfp, "5000"));
  EXPECT_EQ(Fields(), (Texts{"5000", "274.85", "41.90"}));
}

TEST_P(RoadTest, AnUnreadableTextBroughtWithoutAKeyRollsBackAtOnce) {
  Type("12");
  GetParam().bring(form->edcfp, "abc");
  EXPECT_EQ(Fields(), (Texts{"12", "0.66", "0.10"}));
  EXPECT_EQ(form->edcfp->cursorPosition(), 2);
}

// An amount that arrives whole is judged whole: grouped otherwise than the
// locale groups, it was written in another convention (12,50 for 12.50) and
// is refused, as a paste over the length bound is, rather than read as 1250.
struct Convention {
  const char* decimal;
  const char* grouping;
  const char* text;
};
const Convention kOtherConventions[] = {
    {".", ",", "12,50"}, {".", ",", "1 234,56"}, {".", ",", ",5"},       {".", ",", "1,5e3"},
    {",", ".", "12.50"}, {",", ".", ".5"},       {",", ".", "1 234.56"}, {",", "\u202F", "12 50"},
};

TEST_P(RoadTest, AnAmountInAnotherConventionIsRefusedWhole) {
  form->edeuro->setFocus();
  Type("7");
  QSignalSpy refusals(form->edeuro, &TEdit::textRefused);
  for (const Convention& c : kOtherConventions) {
    form->SetSeparators({c.decimal, c.grouping});
    form->edeuro->selectAll();
    const Texts before = Fields();
    EXPECT_FALSE(GetParam().bring(form->edeuro, c.text)) << c.text;
    EXPECT_EQ(Fields(), before) << c.text;
  }
  EXPECT_EQ(refusals.count(), static_cast<int>(std::size(kOtherConventions)));
}

TEST_P(RoadTest, AnAmountGroupedAsTheLocaleGroupsConverts) {
  const struct {
    Convention pasted;
    Texts fields;
  } cases[] = {
      {{".", ",", "1,234.56"}, {"147,322", "8,098.18", "1,234.56"}},
      {{",", ".", "1.234,56"}, {"147.322", "8.098,18", "1.234,56"}},
      {{",", "\u202F", "1 234,56"}, {"147\u202F322", "8\u202F098,18", "1 234,56"}},
      {{",", "\u202F", "1\u00A0234,56"}, {"147\u202F322", "8\u202F098,18", "1\u00A0234,56"}},
  };
  for (const auto& c : cases) {
    form->SetSeparators({c.pasted.decimal, c.pasted.grouping});
    form->Effacer();
    EXPECT_TRUE(GetParam().bring(form->edeuro, c.pasted.text)) << c.pasted.text;
    EXPECT_EQ(Fields(), c.fields) << c.pasted.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadTest, testing::ValuesIn(kTextRoads),
                         [](const testing::TestParamInfo<TextRoad>& info) { return info.param.name; });

// The other changes that the context menu makes convert at once too.
TEST_F(WindowTest, TheContextMenusEditsConvertAtOnce) {
  Type("12");
  Type("3");
  ASSERT_TRUE(TriggerContextMenu(form->edcfp, QLineEdit::tr("&Undo")));
  EXPECT_EQ(form->edcfp->text(), "");
  EXPECT_EQ(Fields(), (Texts{"", "", ""}));
  ASSERT_TRUE(TriggerContextMenu(form->edcfp, QLineEdit::tr("&Redo")));
  EXPECT_EQ(Fields(), (Texts{"123", "6.76", "1.03"}));
  form->edcfp->setSelection(0, 1);
  ASSERT_TRUE(TriggerContextMenu(form->edcfp, QLineEdit::tr("Cu&t")));
  EXPECT_EQ(Fields(), (Texts{"23", "1.26", "0.19"}));
  form->edcfp->setSelection(1, 1);
  ASSERT_TRUE(TriggerContextMenu(form->edcfp, QLineEdit::tr("Delete")));
  EXPECT_EQ(Fields(), (Texts{"2", "0.11", "0.02"}));
}

// The space bar is a key like any other: its release converts what it
// changed.
TEST_F(WindowTest, ASpaceConvertsWhenItChangesTheText) {
  Type("12 ");
  EXPECT_EQ(Fields(), (Texts{"12 ", "0.66", "0.10"}));
  Type("3");
  EXPECT_EQ(Fields(), (Texts{"12 3", "6.76", "1.03"}));
  form->edcfp->selectAll();
  Type(" ");  // spaces only do not read
  EXPECT_EQ(Fields(), (Texts{"12 3", "6.76", "1.03"}));
}

TEST_F(WindowTest, RollbackPutsTheCaretAtTheEndWithNothingSelected) {
  Type("123");
  Click(Qt::Key_Home);
  Click(Qt::Key_Right);
  Type("x");  // "1x23"
  EXPECT_EQ(form->edcfp->text(), "123");
  EXPECT_EQ(form->edcfp->cursorPosition(), 3);
  Click(Qt::Key_Home, Qt::ShiftModifier);
  ASSERT_TRUE(form->edcfp->hasSelectedText());
  Type("y");
  EXPECT_EQ(form->edcfp->text(), "123");
  EXPECT_EQ(form->edcfp->cursorPosition(), 3);
  EXPECT_FALSE(form->edcfp->hasSelectedText());
}

TEST_F(WindowTest, TheCaretGoesAfterTheLastCharacterOfAMultiByteText) {
  // U+202F is three bytes in UTF-8 and one character in the field.
  form->SetSeparators({",", "\u202F"});
  form->edeuro->setFocus();
  Type("10");
  form->edcfp->setFocus();
  Click(Qt::Key_Home);
  Type("x");  // rolled back, caret to the end
  EXPECT_EQ(form->edcfp->text(), "1\u202F193");
  EXPECT_EQ(form->edcfp->cursorPosition(), 5);
}

// A field bound to the handlers whose Tag names no currency is a fault of
// the form description: refused, in every build, before anything is read.
TEST_F(WindowTest, AFieldWhoseTagIsNoCurrencyIsRefused) {
  for (int tag : {3, -1, 1000}) {
    TEdit stray(form.get());
    stray.setTag(tag);
    stray.setText("12");
    EXPECT_THROW(form->edcfpKeyUp(&stray, '2', Qt::NoModifier), std::out_of_range) << tag;
    EXPECT_THROW(form->edcfpChange(&stray), std::out_of_range) << tag;
  }
  EXPECT_EQ(Fields(), (Texts{"", "", ""}));
}

TEST_F(WindowTest, EmptyingAFieldEmptiesAllThree) {
  Type("12");
  Click(Qt::Key_Backspace);
  EXPECT_EQ(Fields(), (Texts{"1", "0.05", "0.01"}));
  Click(Qt::Key_Backspace);
  EXPECT_EQ(Fields(), (Texts{"", "", ""}));
  Type("34");
  Click(Qt::Key_Home, Qt::ShiftModifier);
  Click(Qt::Key_Delete);
  EXPECT_EQ(Fields(), (Texts{"", "", ""}));
}

TEST_F(WindowTest, RewritingAFieldWithItsOwnTextLeavesItsCaretAlone) {
  Type("1000");
  form->edff->setCursorPosition(2);
  form->edeuro->setCursorPosition(1);
  Type(" ");  // "1000 " converts: the same texts for edff and edeuro
  EXPECT_EQ(form->edff->cursorPosition(), 2);
  EXPECT_EQ(form->edeuro->cursorPosition(), 1);
}

}  // namespace
