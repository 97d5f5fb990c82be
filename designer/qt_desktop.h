// The desktop of the window: the system's opener and message boxes over the window.
#pragma once

#include <string>

#include "designer/desktop.h"

class QWidget;

namespace nerav::designer {

class QtDesktop : public Desktop {
 public:
  // Message boxes are modal over `window`, which must outlive this object.
  explicit QtDesktop(QWidget& window) : window_(window) {}

  bool Open(const std::string& path) override;
  std::string OpenFailure() const override { return openFailure_; }
  bool AskYesNo(const std::string& text, const std::string& title) override;
  AfterGeneration AskAfterGeneration(const std::string& text, const std::string& title) override;
  void Tell(const std::string& text, const std::string& title, bool problem) override;

 private:
  QWidget& window_;
  std::string openFailure_;
};

}  // namespace nerav::designer
