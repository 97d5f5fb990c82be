// The theme name's check.
#include "designer/theme_name.h"

#include <string>

namespace nerav::designer {
namespace {

// Characters no file name may hold on the systems a theme travels to.
bool IsForbiddenInFileName(unsigned char c) {
  return c < 0x20 || c == 0x7F ||
         std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::optional<DraftFailure> CheckThemeName(std::string_view name) {
  if (name.empty()) return DraftFailure{.problem = DraftProblem::kNameEmpty};
  if (name.size() > kMaxNameBytes) {
    return DraftFailure{.problem = DraftProblem::kNameTooLong, .limit = kMaxNameBytes};
  }
  if (name.find("..") != std::string_view::npos) {
    return DraftFailure{.problem = DraftProblem::kNameHoldsDots, .text = std::string(name)};
  }
  for (const char c : name) {
    if (IsForbiddenInFileName(static_cast<unsigned char>(c))) {
      return DraftFailure{.problem = DraftProblem::kNameForbiddenCharacter,
                          .text = std::string(name)};
    }
  }
  return std::nullopt;
}

}  // namespace nerav::designer
