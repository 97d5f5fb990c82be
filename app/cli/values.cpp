// Parsing of command-line words into integers, reals, booleans and lists.
#include "app/cli/values.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace nerav::cli {
namespace {

// Accepts only digits of `base` (lower- or upper-case a to f for 16), with no sign, prefix or
// spaces; an empty string gives nullopt, so "0x" and "-" never parse as zero.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base) {
  if (digits.empty() || digits.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char ch : digits) {
    int digit = 0;
    if (ch >= '0' && ch <= '9')
      digit = ch - '0';
    else if (base == 16 && ch >= 'a' && ch <= 'f')
      digit = ch - 'a' + 10;
    else if (base == 16 && ch >= 'A' && ch <= 'F')
      digit = ch - 'A' + 10;
    else
      return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checking after every digit keeps the value at most 0xFFFFFFFF before the next multiply, so
    // value * 16 + 15 cannot overflow 64 bits; "4294967296" fails on its last digit.
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  return value;
}

// Comma-separated unsigned numbers, each at most `limit`.
template <class Sink>
bool ParseList(std::string_view word, std::uint32_t limit, Sink sink) {
  // An empty item, as in "1,,2" or a trailing comma, fails because ParseDigits rejects an empty
  // string.
  if (word.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = word.find(',', start);
    // On the last item `comma` is npos, so `comma - start` wraps to a huge count, which substr
    // clamps to the rest of the word.
    const auto item = ParseDigits(word.substr(start, comma - start), 10);
    if (!item || *item > limit) return false;
    // Items before a failing one have already reached the sink, so a sink must keep its results
    // apart until true is returned.
    sink(static_cast<std::uint32_t>(*item));
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

// "#RRGGBB": six hexadecimal digits after '#', as red, green and blue.
std::optional<std::uint32_t> ParseHashColour(std::string_view word) {
  if (word.size() != 7 || word.front() != '#') return std::nullopt;
  const auto value = ParseDigits(word.substr(1), 16);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

// 0xRRGGBB in pixel order, 0xBBGGRR.
std::uint32_t SwapRedAndBlue(std::uint32_t rgb) {
  // 0x112233 becomes 0x332211: bytes 0 and 2 trade places and green stays.
  return ((rgb & 0xFFU) << 16) | (rgb & 0xFF00U) | ((rgb >> 16) & 0xFFU);
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view word) {
  const bool negative = !word.empty() && word.front() == '-';
  if (negative) word.remove_prefix(1);
  // "0x" alone is too short to count as hexadecimal and then fails as a decimal number on the 'x'.
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const auto magnitude = hex ? ParseDigits(word.substr(2), 16) : ParseDigits(word, 10);
  if (!magnitude) return std::nullopt;
  if (negative) {
    // 2147483648 is the largest magnitude a negative int32 holds; the negation goes through int64
    // so it cannot overflow.
    if (*magnitude > 2147483648ULL) return std::nullopt;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude));
  }
  // Magnitudes above 2147483647 wrap modulo 2^32, so 0xFF000000 becomes -16777216.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*magnitude));
}

std::optional<double> ParseReal(std::string_view word) {
  // Only the characters of a plain decimal number: no inf, nan, hex floats or spaces.
  bool digit = false;
  // strtod alone would also accept "inf", "nan", hexadecimal floats and leading spaces; this
  // filter lets through only digits, signs, points and exponents.
  for (char ch : word) {
    if (std::isdigit(static_cast<unsigned char>(ch)) != 0)
      digit = true;
    else if (ch != '+' && ch != '-' && ch != '.' && ch != 'e' && ch != 'E')
      return std::nullopt;
  }
  if (!digit) return std::nullopt;
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string text(word);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // "1.2.3" passes the filter, but strtod stops at the second point, so `end` falls short and the
  // word is rejected; overflow such as "1e999" is caught by isfinite or ERANGE.
  if (end != text.c_str() + text.size() || !std::isfinite(value) || errno == ERANGE) {
    return std::nullopt;
  }
  return value;
}

bool InRange(const ArgShape& shape, const ArgValue& value) {
  // Colours, booleans, text and lists have no range here and always pass; an int32 converts to
  // double exactly.
  if (shape.kind != ArgKind::kInt && shape.kind != ArgKind::kReal) return true;
  const double number = shape.kind == ArgKind::kInt ? value.integer : value.real;
  return number >= shape.lowest && number <= shape.highest;
}

bool ParseValue(std::string_view word, ArgKind kind, ArgValue& value) {
  switch (kind) {
    case ArgKind::kColour:
    case ArgKind::kColourRgb:
      // A '#' word is tried first; a 0x or decimal colour falls through to ParseInt unchanged, so
      // "#112233" gives 0x332211 for kColour but 0x112233 for kColourRgb and for "0x112233".
      if (const auto rgb = ParseHashColour(word)) {
        value.integer =
            static_cast<std::int32_t>(kind == ArgKind::kColour ? SwapRedAndBlue(*rgb) : *rgb);
        return true;
      }
      [[fallthrough]];
    case ArgKind::kInt: {
      const auto parsed = ParseInt(word);
      if (!parsed) return false;
      value.integer = *parsed;
      return true;
    }
    case ArgKind::kReal: {
      const auto parsed = ParseReal(word);
      if (!parsed) return false;
      value.real = *parsed;
      return true;
    }
    case ArgKind::kBool:
      // Only the exact words "0" and "1"; "true" or "01" fail.
      if (word != "0" && word != "1") return false;
      value.integer = word == "1" ? 1 : 0;
      return true;
    case ArgKind::kText:
      value.text = std::string(word);
      return true;
    case ArgKind::kEdges: {
      std::size_t count = 0;
      EdgeSet edges{};
      const bool ok = ParseList(word, 1, [&](std::uint32_t item) {
        // Items past the set's size are counted but not stored, so too many items fail the count
        // check below instead of writing out of bounds.
        if (count < edges.size()) edges[count] = item != 0;
        ++count;
      });
      if (!ok || count != edges.size()) return false;
      value.edges = edges;
      return true;
    }
    case ArgKind::kByteList: {
      Bytes bytes;
      // The limit of 255 keeps the narrowing to uint8 lossless; an empty word fails, so a list
      // holds at least one byte.
      if (!ParseList(word, 255, [&](std::uint32_t item) {
            bytes.push_back(static_cast<std::uint8_t>(item));
          })) {
        return false;
      }
      value.bytes = std::move(bytes);
      return true;
    }
  }
  return false;
}

}  // namespace nerav::cli
