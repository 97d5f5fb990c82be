// Parsing of command-line words into integers, reals, booleans and lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/cli/operation.h"

namespace nerav::cli {

// Decimal or 0x hexadecimal, optionally negative, in -2147483648 .. 4294967295; values above
// 2147483647 stand for their two's complement.
std::optional<std::int32_t> ParseInt(std::string_view word);
// A finite decimal number, exponent allowed.
std::optional<double> ParseReal(std::string_view word);
// Parses one word as a value of the given kind into `value`; false when it is not one.
bool ParseValue(std::string_view word, ArgKind kind, ArgValue& value);
// Whether a parsed number lies in the range its argument takes.
bool InRange(const ArgShape& shape, const ArgValue& value);

}  // namespace nerav::cli
