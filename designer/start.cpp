// Start of the designer: the application object, the one window, and its event loop.
#include <QApplication>

#include "designer/start.h"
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

}  // namespace nerav::designer
