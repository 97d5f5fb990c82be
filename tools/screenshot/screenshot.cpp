// nerav_screenshot OUT.png [--lang LANG] [--dark] [--sample | --picture FILE] [--width N]
// [--top N] [--left N] [--size WxH] [--readable]: saves a picture of the designer window, in the
// language LANG (en or zh_CN; by default as the program chooses it). --dark ticks the dark tone;
// --picture drops a picture file (the drop then picks the tone), --sample a drawn landscape;
// --width, --top and --left choose the package picture's width, top row and first column first;
// --size makes the window that large, so that the frame view and the photo's overview show beside
// the designer; --readable then clicks "Make the texts readable" when the window offers it.
// Working files go to a temporary folder.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "designer/desktop.h"
#include "designer/language.h"
#include "designer/window.h"
#include "designer/window_actions.h"

namespace {

// A wide summer evening: a light sky, a low sun at the right, green hills along the bottom.
QImage SamplePicture() {
  constexpr int kWidth = 1400;
  constexpr int kHeight = 140;
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor(0x8e, 0xc0, 0xee));
  sky.setColorAt(0.6, QColor(0xf4, 0xd3, 0xb0));
  sky.setColorAt(1.0, QColor(0xfb, 0xe3, 0x9a));
  painter.fillRect(picture.rect(), sky);
  QRadialGradient sun(QPointF(1120, 96), 60);
  sun.setColorAt(0.0, QColor(255, 244, 200));
  sun.setColorAt(0.35, QColor(255, 220, 140));
  sun.setColorAt(1.0, QColor(255, 200, 120, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sun);
  painter.drawEllipse(QPointF(1120, 96), 60, 60);
  QPainterPath hills;
  hills.moveTo(0, kHeight);
  for (int x = 0; x <= kWidth; x += 100) {
    hills.quadTo(x + 50, 92 + (x / 100 % 3) * 9, x + 100, 112 - (x / 100 % 2) * 10);
  }
  hills.lineTo(kWidth, kHeight);
  hills.closeSubpath();
  painter.setBrush(QColor(0x8c, 0xb8, 0x6a));
  painter.drawPath(hills);
  return picture;
}

int Usage() {
  std::fprintf(stderr,
               "usage: nerav_screenshot OUT.png [--lang LANG] [--dark] [--sample | --picture "
               "FILE] [--width N] [--top N] [--left N] [--size WxH] [--readable]\n");
  return 2;
}

// Says nothing and answers No: the screenshot shows the window alone.
class SilentDesktop : public nerav::designer::Desktop {
 public:
  bool Open(const std::string& /*path*/) override { return true; }
  bool AskYesNo(const std::string& /*text*/, const std::string& /*title*/) override {
    return false;
  }
  void Tell(const std::string& text, const std::string& /*title*/, bool problem) override {
    if (problem) std::fprintf(stderr, "nerav_screenshot: %s\n", text.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  bool dark = false;
  bool readable = false;  // after the drop, the window's remedy: every frame text readable
  bool sample = false;
  std::string picture;
  std::string language;
  nerav::designer::PictureChoice choice;
  QSize size;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dark") == 0) {
      dark = true;
    } else if (std::strcmp(argv[i], "--readable") == 0) {
      readable = true;
    } else if (std::strcmp(argv[i], "--sample") == 0) {
      sample = true;
    } else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
      language = argv[++i];
    } else if (std::strcmp(argv[i], "--picture") == 0 && i + 1 < argc) {
      picture = argv[++i];
    } else if (std::strcmp(argv[i], "--width") == 0 && i + 1 < argc) {
      choice.width = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--top") == 0 && i + 1 < argc) {
      choice.top = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--left") == 0 && i + 1 < argc) {
      choice.left = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &size.rwidth(), &size.rheight()) != 2) return Usage();
    } else {
      return Usage();
    }
  }
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  nerav::designer::InstallLanguage(nerav::designer::ChooseLanguage(language));
  nerav::designer::NeravUI window;
  if (size.isValid()) window.resize(size);
  if (dark) window.findChild<QCheckBox*>(QStringLiteral("选择_深色"))->click();

  QTemporaryDir work;
  QDir(work.path()).mkpath(QStringLiteral("temp"));
  if (sample) {
    picture = QFile::encodeName(work.filePath(QStringLiteral("sample.png"))).toStdString();
    SamplePicture().save(QString::fromLocal8Bit(picture.c_str()), "PNG");
  }
  if (!picture.empty()) {
    // The window's own actions, so that the drop picks the tone and shows its notes.
    auto* actions = new nerav::designer::WindowActions(
        window, std::make_unique<SilentDesktop>(),
        nerav::designer::WorkPaths(QFile::encodeName(work.path()).toStdString()));
    window.SetPictureChoice(choice);
    actions->Drop({picture});
    auto* remedy = window.findChild<QPushButton*>(QStringLiteral("makeTextsReadable"));
    if (readable && remedy != nullptr && !remedy->isHidden()) remedy->click();
  } else if (dark) {
    window.ResetCanvas(nerav::designer::TemplateColours(true));
  }

  window.show();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "nerav_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
