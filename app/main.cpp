// Entry point: the designer window, or one of the shell commands.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/bitmap_command.h"
#include "app/cli/make_command.h"
#include "app/usage.h"
#include "designer/start.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return nerav::designer::StartDesigner(argc, argv);
  const std::string& command = words.front();
  if (command == "--help" || command == "-h") {
    std::cout << nerav::app::Usage();
    return 0;
  }
  if (command == "--version") {
    std::cout << "nerav " << nerav::app::kVersion << '\n';
    return 0;
  }
  if (command == "make") {
    return nerav::cli::RunMakeCommand(std::span(words).subspan(1), std::cout, std::cerr, [&] {
      return nerav::designer::MeasureScreenWidth(argc, argv);
    });
  }
  if (command == "bitmap") {
    return nerav::cli::RunBitmapCommand(std::span(words).subspan(1), std::cout, std::cerr);
  }
  std::cerr << "nerav: unknown command '" << command << "' (see nerav --help)\n";
  return 2;
}
