// Reading the stretch texts as whole numbers.
#include "designer/stretch_text.h"

#include "platform/printable.h"

namespace nerav::designer {
namespace {

// The digit at the start of `text` (ASCII, or full-width U+FF10..U+FF19 in UTF-8) and the bytes
// it takes, or -1 when there is none.
int LeadingDigit(std::string_view text, std::size_t& length) {
  // An ASCII digit takes one byte.
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    length = 1;
    return text[0] - '0';
  }
  // U+FF10..U+FF19 are EF BC 90..EF BC 99 in UTF-8, so the third byte minus 0x90 is the digit:
  // full-width 7 is EF BC 97, giving 7 and length 3.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBC) {
    const int low = static_cast<unsigned char>(text[2]);
    if (low >= 0x90 && low <= 0x99) {
      length = 3;
      return low - 0x90;
    }
  }
  return -1;
}

// Only spaces and tabs are trimmed; any other byte left around the digits is later refused as a
// non-digit.
std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// Every refusal carries the untrimmed text as typed. Leading zeros are accepted: "007" gives 7
// with ascii "7".
std::variant<StretchNumber, StretchRefusal> ReadStretchText(std::string_view text) {
  std::string_view rest = TrimSpaces(text);
  if (rest.empty()) return StretchRefusal{std::string(text)};
  std::int64_t value = 0;
  while (!rest.empty()) {
    std::size_t length = 0;
    const int digit = LeadingDigit(rest, length);
    if (digit < 0) return StretchRefusal{std::string(text)};
    value = value * 10 + digit;
    // Checking after every digit keeps value at most kMaxStretch * 10 + 9, so no count of digits
    // can overflow it.
    if (value > kMaxStretch) return StretchRefusal{std::string(text)};
    rest.remove_prefix(length);
  }
  // value is at most kMaxStretch here, so the narrowing keeps it.
  const auto number = static_cast<std::int32_t>(value);
  return StretchNumber{number, std::to_string(number)};
}

std::string DescribeStretchRefusal(std::string_view which, std::string_view text) {
  return "the " + std::string(which) + " stretch width \"" + platform::Printable(text) +
         "\" is not a whole number from 0 to " + std::to_string(kMaxStretch);
}

}  // namespace nerav::designer
