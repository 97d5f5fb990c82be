// nerav_screenshot OUT.png [--dark]: saves a picture of the designer window as it starts (with
// --dark, after ticking the dark tone and resetting the canvas to the dark mask).
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>

#include "designer/window.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--dark") != 0)) {
    std::fprintf(stderr, "usage: nerav_screenshot OUT.png [--dark]\n");
    return 2;
  }
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  nerav::designer::NeravUI window;
  if (argc == 3) {
    window.findChild<QCheckBox*>(QStringLiteral("选择_深色"))->click();
    window.ResetCanvas(true);
  }
  window.show();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "nerav_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
