// Fuzz target: any words through the command-line parsers of `nerav bitmap` and `nerav make`.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cli/bitmap_command.h"
#include "app/cli/make_command.h"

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
  nerav::cli::ParseMakeArguments(words, request, error);
  return 0;
}
