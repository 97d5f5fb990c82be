// draw_masks OUTDIR [ICONDIR]: draws the designer's mask pictures in each language (mask.png,
// mask_en.png; their frame texts are drawn at run time in the theme's colours), and its icon
// (icon.png) into OUTDIR; with ICONDIR, also the icon at the desktop's usual sizes as
// ICONDIR/hicolor/NxN/apps/org.nerav.Nerav.png. Runs without a display.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "tools/draw_masks/painters.h"

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool SavePng(const QImage& picture, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setCompression(100);  // a ratio from 0 to 100: the smallest file
  return writer.write(picture);
}

bool SaveMasks(const QString& folder) {
  for (const nerav::masks::MaskTexts* texts :
       {&nerav::masks::ChineseTexts(), &nerav::masks::EnglishTexts()}) {
    if (!SavePng(nerav::masks::DrawMask(*texts), folder + "mask" + texts->suffix + ".png")) {
      return false;
    }
  }
  return SavePng(nerav::masks::DrawIcon(256), folder + "icon.png");
}

bool SaveIcons(const QString& folder) {
  for (const int size : kIconSizes) {
    const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(apps) ||
        !SavePng(nerav::masks::DrawIcon(size), apps + QStringLiteral("/org.nerav.Nerav.png"))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: draw_masks OUTDIR [ICONDIR]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  if (!SaveMasks(folder)) {
    std::fprintf(stderr, "draw_masks: cannot write the pictures into %s\n", argv[1]);
    return 1;
  }
  if (argc == 3 && !SaveIcons(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "draw_masks: cannot write the icons into %s\n", argv[2]);
    return 1;
  }
  return 0;
}
