// SPDX-License-Identifier: MIT
// TEdit on its own: when its key events come and what they see, changes
// without keys, assignment of an unchanged text, and the virtual-key codes.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "shell/qt/classlib/edit.h"
#include "shell/qt/classlib/virtual_keys.h"

namespace {

// Records each key event with the text that the field shows at that moment.
class EditTest : public testing::Test {
 protected:
  // Each entry records the field's text at the moment the signal fires, so the log shows whether a
  // handler ran before or after the key changed the text.
  void SetUp() override {
    QObject::connect(&edit, &TEdit::keyDown, [this](TEdit*, int key, Qt::KeyboardModifiers) {
      log.push_back("down " + std::to_string(key) + " '" + edit.text().toStdString() + "'");
    });
    QObject::connect(&edit, &TEdit::keyUp, [this](TEdit*, int key, Qt::KeyboardModifiers) {
      log.push_back("up " + std::to_string(key) + " '" + edit.text().toStdString() + "'");
    });
    QObject::connect(&edit, &TEdit::change,
                     [this](TEdit*) { log.push_back("change '" + edit.text().toStdString() + "'"); });
  }
  // Builds the event by hand so that the autoRepeat flag can be set, which QTest::keyClick does
  // not offer. sendEvent delivers it at once, before Send returns.
  void Send(QEvent::Type type, Qt::Key key, const QString& text, bool autoRepeat = false) {
    QKeyEvent e(type, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(&edit, &e);
  }

  TEdit edit;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The logged numbers are the codes the key signals carry: 50 for the key of "2" and 8 for
// Backspace.
TEST_F(EditTest, KeyDownSeesTheTextBeforeTheKeyAndKeyUpAfter) {
  edit.setText("1");
  QTest::keyClick(&edit, Qt::Key_2, Qt::NoModifier);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(log, (Log{"down 50 '1'", "up 50 '12'", "down 8 '12'", "up 8 '1'"}));
}

// The release marked as a repeat logs nothing, and the repeated press logs a second down. Only the
// last, real release logs an up, after both characters are in.
TEST_F(EditTest, AutoRepeatGivesAKeyDownPerRepeatAndOneKeyUp) {
  Send(QEvent::KeyPress, Qt::Key_A, "a");
  Send(QEvent::KeyRelease, Qt::Key_A, "a", true);
  Send(QEvent::KeyPress, Qt::Key_A, "a", true);
  Send(QEvent::KeyRelease, Qt::Key_A, "a");
  EXPECT_EQ(log, (Log{"down 65 ''", "down 65 'a'", "up 65 'aa'"}));
}

// Neither setText call nor selectAll appears in the expected log. Paste, undo, redo, cut and
// insert each log exactly one change, in that order.
TEST_F(EditTest, ChangesWithoutKeysRaiseAChangeEachAndNoKeyEvents) {
  edit.setText("12");
  QGuiApplication::clipboard()->setText("34");
  edit.Paste();
  edit.undo();
  edit.redo();
  edit.selectAll();
  edit.cut();
  edit.insert("5");
  edit.setText("6");  // the program's own change
  EXPECT_EQ(log, (Log{"change '1234'", "change '12'", "change '1234'", "change ''", "change '5'"}));
}

// No change entry appears at all. Ctrl+V and Ctrl+Z report their edits only through the key-up of
// the letter, which sees 134 and then 1. Control's own down and up (17) bracket the letter's.
TEST_F(EditTest, AKeysChangeIsReportedByItsKeyUpAlone) {
  QGuiApplication::clipboard()->setText("34");
  QTest::keyClick(&edit, Qt::Key_1);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"down 49 ''", "up 49 '1'", "down 17 '1'", "down 86 '1'", "up 86 '134'", "up 17 '134'",
                      "down 17 '134'", "down 90 '134'", "up 90 '1'", "up 17 '1'"}));
}

// The window must be active, or setFocus would not move the focus. The press has no release, so
// its change is reported when the focus moves to the other field. Refocusing with no new edit
// reports nothing.
TEST_F(EditTest, AKeyReleasedAfterTheFocusWentReportsItsChangeAsTheFocusGoes) {
  QWidget window;
  auto* field = new TEdit(&window);
  auto* other = new TEdit(&window);
  Log changes;
  QObject::connect(field, &TEdit::change, [&](TEdit*) { changes.push_back(field->text().toStdString()); });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
  QCoreApplication::sendEvent(field, &press);
  other->setFocus();
  EXPECT_EQ(changes, Log{"7"});
  field->setFocus();
  other->setFocus();  // nothing new to report
  EXPECT_EQ(changes, Log{"7"});
}

// The commit inserts the character without a key press and logs a change. The stray release that
// follows logs only its up, with no second change.
TEST_F(EditTest, InputMethodTextIsAChangeWithoutAKey) {
  // A dead key or compose sequence: the key presses go to the input method,
  // the character comes as a commit.
  edit.setText("12");
  QInputMethodEvent commit;
  commit.setCommitString("é");
  QCoreApplication::sendEvent(&edit, &commit);
  Send(QEvent::KeyRelease, Qt::Key_E, "e");
  EXPECT_EQ(log, (Log{"change '12é'", "up 69 '12é'"}));
}

// Setting the text the field already holds keeps both the selection and the undo history. A
// different text replaces it.
TEST_F(EditTest, SetTextOfTheSameTextChangesNothing) {
  edit.setText("1234");
  edit.insert("5");  // something to undo
  edit.setSelection(1, 2);
  edit.SetText("12345");
  EXPECT_EQ(edit.selectedText(), "23");
  EXPECT_TRUE(edit.isUndoAvailable());
  edit.SetText("9");
  EXPECT_EQ(edit.text(), "9");
}

// A paste exactly MaxTextLength long must come through whole, not cut short.
TEST_F(EditTest, HasNoPracticalLengthLimit) {
  const QString big(TEdit::MaxTextLength, u'7');
  QGuiApplication::clipboard()->setText(big);
  edit.paste();
  EXPECT_EQ(edit.text().size(), big.size());
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  int code;
};

class VirtualKeyTest : public testing::TestWithParam<KeyCase> {};

// Only the key, the modifiers and the text shape the event. VirtualKeyCode is expected to give the
// same code whatever modifiers are held, and the unshifted key's code for a shifted character.
TEST_P(VirtualKeyTest, MapsQtKeysToTheCodesOfTheCycle) {
  const KeyCase& c = GetParam();
  const QKeyEvent e(QEvent::KeyRelease, c.key, c.modifiers, QString::fromUtf8(c.text));
  EXPECT_EQ(plinvor::VirtualKeyCode(e), c.code);
}

// The last case is a non-breaking space with no key of its own, so it must give 0 and not the
// space bar's 32.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    testing::Values(KeyCase{Qt::Key_Space, Qt::NoModifier, " ", 32},
                    KeyCase{Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier, " ", 32},
                    KeyCase{Qt::Key_Tab, Qt::NoModifier, "\t", 9},
                    KeyCase{Qt::Key_Backtab, Qt::ShiftModifier, "", 9},
                    KeyCase{Qt::Key_A, Qt::NoModifier, "a", 'A'},
                    KeyCase{Qt::Key_Exclam, Qt::ShiftModifier, "!", '1'},  // the key of "1"
                    KeyCase{Qt::Key_5, Qt::KeypadModifier, "5", 0x65},  // keypad 5, not the key of "5"
                    KeyCase{Qt::Key_Period, Qt::NoModifier, ".", 0xBE},
                    KeyCase{Qt::Key_F4, Qt::AltModifier, "", 0x73},
                    KeyCase{Qt::Key_Control, Qt::ControlModifier, "", 0x11},
                    KeyCase{Qt::Key_nobreakspace, Qt::NoModifier, "\u00A0", 0}));  // not the space bar

}  // namespace
