// Start of the designer in a build without the window: says so.
#include <iostream>

#include "designer/start.h"

namespace nerav::designer {

int StartDesigner(int /*argc*/, char** /*argv*/, const StartRequest& /*request*/) {
  std::cerr << "nerav: this build has no designer window; see nerav --help\n";
  return 1;
}

std::function<std::string(const char* english)> CommandLineTranslator(
    const std::string& /*language*/) {
  return {};
}

std::function<std::string(const DraftFailure&)> CommandLineFailureText(
    const std::string& /*language*/) {
  return {};
}

int MeasureScreenWidth(int /*argc*/, char** /*argv*/) {
  return 0;
}

}  // namespace nerav::designer
