// Accepts files dropped on a widget and reports their local paths.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class DropTarget : public QObject {
 public:
  using DropHandler = std::function<void(const std::vector<std::string>& paths)>;

  // Makes `widget` accept drops of local files; each drop calls `onDrop` with the dropped
  // files' full paths in the order the source gives them. The target belongs to the widget.
  DropTarget(QWidget* widget, DropHandler onDrop);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DropHandler onDrop_;
};

}  // namespace platform
