// SPDX-License-Identifier: MIT
#include "logo.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace skin {

namespace {

// kBlue also colours the word mark in PaintLogo.
const QColor kDeepBlue(20, 26, 72);
const QColor kBlue(36, 46, 122);
const QColor kLightBlue(84, 112, 196);

QPainterPath CirclePath(QPointF centre, double r) {
  QPainterPath path;
  path.addEllipse(centre, r, r);
  return path;
}

}  // namespace

void PaintCoin(QPainter& p, QPointF centre, double r, const Fonts& fonts) {
  const QPointF topLeft = centre - QPointF(r, r), bottomRight = centre + QPointF(r, r);

  // The rim shades along the diagonal, light at the top left to deep blue at the bottom right,
  // like the light on the rest of the skin.
  QLinearGradient edge(topLeft, bottomRight);
  edge.setColorAt(0.0, kLightBlue);
  edge.setColorAt(0.5, kBlue);
  edge.setColorAt(1.0, kDeepBlue);
  p.fillPath(CirclePath(centre, r), edge);

  // The highlight sits up and to the left of the centre; a radius of 1.25r carries the gradient
  // across the whole face of radius 0.9r.
  QRadialGradient face(centre - QPointF(r * 0.35, r * 0.4), r * 1.25);
  face.setColorAt(0.0, QColor(64, 90, 174));
  face.setColorAt(1.0, QColor(30, 38, 104));
  p.fillPath(CirclePath(centre, r * 0.9), face);

  if (r >= 20) {  // too fine to draw on a small coin
    // save and restore keep this pen and empty brush from reaching the letter's fill.
    p.save();
    // The line's width follows the radius: 0.9 at r = 20.
    p.setPen(QPen(QColor(255, 255, 255, 190), r * 0.045));
    p.setBrush(Qt::NoBrush);
    p.drawPath(CirclePath(centre, r * 0.78));
    p.restore();
  }

  // For r = 20: h = 18.4, and the box is 13.248 wide, centred on the coin.
  const double h = r * 0.92;  // height of the letter's ink
  const QRectF letterBox(centre.x() - h * 0.36, centre.y() - h * 0.5, h * 0.72, h);
  // The default maxStretch of 1 keeps the letter's proportions, so whichever side of the box is
  // tighter sets its size.
  p.fillPath(FittedText(fonts.logo, "P", letterBox), Qt::white);
}

void PaintLogo(QPainter& p, const QRectF& area, const Fonts& fonts) {
  // Heights from the top of the area: a 6% margin, the coin's 66% diameter, a 6% gap and the
  // word's 16%, 94% in all.
  const double wordHeight = area.height() * 0.16;
  const double coinRadius = area.height() * 0.33;
  const QPointF coinCentre(area.center().x(), area.top() + area.height() * 0.06 + coinRadius);
  PaintCoin(p, coinCentre, coinRadius, fonts);

  const double wordTop = coinCentre.y() + coinRadius + area.height() * 0.06;
  // The word is centred across the area's middle 70%.
  const QRectF wordBox(area.left() + area.width() * 0.15, wordTop, area.width() * 0.7, wordHeight);
  p.fillPath(FittedText(fonts.logo, "Plinvor", wordBox), kBlue);
}

}  // namespace skin
