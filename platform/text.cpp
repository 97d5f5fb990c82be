// Whole numbers as users type them, full-width digits included.
#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthZero = "\uFF10";  // EF BC 90; digits run to EF BC 99

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Removes one space (ASCII or ideographic) from the front or the back; false when there is none.
bool TrimSpace(std::string_view& text, bool front) {
  if (text.empty()) return false;
  if (IsSpace(front ? text.front() : text.back())) {
    front ? text.remove_prefix(1) : text.remove_suffix(1);
    return true;
  }
  if (front ? text.starts_with(kIdeographicSpace) : text.ends_with(kIdeographicSpace)) {
    front ? text.remove_prefix(kIdeographicSpace.size())
          : text.remove_suffix(kIdeographicSpace.size());
    return true;
  }
  return false;
}

// The value of the digit at the start of the text (ASCII or full width), consumed; -1 if none.
int TakeDigit(std::string_view& text) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    const int digit = text[0] - '0';
    text.remove_prefix(1);
    return digit;
  }
  if (text.size() >= 3 && text.substr(0, 2) == kFullWidthZero.substr(0, 2)) {
    const auto last = static_cast<unsigned char>(text[2]);
    const auto zero = static_cast<unsigned char>(kFullWidthZero[2]);
    if (last >= zero && last <= zero + 9) {
      text.remove_prefix(3);
      return last - zero;
    }
  }
  return -1;
}

}  // namespace

std::optional<std::int32_t> ReadWholeNumber(std::string_view text, std::int32_t largest) {
  while (TrimSpace(text, true)) {
  }
  while (TrimSpace(text, false)) {
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  while (!text.empty()) {
    const int digit = TakeDigit(text);
    if (digit < 0) return std::nullopt;
    value = value * 10 + digit;
    if (value > largest) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace platform
