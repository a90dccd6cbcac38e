// SPDX-License-Identifier: MIT
#include "shell/qt/classlib/form.h"

#include <mutex>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "shell/behaviour/placement.h"
#include "shell/qt/classlib/application.h"

QPoint PlaceInside(const QRect& frame, const QRect& area) {
  const auto box = [](const QRect& r) { return plinvor::PixelRect{r.x(), r.y(), r.width(), r.height()}; };
  const plinvor::PixelPoint inside = plinvor::PlaceInside(box(frame), box(area));
  return {inside.x, inside.y};
}

namespace {

// What assistive technology sees of a form: its controls, without the
// pictures that only decorate it, graphics that have no name (the skin).
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(TForm* form) : QAccessibleWidget(form) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* c = QAccessibleWidget::child(i);
      if (c && !(c->role() == QAccessible::Graphic && c->text(QAccessible::Name).isEmpty()))
        children.append(c);
    }
    return children;
  }
};

// Asked for each class of an object's class chain, most derived first.
QAccessibleInterface* AccessibleFormFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TForm") && object && object->isWidgetType()) {
    return new AccessibleForm(static_cast<TForm*>(object));
  }
  return nullptr;
}

}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent) {
  static std::once_flag factoryInstalled;
  std::call_once(factoryInstalled, [] { QAccessible::installFactory(AccessibleFormFactory); });
  setWindowFlags(Qt::Window);
}

void TForm::Loaded() {
  setFixedSize(size());
  caption_ = windowTitle();
  setAccessibleName(caption_);
  if (auto* app = qobject_cast<TApplication*>(qApp)) setWindowTitle(app->Title());
}

void TForm::showEvent(QShowEvent* e) {
  if (!shown_) {
    shown_ = true;
    // Inside the available area of the screen that the stored place falls
    // on (plinvor::PlaceInside says why).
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
