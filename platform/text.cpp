// The leading integer of a text, full-width digits included.
#include "platform/text.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthPlus = "\uFF0B";
constexpr std::string_view kFullWidthMinus = "\uFF0D";
constexpr std::string_view kFullWidthZero = "\uFF10";  // EF BC 90; digits run to EF BC 99

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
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

std::int32_t TextToInt(std::string_view text) {
  for (;;) {
    if (!text.empty() && IsSpace(text[0]))
      text.remove_prefix(1);
    else if (!SkipPrefix(text, kIdeographicSpace))
      break;
  }
  bool negative = false;
  if (SkipPrefix(text, "-") || SkipPrefix(text, kFullWidthMinus))
    negative = true;
  else if (!SkipPrefix(text, "+"))
    SkipPrefix(text, kFullWidthPlus);
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (int digit = TakeDigit(text); digit >= 0; digit = TakeDigit(text)) {
    magnitude = std::min(kLimit, magnitude * 10 + digit);
  }
  if (negative) return static_cast<std::int32_t>(-magnitude);
  return static_cast<std::int32_t>(std::min(magnitude, kLimit - 1));
}

}  // namespace platform
