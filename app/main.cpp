// Entry point: the designer window, or one of the shell commands.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/bitmap_command.h"
#include "app/cli/make_command.h"
#include "app/usage.h"
#include "platform/decode_fence.h"

int main(int argc, char** argv) {
  platform::RunIfDecodeChild(argc, argv);  // returns unless started as a decoding child
  platform::SetDecodeFence({.enabled = true, .startAhead = argc == 1});  // the window
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return nerav::app::StartDesigner(argc, argv);
  const std::string& command = words.front();
  if (command == "--help" || command == "-h") {
    std::cout << nerav::app::kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "nerav " << nerav::app::kVersion << '\n';
    return 0;
  }
  if (command == "make") {
    return nerav::cli::RunMakeCommand(std::span(words).subspan(1), std::cout, std::cerr);
  }
  if (command == "bitmap") {
    return nerav::cli::RunBitmapCommand(std::span(words).subspan(1), std::cout, std::cerr);
  }
  std::cerr << "nerav: unknown command '" << command << "' (see nerav --help)\n";
  return 2;
}
