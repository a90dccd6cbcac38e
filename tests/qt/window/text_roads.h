// SPDX-License-Identifier: MIT
// The roads by which a text comes into a field without a key: an input
// method's commit, a drop from another program, the context menu's Paste.
// Each brings `text` into `field` as the user would, and tells whether the
// text was taken (for a drop, whether the drag source was told so).
#pragma once

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "shell/qt/classlib/edit.h"

struct TextRoad {
  const char* name;
  std::function<bool(TEdit* field, const QString& text)> bring;
};

inline bool CommitFromInputMethod(TEdit* field, const QString& text) {
  const QString before = field->text();
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(field, &commit);
  return field->text() != before;
}

inline bool DropFromAnotherProgram(TEdit* field, const QString& text) {
  QMimeData mime;
  mime.setText(text);
  const QPointF at(field->width() - 2, field->height() / 2);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &move);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &drop);
  return drop.isAccepted();
}

// What the user reads of a menu entry: its text before the tab that
// precedes its shortcut, without the '&' that marks its mnemonic.
inline QString ShownLabel(const QString& text) { return text.section(u'\t', 0, 0).remove(u'&'); }

// `field`'s context menu, open; null when none opens.
inline QMenu* OpenContextMenu(TEdit* field) {
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(field, &open);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The action of `field`'s context menu that shows `label` (QLineEdit's own,
// translated as Qt has it; '&' marks aside), triggered; false when there is
// none.
inline bool TriggerContextMenu(TEdit* field, const QString& label) {
  QMenu* menu = OpenContextMenu(field);
  if (!menu) return false;
  QAction* found = nullptr;
  for (QAction* action : menu->actions()) {
    if (ShownLabel(action->text()) == ShownLabel(label)) found = action;
  }
  if (found) found->trigger();
  menu->close();
  return found != nullptr;
}

inline bool PasteFromTheContextMenu(TEdit* field, const QString& text) {
  const QString before = field->text();
  QGuiApplication::clipboard()->setText(text);
  return TriggerContextMenu(field, QLineEdit::tr("&Paste")) && field->text() != before;
}

inline const TextRoad kTextRoads[] = {{"InputMethodCommit", CommitFromInputMethod},
                                      {"Drop", DropFromAnotherProgram},
                                      {"ContextMenuPaste", PasteFromTheContextMenu}};
