// Fuzz target: any words through the command-line parsers of `nerav bitmap` and `nerav make`,
// and the make options' checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/bitmap_command.h"
#include "app/cli/make_command.h"
#include "designer/theme_draft.h"
#include "designer/theme_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Words are separated by NUL bytes, as in argv.
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      words.emplace_back();
    else
      words.back().push_back(static_cast<char>(data[i]));
  }
  std::vector<nerav::cli::Step> steps;
  std::string error;
  nerav::cli::ParseSteps(words, nerav::cli::AllOperations(), steps, error);
  nerav::cli::MakeRequest request;
  // The draft's own checks (theme name, stretch widths) on whatever the parser took.
  if (nerav::cli::ParseMakeArguments(words, request, error) == nerav::cli::ParseOutcome::kDone) {
    if (request.name) static_cast<void>(nerav::designer::CheckThemeName(*request.name));
    nerav::designer::ThemeDraft draft;
    for (const auto& [text, side] : {std::pair{&request.stretchLeft, nerav::designer::Side::kLeft},
                                     {&request.stretchRight, nerav::designer::Side::kRight}}) {
      if (*text) static_cast<void>(draft.SetStretchText(side, **text));
    }
  }
  return 0;
}
