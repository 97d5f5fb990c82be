// Start of the designer: the application object, the one window, and its event loop.
#include "designer/start.h"

#include <QApplication>
#include <QScreen>

#include "designer/window.h"
#include "designer/window_actions.h"

namespace nerav::designer {

int StartDesigner(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("nerav"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  NeravUI window;
  ConnectActions(window);
  window.show();
  return QApplication::exec();
}

int MeasureScreenWidth(int argc, char** argv) {
  // Without a display Qt would end the program instead of answering.
  const bool display = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
                       qEnvironmentVariableIsSet("DISPLAY") ||
                       qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  if (!display) return 0;
  QGuiApplication application(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr
             ? 0
             : static_cast<int>(screen->geometry().width() * screen->devicePixelRatio());
}

}  // namespace nerav::designer
