// SPDX-License-Identifier: MIT
// TEdit: a single-line edit field with the key events of our class library.
//
// keyDown is raised for every key press that reaches the field, auto-repeats
// included, before the key acts on the text; keyUp once for every key
// release, after it (the releases that X11 inserts between auto-repeats are
// not key-ups). Tab and Shift+Tab without Ctrl or Alt are focus navigation:
// their press moves the focus and raises nothing, and their release reaches
// the field entered as a key-up of key 9.
//
// change is raised after every change that the user makes without a key:
// Paste, Cut, Delete, Undo and Redo from the context menu, the middle
// button's paste, a drop, the text an input method commits (compose and
// dead-key sequences, IBus). A change made by a key is complete at the key's
// release, and reported by its keyUp; if the field loses the focus before
// that release, change reports it as the focus goes. Changes made by the
// program (setText, SetText) raise nothing.
//
// Pasted and dropped text comes without the blanks around it (spaces, tabs,
// line breaks, no-break spaces: field_rules.h states them), as a
// spreadsheet cell or a terminal line gives it with a line break after it.
// A paste or drop of blanks alone changes nothing at all: not the text, not
// the selection, no beep.
//
// The text holds at most MaxTextLength UTF-16 units (field_rules.h). A key, input-method
// commit, paste (keys, context menu, middle button) or drop that would make
// it longer is refused whole: the text, caret and selection stay as they
// were, the system beep sounds and textRefused() is raised; the key's
// key-down and key-up come as for any other key. Nothing is ever cut short:
// a cut-off amount would read as another amount. The bound keeps every
// change, repaint and key-up of a field well inside 100 ms (Qt lays out and
// shapes the whole line after each change and on each repaint).
//
// A text that arrives whole (a paste by any road, a drop from elsewhere, an
// input method's commit) is also put to the field's whole-text check, where
// the owner sets one (SetWholeTextCheck), and refused the same way when the
// check says no.
//
// Unlike QLineEdit: no inner margin, and SetText leaves everything alone when
// the text is unchanged.
#pragma once

#include <functional>

#include <QClipboard>
#include <QLineEdit>

#include "shell/behaviour/field_rules.h"

class TEdit : public QLineEdit {
  Q_OBJECT
  // The currency of an amount field, or whatever the form makes of it.
  Q_PROPERTY(int Tag READ Tag WRITE setTag)
  // Character height in pixels, negative as the form description stores it:
  // -13 gives a 13-pixel em, whatever the screen's resolution.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)

 public:
  // The fields' bound (field_rules.h), as Qt counts a text's size.
  static constexpr int MaxTextLength = static_cast<int>(plinvor::kMaxTextLength);

  explicit TEdit(QWidget* parent = nullptr);

  int Tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int FontHeight() const;
  void setFontHeight(int height);

  // Shows `text`; when the field already shows it, nothing changes at all
  // (caret, selection and undo history stay).
  void SetText(const QString& text);
  // Pastes the clipboard's text (`mode`: the clipboard, or X11's
  // selection) without the blanks around it, over the selection (blanks
  // alone change nothing); refused
  // whole when it would make the text longer than MaxTextLength, or when
  // the whole-text check says no.
  void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
  // What a text that arrives whole must pass before it goes in (true: it
  // may). None, the default, takes every text.
  void SetWholeTextCheck(std::function<bool(const QString&)> check) { wholeTextCheck_ = std::move(check); }

 signals:
  // `key` is the virtual-key code (VirtualKeyCode), `shift` the modifiers.
  void keyDown(TEdit* sender, int key, Qt::KeyboardModifiers shift);
  void keyUp(TEdit* sender, int key, Qt::KeyboardModifiers shift);
  // A change was refused, because the text would have grown beyond
  // MaxTextLength or the whole-text check said no (after the beep).
  void textRefused(TEdit* sender);
  // The user changed the text without a key (see above).
  void change(TEdit* sender);

 protected:
  bool event(QEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // Where the caret and the selection were, to put them back after a
  // refused middle-button paste or drop (pressing and dragging move them).
  struct CaretAndSelection {
    int caret = 0, selectionStart = -1, selectionLength = 0;
  };
  CaretAndSelection SaveCaret() const;
  void RestoreCaret(const CaretAndSelection& saved);
  // Ends the undo step under way, so that a paste is undone on its own.
  void SeparateUndoSteps();

  // True when replacing `removed` characters by `inserted` ones would make
  // the text longer than MaxTextLength.
  bool TooLong(qsizetype inserted, qsizetype removed) const;
  // True when `arriving`, a text that arrives whole, may replace `removed`
  // characters: within the bound, and passed by the whole-text check.
  bool AcceptsWhole(const QString& arriving, qsizetype removed) const;
  // Beeps and raises textRefused.
  void Refuse();
  // The clipboard text that the paste key `k` would paste.
  static QClipboard::Mode PasteMode(const QKeyEvent& k);

  // Raises keyDown; false when a handler failed (the failure has been
  // handed to the application and the key must not act).
  bool RaiseKeyDown(int key, Qt::KeyboardModifiers shift);

  // Every edit of the text by the user comes here, and goes to
  // changeReport_, which says when to report it.
  void OnTextEdited();
  void RaiseChange();

  int tag_ = 0;
  std::function<bool(const QString&)> wholeTextCheck_;
  CaretAndSelection beforeMiddlePress_, beforeDrag_;
  plinvor::ChangeReport changeReport_;
};
