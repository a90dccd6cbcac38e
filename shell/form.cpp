/*
 * A top-level window: once its design is loaded, its size is fixed and its title becomes the
 * application's. The first show focuses the first enabled, visible Tab-reachable control if none
 * has focus; Alt+F4 closes it, and closing the main form terminates the application.
 */
#include "shell/form.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "shell/application.h"

TForm::TForm(QWidget* parent) : QWidget(parent) { setWindowFlags(Qt::Window); }

void TForm::Loaded() {
  setFixedSize(size());
  // The design caption is kept and serves as the accessible name once the title is replaced.
  caption_ = windowTitle();
  setAccessibleName(caption_);
  if (auto* app = qobject_cast<TApplication*>(qApp)) setWindowTitle(app->Title());
}

void TForm::showEvent(QShowEvent* e) {
  if (!shown_) {
    shown_ = true;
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
