// SPDX-License-Identifier: MIT
#include "shell/qt/classlib/edit.h"

#include <limits>
#include <optional>
#include <string_view>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "shell/qt/classlib/application.h"
#include "shell/qt/classlib/virtual_keys.h"

namespace {

bool IsTabNavigation(const QKeyEvent& k) {
  return (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab) &&
         !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The text that a key press types into a line edit, as QLineEdit decides:
// a printable text, or one that starts with a character beyond U+FFFF, with
// neither Ctrl, Alt nor Meta held.
qsizetype TypedLength(const QKeyEvent& k) {
  const QString t = k.text();
  if (t.isEmpty()) return 0;
  const bool pair = t.size() > 1 && t.at(0).isHighSurrogate() && t.at(1).isLowSurrogate();
  if (!t.at(0).isPrint() && !pair) return 0;
  if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  return t.size();
}

std::u16string_view Utf16(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// What a paste or drop of `text` from elsewhere puts in: the text without
// the blanks around it, or nothing at all for blanks alone. A part of
// `text`, never a copy of the whole (a clipboard may hold megabytes).
std::optional<QString> Pasted(const QString& text) {
  const std::u16string_view whole = Utf16(text);
  const std::optional<std::u16string_view> pasted = plinvor::PastedText(whole);
  if (!pasted) return std::nullopt;
  return text.mid(pasted->data() - whole.data(), static_cast<qsizetype>(pasted->size()));
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // QLineEdit's own limit would cut a paste short, which changes the
  // amount: ours (MaxTextLength) refuses a change whole instead.
  setMaxLength(std::numeric_limits<int>::max());
  setContentsMargins(0, 0, 0, 0);
  // QLineEdit keeps 2 pixels of its own on either side of the text, even
  // without a frame; cancel them so the text starts at the field's edge.
  setTextMargins(-2, 0, -2, 0);
  connect(this, &QLineEdit::textEdited, this, &TEdit::OnTextEdited);
}

int TEdit::FontHeight() const { return -font().pixelSize(); }

void TEdit::setFontHeight(int height) {
  QFont f = font();
  f.setPixelSize(height < 0 ? -height : height);
  setFont(f);
}

void TEdit::SetText(const QString& text) {
  if (text != this->text()) setText(text);
}

bool TEdit::TooLong(qsizetype inserted, qsizetype removed) const {
  return !plinvor::FitsTextBound(static_cast<std::size_t>(text().size()), static_cast<std::size_t>(removed),
                                 static_cast<std::size_t>(inserted));
}

bool TEdit::AcceptsWhole(const QString& arriving, qsizetype removed) const {
  return !TooLong(arriving.size(), removed) && (!wholeTextCheck_ || wholeTextCheck_(arriving));
}

void TEdit::Refuse() {
  QApplication::beep();
  emit textRefused(this);
}

void TEdit::Paste(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const std::optional<QString> clip = Pasted(QGuiApplication::clipboard()->text(mode));
  if (!clip) return;
  if (!AcceptsWhole(*clip, selectedText().size())) {
    Refuse();
    return;
  }
  // One undo step of its own, as QLineEdit's paste makes it.
  SeparateUndoSteps();
  insert(*clip);
  SeparateUndoSteps();
}

void TEdit::SeparateUndoSteps() {
  // QLineEdit closes the undo step under way whenever the caret moves, and
  // offers no other way to close it.
  const CaretAndSelection saved = SaveCaret();
  setCursorPosition(saved.caret == 0 ? static_cast<int>(text().size()) : 0);
  RestoreCaret(saved);
}

void TEdit::OnTextEdited() {
  if (changeReport_.Edited()) RaiseChange();
}

void TEdit::RaiseChange() {
  TApplication::Guard([&] { emit change(this); });
}

QClipboard::Mode TEdit::PasteMode(const QKeyEvent& k) {
  // Ctrl+Shift+Insert pastes the selection where the desktop has one.
  if (k.key() == Qt::Key_Insert && k.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
      QGuiApplication::clipboard()->supportsSelection()) {
    return QClipboard::Selection;
  }
  return QClipboard::Clipboard;
}

TEdit::CaretAndSelection TEdit::SaveCaret() const {
  return {cursorPosition(), selectionStart(), static_cast<int>(selectedText().size())};
}

void TEdit::RestoreCaret(const CaretAndSelection& saved) {
  if (saved.selectionLength == 0 || saved.selectionStart < 0) {
    setCursorPosition(saved.caret);
  } else if (saved.caret == saved.selectionStart) {  // selected backwards
    setSelection(saved.selectionStart + saved.selectionLength, -saved.selectionLength);
  } else {
    setSelection(saved.selectionStart, saved.selectionLength);
  }
}

bool TEdit::RaiseKeyDown(int key, Qt::KeyboardModifiers shift) {
  return TApplication::Guard([&] { emit keyDown(this, key, shift); });
}

bool TEdit::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (!IsTabNavigation(*k) && !RaiseKeyDown(plinvor::VirtualKeyCode(*k), k->modifiers())) {
      return true;  // the failure ends the key's handling: it does not act
    }
    const plinvor::ChangeReport::KeyAction acting(changeReport_);
    if (k->matches(QKeySequence::Paste)) {
      Paste(PasteMode(*k));
      return true;
    }
    if (!isReadOnly() && TooLong(TypedLength(*k), TypedLength(*k) > 0 ? selectedText().size() : 0)) {
      Refuse();
      return true;  // the key does not act; its key-up comes as usual
    }
    return QLineEdit::event(e);
  } else if (e->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool handled = QLineEdit::event(e);
    if (!k->isAutoRepeat()) {
      changeReport_.KeyReleased();
      TApplication::Guard([&] { emit keyUp(this, plinvor::VirtualKeyCode(*k), k->modifiers()); });
    }
    return handled;
  }
  return QLineEdit::event(e);
}

void TEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty() || e->replacementLength() != 0) {
    const qsizetype removed = (hasSelectedText() ? selectedText().size() : 0) + e->replacementLength();
    if (!isReadOnly() && !AcceptsWhole(e->commitString(), removed)) {
      Refuse();
      // The composition ends as the input method says, without its text.
      QInputMethodEvent withoutCommit(e->preeditString(), e->attributes());
      QLineEdit::inputMethodEvent(&withoutCommit);
      return;
    }
  }
  QLineEdit::inputMethodEvent(e);
}

void TEdit::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::MiddleButton) beforeMiddlePress_ = SaveCaret();
  QLineEdit::mousePressEvent(e);
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
  // X11's middle-button paste of the selection, at the caret that the press
  // put where it was.
  if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    const std::optional<QString> clip = Pasted(QGuiApplication::clipboard()->text(QClipboard::Selection));
    if (!clip) {
      RestoreCaret(beforeMiddlePress_);  // blanks alone: nothing changes
    } else if (!AcceptsWhole(*clip, 0)) {
      RestoreCaret(beforeMiddlePress_);
      Refuse();
    } else {
      deselect();
      SeparateUndoSteps();
      insert(*clip);
      SeparateUndoSteps();
    }
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void TEdit::contextMenuEvent(QContextMenuEvent* e) {
  // QLineEdit's own menu, its Paste bound to ours.
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  for (QAction* action : menu->actions()) {
    // Known by what it does, not by its text, which is translated (Qt 6.4
    // names no action): the one action bound to QLineEdit::paste, by name
    // as Qt 6.4 binds it, or by member as later versions do.
    const bool isPaste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                         disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
    if (!isPaste) continue;
    connect(action, &QAction::triggered, this, [this] { Paste(); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

void TEdit::dragEnterEvent(QDragEnterEvent* e) {
  beforeDrag_ = SaveCaret();
  QLineEdit::dragEnterEvent(e);
}

void TEdit::dropEvent(QDropEvent* e) {
  // Text moved within the field keeps its blanks: it is taken out where it
  // is put in.
  const bool within = e->source() == this;
  const std::optional<QString> pasted = within ? e->mimeData()->text() : Pasted(e->mimeData()->text());
  const bool moveWithin = within && e->dropAction() == Qt::MoveAction;
  // Text moved within the field is the field's own, edited: only the bound
  // applies to it. Blanks alone from elsewhere change nothing, and are no
  // refusal.
  const QString dropped = pasted.value_or(QString());
  const bool accepted =
      within ? !TooLong(dropped.size(), moveWithin ? dropped.size() : 0) : pasted && AcceptsWhole(dropped, 0);
  if (!isReadOnly() && !accepted) {
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);  // hides the drop caret
    RestoreCaret(beforeDrag_);
    if (pasted) Refuse();
    e->ignore();
    return;
  }
  if (within || dropped == e->mimeData()->text()) {
    QLineEdit::dropEvent(e);
    return;
  }
  QMimeData trimmed;
  trimmed.setText(dropped);
  QDropEvent drop(e->position(), e->possibleActions(), &trimmed, e->buttons(), e->modifiers());
  drop.setDropAction(e->dropAction());
  QLineEdit::dropEvent(&drop);
  e->setDropAction(drop.dropAction());
  e->setAccepted(drop.isAccepted());
}

void TEdit::focusOutEvent(QFocusEvent* e) {
  // A key that changed the text is still held as the focus goes: its release
  // will reach another field, so the change is complete now.
  if (changeReport_.FocusLost()) RaiseChange();
  QLineEdit::focusOutEvent(e);
}
