#include "shell/calc.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWindow>

#include "converter/separateurs.h"
#include "shell/resources.h"

TForm1* Form1 = nullptr;

TForm1::Components::Components(TForm1& form) {
  plinvor::LoadResources();  // the skin picture
  form.setupUi(&form);
}

TForm1::TForm1(QWidget* parent) : TForm(parent) {
  // The skin is the whole window, with no frame around it.
  setWindowFlag(Qt::FramelessWindowHint);
  CoolForm1->setGeometry(rect());
  // A Wayland compositor ignores what a shape would cut out of the picture.
  // The window is therefore translucent (set before its native window
  // exists), and UpdateShape keeps every component from painting the
  // key-coloured pixels, which stay alpha 0.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    setAttribute(Qt::WA_TranslucentBackground);
  }
  for (TEdit* field : {edcfp, edff, edeuro}) field->installEventFilter(this);
  Loaded();
  FormCreate();
}

void TForm1::FormCreate() { taux_ = plinvor::TauxDeParite; }

plinvor::ChampEdit& TForm1::Champ(const TEdit& sender) {
  // A field bound to the handlers with any other Tag is a fault of the form
  // description: refused (std::out_of_range), never indexed past the end.
  return champs_.at(static_cast<std::size_t>(sender.Tag()));
}

void TForm1::edcfpKeyDown(TEdit*, int, Qt::KeyboardModifiers) {}

void TForm1::edcfpKeyUp(TEdit* sender, int, Qt::KeyboardModifiers) { cycle_.Edited(Champ(*sender)); }

void TForm1::edcfpChange(TEdit* sender) { cycle_.Edited(Champ(*sender)); }

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return TForm::eventFilter(watched, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  const QString decimal = QString::fromUtf8(std::string_view(plinvor::SeparateurDecimal));
  // KP_Decimal comes as a full stop, KP_Separator as a comma, each as the
  // layout has it; the amounts' separator is the locale's.
  if (!(k->modifiers() & Qt::KeypadModifier) || (k->key() != Qt::Key_Period && k->key() != Qt::Key_Comma) ||
      k->text().isEmpty() || decimal.isEmpty() || k->text() == decimal) {
    return TForm::eventFilter(watched, e);
  }
  QKeyEvent typed(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                  k->nativeModifiers(), decimal, k->isAutoRepeat(), k->count());
  QCoreApplication::sendEvent(watched, &typed);
  e->setAccepted(typed.isAccepted());
  return true;
}

void TForm1::Effacer() { cycle_.Effacer(); }

void TForm1::IQuitteClick(TImage*) { close(); }

void TForm1::setTransparentColor(bool on) {
  if (on == transparentColor_) return;
  transparentColor_ = on;
  UpdateShape();
}

void TForm1::setTransparentColorValue(const QColor& colour) {
  if (colour == keyColour_) return;
  keyColour_ = colour;
  UpdateShape();
}

void TForm1::UpdateShape() {
  if (!isVisible()) return;  // done when the window shows
  if (!transparentColor_) {
    clearMask();
    return;
  }
  // The exact key colour only: a one-unit difference is a normal colour.
  const QPixmap painted = grab();
  QRegion shape(painted.createMaskFromColor(keyColour_, Qt::MaskInColor));
  if (testAttribute(Qt::WA_TranslucentBackground) && painted.hasAlphaChannel()) {
    // What the components already leave unpainted (alpha 0) is outside too,
    // so that taking the shape again after the cut gives the same shape.
    shape &= QRegion(painted.mask());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      child->setMask(shape.translated(-child->pos()) & child->rect());
    }
  }
  setMask(shape);
}

bool TForm1::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Resize:
    case QEvent::PaletteChange:
    case QEvent::StyleChange: UpdateShape(); break;
    default: break;
  }
  return TForm::event(e);
}

void TForm1::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  UpdateShape();
}

void TForm1::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  QWindow* handle = windowHandle();
  if (handle && handle->startSystemMove()) return;
  // No window manager to do it: follow the pointer ourselves until the
  // release (the press grabs the pointer for us meanwhile).
  moving_ = true;
  grip_ = e->globalPosition().toPoint() - pos();
}

void TForm1::mouseMoveEvent(QMouseEvent* e) {
  if (moving_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - grip_);
  e->accept();
}

void TForm1::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) moving_ = false;
  e->accept();
}
