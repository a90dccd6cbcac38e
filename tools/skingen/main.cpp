// SPDX-License-Identifier: MIT
// skingen: draws the skin picture and the application icon and writes them
// into a directory (the source tree's assets/ when run by the skin-assets
// target):
//
//   skingen OUTPUT_DIR [FONT_DIR]
//
// writes skin.bmp, the same skin drawn for screens at twice and three times
// the scale (skin@2x.bmp, skin@3x.bmp: Qt's naming), plinvor.ico,
// plinvor.png (the icon's 32 x 32 16-colour image), plinvor-48.png and
// plinvor-128.png. FONT_DIR defaults to Debian's
// /usr/share/fonts/truetype. The output depends on nothing but the fonts and
// the code: no clock, no randomness, no display.

#include "bmp_file.h"
#include "fonts.h"
#include "ico_file.h"
#include "icon_art.h"
#include "skin_art.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush())
    throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray Png(const QImage& img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [FONT_DIR]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");  // draws into images only
  QGuiApplication app(argc, argv);
  try {
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path()))
      throw std::runtime_error("cannot create " + out.path().toStdString());
    const skin::Fonts fonts =
        skin::LoadFonts(argc > 2 ? QString::fromLocal8Bit(argv[2]) : "/usr/share/fonts/truetype");

    WriteFile(out.filePath("skin.bmp"), skin::EncodeBmp24(skin::PaintSkin(fonts)));
    for (int scale : {2, 3})
      WriteFile(out.filePath(QString("skin@%1x.bmp").arg(scale)),
                skin::EncodeBmp24(skin::PaintSkin(fonts, scale)));

    const QImage icon = skin::ToIconPalette(skin::PaintIcon(32, fonts));
    WriteFile(out.filePath("plinvor.ico"), skin::EncodeIco4(icon));
    WriteFile(out.filePath("plinvor.png"), Png(icon.convertToFormat(QImage::Format_ARGB32)));
    for (int size : {48, 128})
      WriteFile(out.filePath(QString("plinvor-%1.png").arg(size)), Png(skin::PaintIcon(size, fonts)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skingen: %s\n", e.what());
    return 1;
  }
  return 0;
}
