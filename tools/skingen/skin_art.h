// SPDX-License-Identifier: MIT
// Draws the skin picture: the metal panel, the frames, the labels, the close
// button and the logo, with the key colour everywhere outside the outline.
#pragma once

#include "fonts.h"

#include <QImage>

namespace skin {

// The finished 361 x 331 picture (QImage::Format_RGB32), or the same drawn
// scale times larger (scale 2: 722 x 662) for screens of that scale: the art
// drawn at the finer resolution, not the small picture enlarged. Every pixel
// is either exactly the key colour (255, 0, 0) or artwork whose red level is
// at most the larger of its green and blue levels plus 1; the key-coloured
// pixels are the 1x outline scaled, the image pixels along its edge taken
// from the exact outline (IsOpaqueAt), so that the two differ by at most one
// image pixel. Throws std::logic_error if
// the drawing breaks that rule, naming the pixel.
QImage PaintSkin(const Fonts& fonts, int scale = 1);

}  // namespace skin
