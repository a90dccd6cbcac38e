// SPDX-License-Identifier: MIT
// The window at the desktop's scale: run once as it is and again with
// QT_SCALE_FACTOR set to 1.5, 2 and 3 (see CMakeLists.txt). Whatever the
// scale, the window keeps its size in logical pixels, its skin is the one
// drawn for the scale, and its shape is exactly what it paints outside the
// key colour, device pixel by device pixel.
#include <cmath>

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QImage>

#include "tests/qt/window/form_description.h"
#include "tests/qt/window/window_fixture.h"
#include "tools/skingen/skin_layout.h"

namespace {

using ScaledWindow = WindowTest;

qreal ExpectedRatio() {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return factor.isEmpty() ? 1.0 : factor.toDouble();
}

bool IsKey(const TForm1& form, QRgb pixel) {
  return (pixel | 0xFF000000u) == (form.TransparentColorValue().rgb() | 0xFF000000u);
}

TEST_F(ScaledWindow, KeepsItsLogicalSizeAndFollowsTheScale) {
  const qreal ratio = ExpectedRatio();
  EXPECT_EQ(form->devicePixelRatioF(), ratio);
  EXPECT_EQ(form->size(), FormDescription::Rect("Form1").size());
  EXPECT_EQ(form->grab().size(), (QSizeF(form->size()) * ratio).toSize());
  // The fields' type keeps its height in logical pixels, so it is drawn with
  // ratio times as many device pixels: crisp, not an enlarged bitmap.
  EXPECT_EQ(QFontInfo(form->edcfp->font()).pixelSize(), -FormDescription::Number("edcfp", "FontHeight"));
}

// A fractional scale takes the next larger drawing: only ever scaled down.
TEST_F(ScaledWindow, ShowsTheSkinDrawnForItsScale) {
  const int drawn = static_cast<int>(std::ceil(ExpectedRatio()));
  const QPixmap& picture = form->CoolForm1->Picture();
  EXPECT_EQ(picture.devicePixelRatio(), drawn);
  EXPECT_EQ(picture.size(), QSize(skin::kWidth, skin::kHeight) * drawn);
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(skin::kWidth, skin::kHeight));
}

// Every device pixel painted in the key colour is cut, every other one kept;
// in logical pixels (the mask, the input region) a pixel is kept when any of
// its device pixels is.
TEST_F(ScaledWindow, TheShapeIsWhatIsPaintedOutsideTheKeyColourToTheDevicePixel) {
  const QImage painted = form->grab().toImage();
  const qreal ratio = ExpectedRatio();
  const QRegion& device = form->DeviceShape();
  int cut = 0, wrong = 0;
  for (int y = 0; y < painted.height(); ++y) {
    for (int x = 0; x < painted.width(); ++x) {
      const bool key = IsKey(*form, painted.pixel(x, y));
      cut += key;
      if (key == device.contains(QPoint(x, y)) && ++wrong <= 5)
        ADD_FAILURE() << "device pixel " << x << "," << y;
    }
  }
  EXPECT_GT(cut, 30000 * ratio * ratio);
  EXPECT_EQ(wrong, 0);

  const QRegion logical = form->mask();
  int wrongLogical = 0;
  for (int y = 0; y < form->height(); ++y) {
    for (int x = 0; x < form->width(); ++x) {
      const QRect block(
          QPoint(static_cast<int>(std::floor(x * ratio)), static_cast<int>(std::floor(y * ratio))),
          QPoint(static_cast<int>(std::ceil((x + 1) * ratio)) - 1,
                 static_cast<int>(std::ceil((y + 1) * ratio)) - 1));
      const bool shows = device.intersects(block & painted.rect());
      if (shows != logical.contains(QPoint(x, y)) && ++wrongLogical <= 5)
        ADD_FAILURE() << "logical pixel " << x << "," << y;
    }
  }
  EXPECT_EQ(wrongLogical, 0);
  // The key-coloured gap between the first two frames, and the skin beside it.
  EXPECT_FALSE(logical.contains(QPoint(180, 163)));
  EXPECT_TRUE(logical.contains(QPoint(20, 180)));
}

}  // namespace
