// SPDX-License-Identifier: MIT
#include "shell/qt/window/form1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>
#include <QWindow>

#include "converter/separateurs.h"
#include "converter/suppr_milliers.h"
#include "shell/behaviour/field_rules.h"
#include "shell/behaviour/skin_scale.h"
#include "shell/qt/startup/resources.h"

TForm1* Form1 = nullptr;

namespace {

// The region of the pixels of a w x h grid for which in(x, y) holds, one
// rectangle per run of such pixels in a row, a run repeated in the rows
// below taken with them (rows in order, runs left to right, as QRegion wants
// them).
template <typename In>
QRegion RegionOf(int w, int h, In in) {
  // A row whose runs are those of the row above lengthens that row's
  // rectangles instead of adding its own, as Qt's region of a bitmap does:
  // the window's mask clips every repaint, at a cost that grows with its
  // rectangles.
  QList<QRect> rects;
  QList<std::pair<int, int>> above, row;  // runs as (first x, width)
  qsizetype aboveFirst = 0;  // where the row above's rectangles start
  for (int y = 0; y < h; ++y) {
    row.clear();
    for (int x = 0; x < w;) {
      if (!in(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < w && in(x, y)) ++x;
      row.append({start, x - start});
    }
    if (y > 0 && !row.isEmpty() && row == above) {
      for (qsizetype i = 0; i < row.size(); ++i) {
        QRect& r = rects[aboveFirst + i];
        r.setHeight(r.height() + 1);
      }
      continue;
    }
    aboveFirst = rects.size();
    for (const auto& [x, width] : row) rects.append(QRect(x, y, width, 1));
    above = row;
  }
  QRegion region;
  region.setRects(rects.constData(), static_cast<int>(rects.size()));
  return region;
}

// The device pixels that logical pixel n covers at the given ratio, along one
// axis: [first, last), never empty, within [0, limit).
std::pair<int, int> DeviceSpan(int n, qreal ratio, int limit) {
  const int first = std::clamp(static_cast<int>(std::floor(n * ratio)), 0, limit - 1);
  const int last = std::clamp(static_cast<int>(std::ceil((n + 1) * ratio)), first + 1, limit);
  return {first, last};
}

// The skin's drawing for `scale`, as the form description lists them on
// the skin (its Pictures, from 1x up).
QPixmap SkinPicture(const TImage& skin, int scale) {
  const QStringList pictures = skin.property("Pictures").toStringList();
  QPixmap picture(pictures.value(scale - 1));
  picture.setDevicePixelRatio(scale);
  return picture;
}

// The X connection, or null on any other platform.
xcb_connection_t* X11Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// X11 takes a window's shape in device pixels. Qt's own setMask takes whole
// logical pixels and scales them, which at a scale above 1 either shows the
// key colour or cuts art along every curve; the shape is therefore set on
// the native window directly, pixel for pixel.
void SetDeviceShape(QWidget& window, const QRegion& device) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  std::vector<xcb_rectangle_t> rects;
  rects.reserve(static_cast<std::size_t>(device.rectCount()));
  for (const QRect& r : device) {
    rects.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                     static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height())});
  }
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                       static_cast<xcb_window_t>(window.winId()), 0, 0, static_cast<uint32_t>(rects.size()),
                       rects.data());
  xcb_flush(connection);
}

// Whether the pointer's first button is down at the X server now, rather
// than when the event being handled was sent; true where that cannot be
// asked (no X server: a Wayland compositor checks the press itself).
bool X11FirstButtonDown(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return true;
  auto* reply = xcb_query_pointer_reply(
      connection, xcb_query_pointer(connection, static_cast<xcb_window_t>(window.winId())), nullptr);
  if (!reply) return true;
  const bool down = (reply->mask & XCB_BUTTON_MASK_1) != 0;
  free(reply);
  return down;
}

// Asks the window manager to cancel the move of the window that it was asked
// to start (_NET_WM_MOVERESIZE_CANCEL); nothing when no move goes on.
void X11CancelMove(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  static constexpr char kMoveResize[] = "_NET_WM_MOVERESIZE";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kMoveResize - 1, kMoveResize), nullptr);
  if (!atom) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = atom->atom;
  message.data.data32[2] = 11;  // _NET_WM_MOVERESIZE_CANCEL
  free(atom);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
  // The components of the form description, with the form's own stored
  // values; the object is a TForm1 by now, so the handlers bind by name.
  plinvor::LoadResources();  // the skin picture
  setupUi(this);
  edition_ = std::make_unique<plinvor::CycleAvecChamps<plinvor::ChampEdit>>(*edcfp, *edff, *edeuro, taux_,
                                                                            separators_);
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
  TakeSkinForScale();
  for (TEdit* field : {edcfp, edff, edeuro}) {
    field->installEventFilter(this);
    // An amount that arrives whole and is grouped otherwise than the
    // locale groups was written in another convention: refused, never read
    // as another amount.
    field->SetWholeTextCheck(
        [this](const QString& text) { return plinvor::GroupementValide(text.toStdString(), separators_); });
  }
  Loaded();
  FormCreate();
}

void TForm1::TakeSkinForScale() {
  const int scale = plinvor::SkinScale(devicePixelRatioF());
  if (scale == skinScale_) return;
  skinScale_ = scale;
  QPixmap picture = SkinPicture(*CoolForm1, scale);
  // A translucent window shows whatever the components leave unpainted, and
  // their masks can only cut whole logical pixels: the skin's key colour is
  // made transparent in the picture itself, device pixel by device pixel.
  if (testAttribute(Qt::WA_TranslucentBackground) && transparentColor_) {
    picture.setMask(picture.createMaskFromColor(keyColour_, Qt::MaskInColor));
  }
  CoolForm1->setPicture(picture);
}

void TForm1::FormCreate() { taux_ = plinvor::TauxDeParite; }

plinvor::ChampEdit& TForm1::Champ(const TEdit& sender) {
  // A field bound to the handlers with any other Tag is a fault of the form
  // description: refused (std::out_of_range), never indexed past the end.
  return edition_->champs.at(static_cast<std::size_t>(sender.Tag()));
}

void TForm1::edcfpKeyDown(TEdit*, int, Qt::KeyboardModifiers) {}

void TForm1::edcfpKeyUp(TEdit* sender, int, Qt::KeyboardModifiers) { edition_->cycle.Edited(Champ(*sender)); }

void TForm1::edcfpChange(TEdit* sender) { edition_->cycle.Edited(Champ(*sender)); }

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return TForm::eventFilter(watched, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  // KP_Decimal comes as a full stop, KP_Separator as a comma, each as the
  // layout has it; the amounts' separator is the locale's (field_rules.h).
  // Every other key goes its way without more ado.
  if (!(k->modifiers() & Qt::KeypadModifier) || (k->key() != Qt::Key_Period && k->key() != Qt::Key_Comma)) {
    return TForm::eventFilter(watched, e);
  }
  const QString text = k->text();
  const std::optional<std::u16string> decimal = plinvor::KeypadDecimalText(
      {QStringView(text).utf16(), static_cast<std::size_t>(text.size())}, separators_.decimal);
  if (!decimal) return TForm::eventFilter(watched, e);
  QKeyEvent typed(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                  k->nativeModifiers(),
                  QString::fromUtf16(decimal->data(), static_cast<qsizetype>(decimal->size())),
                  k->isAutoRepeat(), k->count());
  QCoreApplication::sendEvent(watched, &typed);
  e->setAccepted(typed.isAccepted());
  return true;
}

void TForm1::Effacer() { edition_->cycle.Effacer(); }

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
    deviceShape_ = QRegion();
    return;
  }
  // What the window paints, in device pixels: at a scale of 2 each logical
  // pixel is 2 x 2 of them, and the region of a picture counts its pixels.
  const QPixmap painted = grab();
  // Read as 32-bit pixels; the grab's own format (RGB32, or premultiplied
  // ARGB32 on a translucent window) already is, and the key colour at full
  // opacity reads the same in each.
  QImage image = painted.toImage();
  if (image.depth() != 32) image = image.convertToFormat(QImage::Format_ARGB32);
  const bool translucent = testAttribute(Qt::WA_TranslucentBackground) && image.hasAlphaChannel();
  // The exact key colour only: a one-unit difference is a normal colour. What
  // the components already leave unpainted (alpha 0) is outside too, so that
  // taking the shape again after the cut gives the same shape.
  const QRgb key = keyColour_.rgb() | 0xFF000000u;
  const auto shows = [&](int x, int y) {
    const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return p != key && (!translucent || qAlpha(p) != 0);
  };
  deviceShape_ = RegionOf(image.width(), image.height(), shows);

  // Masks and input regions are in logical pixels: a logical pixel belongs to
  // the shape when any of its device pixels shows, so that no art is cut.
  const qreal ratio = painted.devicePixelRatio();
  QRegion shape = deviceShape_;
  if (ratio != 1.0) {
    shape = RegionOf(width(), height(), [&](int x, int y) {
      const auto [x0, x1] = DeviceSpan(x, ratio, image.width());
      const auto [y0, y1] = DeviceSpan(y, ratio, image.height());
      for (int dy = y0; dy < y1; ++dy) {
        for (int dx = x0; dx < x1; ++dx) {
          if (shows(dx, dy)) return true;
        }
      }
      return false;
    });
  }
  if (translucent) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      child->setMask(shape.translated(-child->pos()) & child->rect());
    }
  }
  setMask(shape);
  if (ratio != 1.0 && QGuiApplication::platformName() == QLatin1String("xcb"))
    SetDeviceShape(*this, deviceShape_);
}

bool TForm1::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Resize:
    case QEvent::PaletteChange:
    case QEvent::StyleChange: UpdateShape(); break;
    case QEvent::ScreenChangeInternal:
      // Another screen may have another scale: the skin drawn for it, and
      // the shape taken again once the skin is painted at it.
      TakeSkinForScale();
      UpdateShape();
      break;
    case QEvent::LocaleChange: separators_ = plinvor::LireSeparateurs(); break;
    default: break;
  }
  return TForm::event(e);
}

void TForm1::showEvent(QShowEvent* e) {
  TakeSkinForScale();
  TForm::showEvent(e);
  UpdateShape();
}

void TForm1::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  wmMoving_ = false;
  // A button already released by now was a click, not a drag: a window
  // manager would wait for a release that has come and gone, carrying the
  // window and holding the keyboard until the next click.
  if (!X11FirstButtonDown(*this)) return;
  QWindow* handle = windowHandle();
  if (handle && handle->startSystemMove()) {
    wmMoving_ = true;
    // A Wayland compositor keeps the release that ends its move to itself.
    // Without one, the widgets would take the button for held: every move
    // would go to the skin, and no control under the pointer would be
    // entered, change the cursor's shape or show its hint, until the next
    // click. For the widgets, the press ends where the compositor's move
    // begins.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
      QCoreApplication::postEvent(
          handle, new QMouseEvent(QEvent::MouseButtonRelease, e->position(), e->scenePosition(),
                                  e->globalPosition(), Qt::LeftButton, Qt::NoButton, e->modifiers()));
    }
    return;
  }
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
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  moving_ = false;
  // The window manager takes the pointer for its move and ends the move on
  // the release. A release that reaches the window after the move was
  // asked for came either after the move ended (the cancel then does
  // nothing), or before the window manager took the pointer, which would
  // then wait for it in vain.
  if (wmMoving_) X11CancelMove(*this);
  wmMoving_ = false;
}
