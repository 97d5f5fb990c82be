// `nerav [PICTURE] [--lang LANG]`: the picture to drop and the language of the window.
#include "app/cli/window_options.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kLanguages[] = {"en", "zh_CN"};

}  // namespace

OptionTable WindowOptions(designer::StartRequest& request) {
  return {
      {"--lang",
       "en|zh_CN",
       {"en", "zh_CN"},
       "language of the window and its messages; default: LANGUAGE, then the system locale",
       [&request](std::string_view value, std::string& error) {
         const auto at = MatchWord(value, kLanguages);
         if (at)
           request.language = kLanguages[*at];
         else
           error = "--lang takes en or zh_CN, not '" + std::string(value) + "'";
         return at.has_value();
       }},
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
