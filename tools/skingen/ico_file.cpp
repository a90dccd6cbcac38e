// SPDX-License-Identifier: MIT
#include "ico_file.h"

#include "bmp_file.h"

#include <stdexcept>

namespace skin {

QByteArray EncodeIco4(const QImage& img) {
  // Width and height must each fit the single byte the directory entry gives them.
  if (img.format() != QImage::Format_Indexed8 || img.colorCount() > 16 || img.width() > 255 ||
      img.height() > 255)
    throw std::invalid_argument("EncodeIco4 needs an indexed image of at most 16 colours");
  const int w = img.width(), h = img.height();
  // Strides round bits up to whole 32-bit words: for w = 32, colour rows take 128 bits = 16 bytes
  // and mask rows 32 bits = 4 bytes, so imageBytes = 20 * 32 = 640 and dibBytes = 40 + 64 + 640 =
  // 744.
  const int colourStride = (w * 4 + 31) / 32 * 4;
  const int maskStride = (w + 31) / 32 * 4;
  const int imageBytes = (colourStride + maskStride) * h;
  const int dibBytes = 40 + 16 * 4 + imageBytes;
  const QList<QRgb> palette = img.colorTable();
  // Transparency is read from the palette entry's alpha, not from the pixel itself.
  auto transparent = [&](int x, int y) { return qAlpha(palette[img.pixelIndex(x, y)]) < 128; };

  QByteArray out;
  PutLe16(out, 0);  // reserved
  PutLe16(out, 1);  // icon
  PutLe16(out, 1);  // one image
  out.append(static_cast<char>(w));
  out.append(static_cast<char>(h));
  out.append(static_cast<char>(16));  // colours in the palette
  out.append('\0');
  PutLe16(out, 1);  // planes
  PutLe16(out, 4);  // bits per pixel
  PutLe32(out, dibBytes);
  // At this point out holds 18 bytes; adding these 4 gives 22, the 6-byte directory plus the
  // 16-byte entry.
  PutLe32(out, out.size() + 4);  // the image follows this directory

  // The height is doubled because it counts the colour rows and the mask rows together.
  PutInfoHeader(out, w, h * 2, 4, imageBytes, 16);
  for (int i = 0; i < 16; ++i) {
    // Entries past the image's palette are filled with black, so exactly 16 are always written.
    const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    out.append(static_cast<char>(qBlue(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qRed(c)));
    out.append('\0');
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(colourStride, '\0');
    for (int x = 0; x < w; ++x) {
      const int index = transparent(x, y) ? 0 : img.pixelIndex(x, y);
      // Two pixels per byte, the even x in the high nibble: index 5 at x = 0 and 3 at x = 1 give
      // 0x53.
      row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 ? index : index << 4));
    }
    out.append(row);
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (transparent(x, y)) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}

}  // namespace skin
