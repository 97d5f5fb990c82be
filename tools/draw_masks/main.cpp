// draw_masks OUTDIR: draws the designer's light and dark mask pictures and its icon as PNG files
// (mask_light.png, mask_dark.png, icon.png). Runs without a display.
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "tools/draw_masks/painters.h"

namespace {

bool SavePng(const QImage& picture, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setCompression(100);  // a ratio from 0 to 100: the smallest file
  return writer.write(picture);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_masks OUTDIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  using nerav::masks::Tone;
  const bool saved = SavePng(nerav::masks::DrawMask(Tone::kLight), folder + "mask_light.png") &&
                     SavePng(nerav::masks::DrawMask(Tone::kDark), folder + "mask_dark.png") &&
                     SavePng(nerav::masks::DrawIcon(256), folder + "icon.png");
  if (!saved) {
    std::fprintf(stderr, "draw_masks: cannot write the pictures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
