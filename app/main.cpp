// Entry point: the designer window, or one of the shell commands.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/bitmap_command.h"
#include "app/cli/catalogue.h"
#include "app/cli/make_command.h"
#include "app/cli/window_options.h"
#include "app/fourier_wisdom.h"
#include "app/usage.h"
#include "bitmap/interrupt.h"
#include "designer/start.h"
#include "platform/decode_fence.h"

int main(int argc, char** argv) {
  platform::RunIfDecodeChild(argc, argv);  // returns unless started as a decoding child
  // Pictures are decoded by the small helper beside this program, or by this program itself;
  // Ctrl+C during `nerav bitmap` ends the wait for one.
  const std::string decoder = platform::DecodeHelperBeside();
  platform::SetDecodeFence(
      {.enabled = true, .program = decoder, .stopRequested = nerav::InterruptRequested});
  nerav::app::KeepFourierWisdom();
  const std::vector<std::string> words(argv + 1, argv + argc);
  // Messages in the language the window would speak (LANGUAGE, then the system locale).
  nerav::cli::SetTranslator(nerav::designer::CommandLineTranslator({}));
  nerav::cli::SetFailureTranslator(nerav::designer::CommandLineFailureText({}));
  const std::string command = words.empty() ? std::string() : words.front();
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
  nerav::designer::StartRequest request;
  std::string error;
  switch (nerav::cli::ParseWindowArguments(words, request, error)) {
    case nerav::cli::ParseOutcome::kHelp:
      std::cout << nerav::app::Usage();
      return 0;
    case nerav::cli::ParseOutcome::kError:
      std::cerr << "nerav: " << error << '\n';
      return 2;
    case nerav::cli::ParseOutcome::kDone:
      break;
  }
  // The window reads one picture after another: keep a decoding child started ahead of need.
  platform::SetDecodeFence({.enabled = true, .startAhead = true, .program = decoder});
  return nerav::designer::StartDesigner(argc, argv, request);
}
