// SPDX-License-Identifier: MIT
#include "skin_art.h"

#include "logo.h"
#include "metal.h"
#include "rings.h"
#include "skin_layout.h"
#include "skin_shape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace skin {

namespace {

// What anti-aliased outline pixels are blended with: a dark grey, so the
// outline reads as a dark edge and never as a tint of the key colour.
const QRgb kOutlineGrey = qRgb(52, 54, 60);

QColor Colour(Rgb c) { return QColor(c.r, c.g, c.b); }
QColor MetalColour(double level) { return QColor(Metal(level)); }

// The box's outer pixel boundary as a continuous rectangle.
QRectF Area(const Box& b) { return QRectF(b.left, b.top, b.Width(), b.Height()); }

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath GapPath(const Gap& g) {
  // Through the left boundary of the gap's first and last pixel on their
  // rows' centres, extended to the rows' outer edges: the same lines that
  // decide the key-coloured pixels.
  const double top = g.top, bottom = g.bottom + 1.0;
  QPolygonF poly;
  poly << QPointF(GapLeftEdge(g, top), top) << QPointF(GapRightEdge(g, top), top)
       << QPointF(GapRightEdge(g, bottom), bottom) << QPointF(GapLeftEdge(g, bottom), bottom);
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

void FillWithHairlines(QPainter& p, const QPainterPath& path, Brush direction, int strength) {
  const QImage lines = Hairlines(kWidth, kHeight, direction, strength);
  p.save();
  p.setClipPath(path);
  p.drawImage(0, 0, lines);
  p.restore();
}

// A soft shadow of shape, cast down and to the right by the light from the
// top left onto whatever is already drawn.
void CastShadow(QPainter& p, const QPainterPath& shape, double depth) {
  for (double step : {0.5, 1.0})
    p.fillPath(QTransform::fromTranslate(depth * step * 0.6, depth * step).map(shape), QColor(0, 0, 0, 45));
}

// The horizontal bar behind the frames, with the two gaps cut out.
void PaintBar(QPainter& p) {
  QPainterPath bar;
  bar.addRect(Area(kBar));
  for (const Gap& g : kGaps) bar = bar.subtracted(GapPath(g));

  QLinearGradient shade(0, kBar.top, 0, kBar.bottom + 1);
  shade.setColorAt(0.0, MetalColour(190));
  shade.setColorAt(1.0, MetalColour(120));
  p.fillPath(bar, shade);
  FillWithHairlines(p, bar, Brush::Horizontal, 26);

  // The cut edges of the gaps: dark where they face the light, light below.
  p.save();
  p.setClipPath(bar);
  for (const Gap& g : kGaps) {
    const QPainterPath gap = GapPath(g);
    p.strokePath(gap, QPen(MetalColour(45), 2.0));
    p.strokePath(QTransform::fromTranslate(0, 1.5).map(gap), QPen(QColor(255, 255, 255, 60), 1.0));
  }
  p.restore();
}

// A side panel: a raised metal plate with a recessed face, light at the top
// and darker towards the bottom. The right one is the left one mirrored.
void PaintPanel(QPainter& p, const Box& panel, const Box& face, bool shadowBelow) {
  const QRectF outer = Area(panel), inner = Area(face);
  const QPainterPath plate = Rounded(outer, kPanelCornerRadius);

  QLinearGradient rim(0, outer.top(), 0, outer.bottom());
  rim.setColorAt(0.0, MetalColour(230));
  rim.setColorAt(0.5, MetalColour(175));
  rim.setColorAt(1.0, MetalColour(105));
  p.fillPath(plate, rim);
  FillWithHairlines(p, plate, Brush::Vertical, 20);

  // The recess: a dark groove above and to the sides, a bright lip below.
  p.fillPath(Rounded(inner.adjusted(-1.5, -1.5, 1.5, 1.5), 7.5), MetalColour(70));
  p.fillPath(Rounded(inner.adjusted(-0.5, 0.5, 0.5, 1.5), 7.0), MetalColour(235));

  const QPainterPath faceArea = Rounded(inner, 6.0);
  QLinearGradient shade(0, inner.top(), 0, inner.bottom());
  shade.setColorAt(0.0, MetalColour(196));
  shade.setColorAt(0.45, MetalColour(158));
  shade.setColorAt(1.0, MetalColour(104));
  p.fillPath(faceArea, shade);
  FillWithHairlines(p, faceArea, Brush::Horizontal, 22);

  if (shadowBelow) {
    p.save();
    p.setClipPath(plate);
    p.fillRect(QRectF(outer.left(), outer.bottom() - 3, outer.width(), 3), MetalColour(38));
    p.restore();
  }
}

void PaintLogoPanel(QPainter& p, const Fonts& fonts) {
  p.fillPath(Rounded(Area(kLogoPanel), kLogoCornerRadius), Colour(kLogoOutline));
  const QRectF white = Area(kLogoWhite);
  p.fillPath(Rounded(white, kLogoCornerRadius - 2), Qt::white);
  p.save();
  p.setClipRect(white);
  PaintLogo(p, white.adjusted(4, 4, -4, -4), fonts);
  p.restore();
}

// A frame: a dark blue border three pixels wide round a white well, whose top
// and sides carry a one-pixel inner shadow.
void PaintFrame(QPainter& p, const Box& frame, const Box& white) {
  p.fillPath(Rounded(Area(frame), kFrameCornerRadius), Colour(kFrameBlue));
  p.fillRect(Area(white).adjusted(-1, -1, 1, 0), QColor(22, 28, 78));
  p.fillRect(Area(white), Qt::white);
}

// A white label plate on the right panel, with its currency in black.
void PaintPlate(QPainter& p, const Box& plate, const Box& text, const QString& label, const Fonts& fonts) {
  const QPainterPath shape = Rounded(Area(plate), 4.0);
  p.fillPath(QTransform::fromTranslate(1, 1).map(shape), QColor(0, 0, 0, 110));
  p.fillPath(shape, Qt::white);
  p.save();
  p.setClipPath(shape);
  p.strokePath(shape, QPen(MetalColour(160), 1.6));
  p.restore();
  // Half a pixel in from the box on every side, so that the anti-aliased
  // ink stays inside it.
  p.fillPath(FittedText(fonts.labelSerif, label, Area(text).adjusted(0.5, 0.5, -0.5, -0.5), 1.12), Qt::black);
}

// "CALCULATOR" in light grey capitals cut into the left panel: a dark wall
// where the light cannot reach, a bright one opposite.
void PaintCaption(QPainter& p, const Fonts& fonts) {
  const QRectF box = Area(kCaption).adjusted(1, 1, -1, -1);
  // Lay the word out horizontally in a box of the turned size, then turn it
  // a quarter anticlockwise so that it reads from bottom to top.
  const QPainterPath flat =
      FittedText(fonts.caption, "CALCULATOR", QRectF(0, 0, box.height(), box.width()), 1.1);
  QTransform turn;
  turn.translate(box.left(), box.bottom());
  turn.rotate(-90);
  const QPainterPath word = turn.map(flat);
  p.fillPath(QTransform::fromTranslate(-1, -1).map(word), MetalColour(62));
  p.fillPath(QTransform::fromTranslate(1, 1).map(word), QColor(255, 255, 255, 200));
  p.fillPath(word, MetalColour(214));
}

void PaintCloseButton(QPainter& p) {
  const QPointF centre(kCloseCx + 0.5, kCloseCy + 0.5);
  QPainterPath disc;
  disc.addEllipse(centre, kCloseRadius, kCloseRadius);
  QLinearGradient rim(centre - QPointF(12, 12), centre + QPointF(12, 12));
  rim.setColorAt(0.0, MetalColour(236));
  rim.setColorAt(1.0, MetalColour(92));
  p.fillPath(disc, rim);

  // The white face, x 329-356 and y 66-93, set into the rim.
  const QRectF face = Area(kCloseFace);
  QPainterPath faceShape;
  faceShape.addEllipse(face);
  p.fillPath(QTransform::fromTranslate(-0.7, -0.7).map(faceShape), MetalColour(80));
  p.fillPath(faceShape, Qt::white);

  const QRectF mark = Area(kCloseMark);
  p.save();
  p.setClipRect(mark);
  p.setPen(QPen(Colour(kFrameBlue), 3.0, Qt::SolidLine, Qt::FlatCap));
  const QRectF m = mark.adjusted(1.2, 1.2, -1.2, -1.2);
  p.drawLine(m.topLeft(), m.bottomRight());
  p.drawLine(m.bottomLeft(), m.topRight());
  p.restore();
}

// Whether image pixel (x, y) of the picture at the given scale is artwork:
// the 1x outline scaled, except on the image pixels next to its edge, which
// follow the exact outline at their own centres. So the outline is as fine as
// the image pixels along the curves and never more than one image pixel from
// the 1x outline scaled.
bool IsOpaqueScaled(int x, int y, int scale) {
  const auto coarse = [scale](int px, int py) {
    return px >= 0 && py >= 0 && IsOpaque(px / scale, py / scale);
  };
  const bool here = coarse(x, y);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (coarse(x + dx, y + dy) != here) return IsOpaqueAt((x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5);
    }
  }
  return here;
}

bool RedTinted(QRgb c) { return qRed(c) > std::max(qGreen(c), qBlue(c)) + 1; }

}  // namespace

QImage PaintSkin(const Fonts& fonts, int scale) {
  QImage img(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
  img.fill(kOutlineGrey);
  PaintRing(img, kRingA, scale);
  PaintRing(img, kRingB, scale);  // ring B passes in front of ring A
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1) p.scale(scale, scale);  // everything below is in picture pixels
    PaintBar(p);
    CastShadow(p, Rounded(Area(kLeftPanel), kPanelCornerRadius), 4);
    CastShadow(p, Rounded(Area(kRightPanel), kPanelCornerRadius), 4);
    CastShadow(p, Rounded(Area(kLogoPanel), kLogoCornerRadius), 4);
    for (const Box& frame : kFrames) CastShadow(p, Rounded(Area(frame), kFrameCornerRadius), 3);
    PaintPanel(p, kLeftPanel, kLeftFace, false);
    PaintPanel(p, kRightPanel, kRightFace, true);
    PaintLogoPanel(p, fonts);
    for (int i = 0; i < 3; ++i) {
      PaintFrame(p, kFrames[i], kFrameWhites[i]);
      PaintPlate(p, kPlates[i], kPlateTexts[i], QString::fromUtf8(kPlateLabels[i]), fonts);
    }
    PaintCaption(p, fonts);
    PaintCloseButton(p);
  }

  const QRgb key = qRgb(kKeyColour.r, kKeyColour.g, kKeyColour.b);
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (!IsOpaqueScaled(x, y, scale)) {
        row[x] = key;
      } else if (RedTinted(row[x])) {
        throw std::logic_error("red-tinted artwork at (" + std::to_string(x) + ", " + std::to_string(y) +
                               ")");
      }
    }
  }
  return img;
}

}  // namespace skin
