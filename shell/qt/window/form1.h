// SPDX-License-Identifier: MIT
// The window unit: the converter's one window, TForm1, and its global
// reference Form1.
//
// TForm1 is what makes this window this one: its skin, CoolForm1, shapes it
// (every pixel painted in the key colour is cut out of the window, so that
// the desktop shows through and the pointer goes through), a left press on
// the skin drags it, and the editing cycle ties the three amount fields
// together. The form description form1.ui gives every component with its
// values, and binds edcfpKeyDown and edcfpKeyUp to the key events of the
// three amount fields, edcfpChange to their changes made without a key, and
// IQuitteClick to the close hotspot.
#pragma once

#include <memory>

#include <QColor>
#include <QPoint>
#include <QRegion>

#include "converter/conversion.h"
#include "converter/cycle.h"
#include "shell/qt/classlib/form.h"
#include "shell/qt/window/champ_edit.h"
#include "ui_form1.h"

class TForm1 : public TForm, public Ui::TForm1 {
  Q_OBJECT
  // Colour keying: with TransparentColor on, every pixel that the window
  // paints in exactly TransparentColorValue is cut out of its shape.
  Q_PROPERTY(bool TransparentColor READ TransparentColor WRITE setTransparentColor)
  Q_PROPERTY(QColor TransparentColorValue READ TransparentColorValue WRITE setTransparentColorValue)

 public:
  explicit TForm1(QWidget* parent = nullptr);

  bool TransparentColor() const { return transparentColor_; }
  void setTransparentColor(bool on);
  QColor TransparentColorValue() const { return keyColour_; }
  void setTransparentColorValue(const QColor& colour);

  // Takes the window's shape again from what it paints now, device pixel by
  // device pixel at the desktop's scale. On X11 the shape is the window's own
  // (X SHAPE, in device pixels). On Wayland, where a shape only says where
  // input goes, the window is translucent, the skin's key colour is
  // transparent and each component is masked so that none paints a
  // key-coloured pixel: the compositor shows what lies beneath. Done whenever
  // the window shows, and after a change of size, palette, style or screen.
  void UpdateShape();
  // The shape in the window's device pixels (the window's scale times its
  // logical size): what shows of it, to the pixel. mask() is the same in
  // logical pixels, each logical pixel that shows in part counted whole.
  const QRegion& DeviceShape() const { return deviceShape_; }

  // True while the window follows the pointer by our own moves (no window
  // manager took the move over).
  bool Moving() const { return moving_; }

  // Loads the three rates (the parity rates, which the form holds from its
  // construction on). Run once by the constructor, when every component
  // exists and every handler is bound.
  void FormCreate();
  // The separators that the fields' amounts are written and read with: the
  // user's, read when the form is made and again when the desktop says the
  // locale changed (QEvent::LocaleChange, which the application passes on
  // to its windows). SetSeparators puts others in place until then.
  const plinvor::Separateurs& Separators() const { return separators_; }
  void SetSeparators(const plinvor::Separateurs& separators) { separators_ = separators; }
  // Empties the three amount fields.
  void Effacer();

 public slots:
  // A key-down takes nothing: what a failed change gives way to is the
  // text each field showed at the last conversion, which the cycle keeps.
  void edcfpKeyDown(TEdit* sender, int key, Qt::KeyboardModifiers shift);
  // A key's change is complete at its release; one made without a key
  // (paste, cut, delete or undo from the menu, the middle button, a drop,
  // an input method's text) at once. Either may convert.
  void edcfpKeyUp(TEdit* sender, int key, Qt::KeyboardModifiers shift);
  void edcfpChange(TEdit* sender);
  void IQuitteClick(TImage* sender);

 protected:
  bool event(QEvent* e) override;
  // The keypad's decimal key types the amounts' decimal separator in the
  // amount fields, whatever the keyboard layout puts on it.
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Only presses on the skin reach the window: the fields and the hotspot
  // keep theirs. A left press or double-click moves the window with the
  // pointer from the press on, with no threshold, until the release: the
  // window manager's move where there is one, else our own. A press whose
  // button is already up when it is handled was a click, and moves nothing.
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // The wrapper of an amount field, by its Tag (0, 1, 2: the only fields
  // whose key events are bound to the handlers).
  plinvor::ChampEdit& Champ(const TEdit& sender);
  // Gives the skin the picture drawn for the window's scale (1x, 2x, 3x).
  void TakeSkinForScale();

  bool transparentColor_ = false;
  QColor keyColour_{255, 0, 0};
  QRegion deviceShape_;
  int skinScale_ = 1;  // the form description's picture is the 1x one
  bool moving_ = false;
  bool wmMoving_ = false;  // the window manager was asked to move the window
  QPoint grip_;  // the pointer's offset from the window's top-left corner

  plinvor::Separateurs separators_ = plinvor::LireSeparateurs();
  plinvor::Taux taux_ = plinvor::TauxDeParite;
  // The fields as the editing cycle sees them, and the cycle: made by the
  // constructor as soon as setupUi has made the fields.
  std::unique_ptr<plinvor::CycleAvecChamps<plinvor::ChampEdit>> edition_;
};

extern TForm1* Form1;
