// `nerav [PICTURE] [--lang LANG]`: the picture to drop and the language of the window.
#include "app/cli/window_options.h"

#include <filesystem>

#include "app/cli/catalogue.h"
#include "app/cli/suggest.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kLanguages[] = {"en", "zh_CN"};

// The words a misspelt first word is compared with.
constexpr std::string_view kCommands[] = {"make", "bitmap", "--help", "--version"};

// A first word that names no file but lies near a command is taken for a misspelt command.
std::optional<std::string> MisspeltCommand(const std::string& first) {
  std::error_code ignored;
  if (std::filesystem::exists(first, ignored) || !NearestWord(first, kCommands))
    return std::nullopt;
  return Unknown(QT_TRANSLATE_NOOP("cli", "unknown command '%1'"), first, kCommands);
}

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
  if (!operands.empty() && operands.front() == words.front()) {
    if (auto misspelt = MisspeltCommand(operands.front())) {
      error = std::move(*misspelt);
      return ParseOutcome::kError;
    }
  }
  if (operands.size() > 1) {
    error = Say(QT_TRANSLATE_NOOP("cli", "one picture only: unexpected '%1'"),
                {platform::Printable(operands[1])});
    return ParseOutcome::kError;
  }
  if (!operands.empty()) request.picture = operands.front();
  return ParseOutcome::kDone;
}

}  // namespace nerav::cli
