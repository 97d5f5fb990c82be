// Start of the designer: the application object, the one window, and its event loop.
#include <QApplication>

#include "app/usage.h"
#include "designer/window.h"
#include "designer/window_actions.h"

namespace nerav::app {

int StartDesigner(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("nerav"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  designer::NeravUI window;
  designer::ConnectActions(window);
  window.show();
  return QApplication::exec();
}

}  // namespace nerav::app
