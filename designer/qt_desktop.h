// The desktop of the window: the system's opener and message boxes over the window.
#pragma once

#include "designer/desktop.h"

class QWidget;

namespace nerav::designer {

class QtDesktop : public Desktop {
 public:
  // Message boxes are modal over `window`, which must outlive this object.
  explicit QtDesktop(QWidget& window) : window_(window) {}

  bool Open(const std::string& path) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  void Tell(const std::string& text, const std::string& title, bool problem) override;

 private:
  QWidget& window_;
};

}  // namespace nerav::designer
