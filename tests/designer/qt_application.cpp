// A process-wide QApplication for the widget tests, and picture encoding for canvas tests.
#include "tests/designer/qt_application.h"

#include <QApplication>
#include <QBuffer>
#include <QStandardPaths>

#include "designer/language.h"

namespace nerav::test {

QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "nerav_test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    QStandardPaths::setTestModeEnabled(true);
    auto* made = new QApplication(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The window's own language unless a test chooses another.
    designer::InstallLanguage(QStringLiteral("zh_CN"));
    return made;
  }();
  return *application;
}

std::vector<std::uint8_t> Encode(const QImage& picture, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return {data.begin(), data.end()};
}

}  // namespace nerav::test
