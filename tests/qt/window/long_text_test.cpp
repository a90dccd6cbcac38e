// SPDX-License-Identifier: MIT
// Huge texts in the window's fields: a change that would make a field's text
// longer than TEdit::MaxTextLength is refused whole, by every road a text
// comes in (keys, Ctrl+V held down, input method, drop, context menu); a
// text up to the limit is taken and converted like any other.
#include <string>

#include <QClipboard>
#include <QSignalSpy>

#include "tests/qt/peak_memory.h"
#include "tests/qt/window/text_roads.h"
#include "tests/qt/window/window_fixture.h"

namespace {

using Texts = std::array<QString, 3>;

const QString kTenMegabytes(10'000'000, u'7');

class LongTextTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    field = form->edcfp;
    refusals = std::make_unique<QSignalSpy>(field, &TEdit::textRefused);
  }

  // One key event with modifiers, as the window system sends it.
  void Key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text,
           bool autoRepeat = false) {
    qt_handleKeyEvent(window, type, key, mods, text, autoRepeat, 1);
    QCoreApplication::processEvents();
  }
  // Ctrl+V held down: the first press, `repeats` auto-repeats, one release.
  void HoldCtrlV(int repeats) {
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, "");
    Key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
    for (int i = 0; i < repeats; ++i) {
      Key(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, "\x16", true);
      Key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16", true);
    }
    Key(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, "\x16");
    Key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, "");
  }

  // "12345" typed, converted, then "234" selected from its end backwards
  // (caret at 1): what every refused change must leave as it is.
  void TypeAndSelect() {
    Type("12345");
    field->setSelection(4, -3);
    ASSERT_EQ(field->cursorPosition(), 1);
  }
  void ExpectUnchanged(const Texts& fields) {
    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(field->selectedText(), "234");
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_EQ(field->selectionStart(), 1);
  }

  TEdit* field = nullptr;
  std::unique_ptr<QSignalSpy> refusals;
};

const Texts k12345{"12345", "678.59", "103.45"};

TEST_F(LongTextTest, CtrlVOfTenMegabytesIsRefusedWholeAndItsKeyUpChangesNothing) {
  TypeAndSelect();
  QGuiApplication::clipboard()->setText(kTenMegabytes);
  Click(Qt::Key_V, Qt::ControlModifier);
  ExpectUnchanged(k12345);
  EXPECT_EQ(refusals->count(), 1);
  EXPECT_LT(PeakRssMb(), 100);
}

TEST_F(LongTextTest, CtrlVHeldDownWithTenMegabytesIsRefusedAtEachRepeat) {
  TypeAndSelect();
  QGuiApplication::clipboard()->setText(kTenMegabytes);
  HoldCtrlV(50);
  ExpectUnchanged(k12345);
  EXPECT_EQ(refusals->count(), 51);
  EXPECT_LT(PeakRssMb(), 100);
}

TEST_F(LongTextTest, APasteOfOneCharacterTooManyIsRefusedAndOneFewerIsTaken) {
  // With "234" selected, a paste replaces 3 of the field's 5 characters.
  // Spaces between two zeros, so that the text still reads (a paste loses
  // only the blanks around it): "10", spaces, "05" is 1005.
  const int room = TEdit::MaxTextLength - 2;
  const auto zerosAround = [](int length) { return u'0' + QString(length - 2, u' ') + u'0'; };
  TypeAndSelect();
  QGuiApplication::clipboard()->setText(zerosAround(room + 1));
  Click(Qt::Key_V, Qt::ControlModifier);
  ExpectUnchanged(k12345);
  EXPECT_EQ(refusals->count(), 1);

  QGuiApplication::clipboard()->setText(zerosAround(room));
  Click(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), u'1' + zerosAround(room) + u'5');
  EXPECT_EQ(form->edff->text(), "55.24") << "1005 CFP francs";
  EXPECT_EQ(refusals->count(), 1);
}

TEST_F(LongTextTest, AHundredThousandCharactersAreTakenAndConvertedWhole) {
  // 99,999 zeros then 1: cut anywhere, it would read as 0.
  QGuiApplication::clipboard()->setText(QString(TEdit::MaxTextLength - 1, u'0') + u'1');
  Click(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text().size(), TEdit::MaxTextLength);
  EXPECT_EQ(form->edff->text(), "0.05");
  EXPECT_EQ(form->edeuro->text(), "0.01");
  EXPECT_TRUE(refusals->isEmpty());

  // Full: a typed key is refused, and its key-up finds nothing to convert.
  Type("5");
  EXPECT_EQ(field->text(), QString(TEdit::MaxTextLength - 1, u'0') + u'1');
  EXPECT_EQ(form->edff->text(), "0.05");
  EXPECT_EQ(refusals->count(), 1);
  // Keys that take text away or move the caret act as usual.
  Click(Qt::Key_Backspace);
  EXPECT_EQ(field->text().size(), TEdit::MaxTextLength - 1);
  EXPECT_EQ(Fields(), (Texts{field->text(), "0.00", "0.00"}));
  Type("1");
  EXPECT_EQ(Fields(), (Texts{field->text(), "0.05", "0.01"}));
  EXPECT_EQ(refusals->count(), 1);
  EXPECT_LT(PeakRssMb(), 100);
}

TEST_F(LongTextTest, ATypedKeyOverTheSelectionIsTakenAtTheLimit) {
  Type("1");
  const QString zerosAround = u'0' + QString(TEdit::MaxTextLength - 3, u' ') + u'0';
  QGuiApplication::clipboard()->setText(zerosAround);
  Click(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(field->text().size(), TEdit::MaxTextLength);
  field->setSelection(0, 1);
  Type("3");  // replaces one character: the length stays at the limit
  EXPECT_EQ(field->text(), u'3' + zerosAround);
  EXPECT_EQ(form->edff->text(), "16.49") << "300 CFP francs";
  EXPECT_TRUE(refusals->isEmpty());
}

// A character beyond U+FFFF is two UTF-16 units: with one unit of room the
// key that types it (here the keypad's decimal key, whose separator is one)
// is refused whole, never typed in half or beyond the limit.
TEST_F(LongTextTest, AKeyThatTypesTwoUnitsWithOneUnitOfRoomIsRefusedWhole) {
  form->SetSeparators({"\U0001F4B6", ","});
  const QString full = QString(TEdit::MaxTextLength - 2, u'0') + u'1';
  QGuiApplication::clipboard()->setText(full);
  Click(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(field->text(), full);
  Key(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, ".");
  Key(QEvent::KeyRelease, Qt::Key_Period, Qt::KeypadModifier, ".");
  EXPECT_EQ(field->text(), full);
  EXPECT_EQ(refusals->count(), 1);
  field->setSelection(0, 1);  // one zero selected: room for both units
  Key(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, ".");
  Key(QEvent::KeyRelease, Qt::Key_Period, Qt::KeypadModifier, ".");
  EXPECT_EQ(field->text(), "\U0001F4B6" + full.mid(1));
  EXPECT_EQ(refusals->count(), 1);
}

// The roads other than keys, each with the 10 MB text.
class LongTextRoadTest : public LongTextTest, public testing::WithParamInterface<TextRoad> {};

TEST_P(LongTextRoadTest, IsRefusedWholeAndLeavesTextCaretAndSelection) {
  TypeAndSelect();
  EXPECT_FALSE(GetParam().bring(field, kTenMegabytes)) << "nothing is taken";
  QCoreApplication::processEvents();
  ExpectUnchanged(k12345);
  EXPECT_EQ(refusals->count(), 1);
  EXPECT_LT(PeakRssMb(), 100);
}

INSTANTIATE_TEST_SUITE_P(Roads, LongTextRoadTest, testing::ValuesIn(kTextRoads),
                         [](const testing::TestParamInfo<TextRoad>& info) { return info.param.name; });

}  // namespace
