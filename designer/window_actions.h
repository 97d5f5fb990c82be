// The window's actions: the drop, the preview button, the generate button and Ctrl+O, joined
// to the plain preview and generation code.
#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "designer/desktop.h"
#include "designer/options.h"
#include "designer/preview.h"

namespace nerav::designer {

class NeravUI;

// Owned by the window (a child object of it), so the actions live as long as the window.
class WindowActions : public QObject {
 public:
  // Hooks the actions into the window; `desktop` opens paths, asks and tells the user.
  WindowActions(NeravUI& window, std::unique_ptr<Desktop> desktop, WorkPaths paths = WorkPaths());

  // The drop handler: imports the first file, says why when it cannot and that further files
  // were ignored.
  void Drop(const std::vector<std::string>& paths);
  // 超级按钮2; with no picture shown it says "drop a picture first" instead.
  void Preview();
  // 超级按钮1: generates the shown picture, says what failed when it fails; with no picture
  // shown it says "drop a picture first" and writes nothing.
  void Generate();
  // Ctrl+O: the same import as a drop, through a file dialog.
  void OpenFile();

 private:
  DesignerOptions ReadOptions() const;

  NeravUI& window_;
  std::unique_ptr<Desktop> desktop_;
  WorkPaths paths_;
  designer::Preview preview_;
};

// Gives the window its actions, with the system's desktop; the window owns them.
WindowActions* ConnectActions(NeravUI& window);

}  // namespace nerav::designer
