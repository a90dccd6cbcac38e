// SPDX-License-Identifier: MIT
#include "bmp_file.h"

namespace skin {

// Appends the low byte first, then the next one; bits above the sixteenth are dropped, so 0x1234
// appends 0x34 then 0x12.
void PutLe16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Byte i holds bits 8i to 8i+7; 358,858 (0x579CA) goes out as CA 79 05 00.
void PutLe32(QByteArray& out, long v) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The nine 4-byte and two 2-byte writes add up to 40 bytes, the size written as the header's first
// field.
void PutInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel, int imageBytes,
                   int coloursUsed) {
  // 96 dots per inch / 0.0254 metres per inch = 3779.5, rounded up to 3780.
  constexpr long kDotsPerMetre = 3780;  // 96 dots per inch
  PutLe32(out, 40);
  PutLe32(out, width);
  PutLe32(out, height);  // positive: rows stored bottom-up
  PutLe16(out, 1);  // planes
  PutLe16(out, bitsPerPixel);
  PutLe32(out, 0);  // BI_RGB: uncompressed
  PutLe32(out, imageBytes);
  PutLe32(out, kDotsPerMetre);
  PutLe32(out, kDotsPerMetre);
  PutLe32(out, coloursUsed);
  PutLe32(out, 0);  // all colours important
}

QByteArray EncodeBmp24(const QImage& img) {
  constexpr int kHeaders = 14 + 40;
  // Three bytes per pixel, rounded up to a multiple of 4: width 361 gives 1083, padded to 1084.
  const int stride = (img.width() * 3 + 3) / 4 * 4;
  const int imageBytes = stride * img.height();

  QByteArray out;
  out.reserve(kHeaders + imageBytes);
  // The 14-byte file header: the signature, the whole file's size, a reserved zero and the offset
  // of the pixels, 54.
  out.append("BM", 2);
  PutLe32(out, kHeaders + imageBytes);
  PutLe32(out, 0);  // reserved
  PutLe32(out, kHeaders);
  PutInfoHeader(out, img.width(), img.height(), 24, imageBytes, 0);

  // Rows go out last first, as the positive height declares; each pixel as blue, green, red, with
  // alpha dropped, then zeros up to the stride.
  for (int y = img.height() - 1; y >= 0; --y) {
    const int start = out.size();
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      out.append(static_cast<char>(qBlue(c)));
      out.append(static_cast<char>(qGreen(c)));
      out.append(static_cast<char>(qRed(c)));
    }
    while (out.size() - start < stride) out.append('\0');
  }
  return out;
}

}  // namespace skin
