// `nerav [PICTURE] [--lang LANG]`: the picture to drop and the language of the window.
#include "app/cli/window_options.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kLanguages[] = {"en", "zh_CN"};

}  // namespace

OptionTable WindowOptions(designer::StartRequest& request) {
  return {
      WordOption("--lang", {std::begin(kLanguages), std::end(kLanguages)}, 2,
                 "language of the window and its messages; default: LANGUAGE, then the system "
                 "locale",
                 [&request](std::size_t at) { request.language = kLanguages[at]; }),
  };
}

ParseOutcome ParseWindowArguments(std::span<const std::string> words,
                                  designer::StartRequest& request, std::string& error) {
  std::vector<std::string> operands;
  const ParseOutcome outcome = ParseOptions(words, WindowOptions(request), operands, error);
  if (outcome != ParseOutcome::kDone) return outcome;
  if (operands.size() > 1) {
    error = "one picture only: unexpected '" + operands[1] + "'";
    return ParseOutcome::kError;
  }
  if (!operands.empty()) request.picture = operands.front();
  return ParseOutcome::kDone;
}

}  // namespace nerav::cli
