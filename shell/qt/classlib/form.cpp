// SPDX-License-Identifier: MIT
#include "shell/qt/classlib/form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "shell/qt/classlib/application.h"

QPoint PlaceInside(const QRect& frame, const QRect& area) {
  const auto axis = [](int at, int size, int first, int length) {
    return std::max(first, std::min(at, first + length - size));
  };
  return {axis(frame.x(), frame.width(), area.x(), area.width()),
          axis(frame.y(), frame.height(), area.y(), area.height())};
}

TForm::TForm(QWidget* parent) : QWidget(parent) { setWindowFlags(Qt::Window); }

void TForm::Loaded() {
  setFixedSize(size());
  caption_ = windowTitle();
  setAccessibleName(caption_);
  if (auto* app = qobject_cast<TApplication*>(qApp)) setWindowTitle(app->Title());
}

void TForm::showEvent(QShowEvent* e) {
  if (!shown_) {
    shown_ = true;
    // The stored place was chosen for a screen of 1024 x 768 or more; on a
    // smaller one (or one scaled to 200 %) the window would open partly
    // outside it, its close disc out of reach.
    const QRect frame = frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen) screen = this->screen();
    if (screen) {
      const QPoint inside = PlaceInside(frame, screen->availableGeometry());
      if (inside != frame.topLeft()) move(inside);
    }
    if (!focusWidget()) {
      // The first control of the tab order that takes the focus.
      for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
          w->setFocus(Qt::OtherFocusReason);
          break;
        }
      }
    }
  }
  QWidget::showEvent(e);
}

void TForm::keyPressEvent(QKeyEvent* e) {
  // Reached when the focused control left the key alone.
  if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier) &&
      !(e->modifiers() & Qt::ControlModifier)) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TForm::closeEvent(QCloseEvent* e) {
  e->accept();
  if (auto* app = qobject_cast<TApplication*>(qApp); app && app->MainForm() == this) app->Terminate();
}
