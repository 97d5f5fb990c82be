// The stretch widths as typed: whole numbers from 0 to 100000, full-width digits accepted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace nerav::designer {

inline constexpr std::int32_t kMaxStretch = 100000;

// A stretch text read as a number, or why it is not one.
struct StretchNumber {
  std::int32_t value = 0;
  std::string ascii;  // the value as the INI file stores it: ASCII digits
};
struct StretchRefusal {
  std::string text;  // what was typed
};

// Reads a text made only of ASCII or full-width digits (spaces around them allowed) whose value
// lies in 0..kMaxStretch. Widths that reach past the picture are fine here: the layout decides
// what they mean.
std::variant<StretchNumber, StretchRefusal> ReadStretchText(std::string_view text);

// "the left stretch width "abc" is not a whole number from 0 to 100000": the one-line message
// for a refused text; `which` is "left" or "right".
std::string DescribeStretchRefusal(std::string_view which, std::string_view text);

}  // namespace nerav::designer
