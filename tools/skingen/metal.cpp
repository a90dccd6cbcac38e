// SPDX-License-Identifier: MIT
#include "metal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skin {

// Rounds to the nearest integer, then clamps to 0-255: -2.6 gives 0 and 255.6 gives 255.
static int Channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Metal(100) is (97, 100, 104); near white the blue clamps first: Metal(253) is (250, 253, 255).
QRgb Metal(double level) { return qRgb(Channel(level - 3), Channel(level), Channel(level + 4)); }

double Grain(int a, int b) {
  // A small integer hash (splitmix-style mixing), mapped onto [-1, 1].
  std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^
                    (static_cast<std::uint32_t>(b) + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The low 16 bits map linearly: 0 gives -1 and 65535 gives 1.
  return (h & 0xFFFFu) / 32767.5 - 1.0;
}

QImage Hairlines(int width, int height, Brush direction, int strength) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Horizontal lines take their shade from the row y and vary along x; vertical ones the other
      // way round. Each shade changes only every 7 pixels along the line.
      const int line = direction == Brush::Horizontal ? y : x;
      const int along = direction == Brush::Horizontal ? x : y;
      // Each line has its own shade, varying slowly along its length.
      const double v = Grain(line, 1) * 0.7 + Grain(line, along / 7 + 2) * 0.3;
      const int alpha = Channel(std::abs(v) * strength);
      // White at alpha a, premultiplied, is (a, a, a, a); black is (0, 0, 0, a). With strength 26
      // and v = -0.5, the pixel is black at alpha 13.
      const int c = v > 0 ? alpha : 0;  // premultiplied white or black
      img.setPixel(x, y, qRgba(c, c, c, alpha));
    }
  }
  return img;
}

QRgb Mix(QRgb a, QRgb b, double t) {
  // Each channel is rounded and clamped by Channel: 0 to 200 at t = 0.25 gives 50. The result is
  // always opaque.
  auto m = [t](int p, int q) { return Channel(p + (q - p) * t); };
  return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

}  // namespace skin
