// Escaping control characters and stray bytes for messages.
#include "platform/printable.h"

#include <cstdint>

namespace platform {
namespace {

// Hex digits indexed by the value of one nibble.
constexpr char kHex[] = "0123456789ABCDEF";

// Appends the prefix, then `digits` nibbles, highest first: value 0x1B with 2 digits shifts by 4,
// then 0, and gives "1B".
void AppendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
  out.append(prefix);
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out.push_back(kHex[(value >> shift) & 0xF]);
}

// Length of the well-formed UTF-8 sequence starting at text[at], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  // Lead bytes C0 and C1, which could only start overlong two-byte forms, fall to the else branch,
  // and so do F5..FF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07U;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is not UTF-8, so each of its bytes is escaped alone.
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[at + k]);
    if ((next & 0xC0U) != 0x80U) return 0;
    code = code << 6 | (next & 0x3FU);
  }
  // Overlong forms and surrogates are refused. For example, E0 80 80 decodes to 0, which is below
  // 0x800.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool invalid = code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
  return overlong || invalid ? 0 : length;
}

// The code of the bidirectional control at text[at] (a well-formed sequence of `length` bytes):
// the embeddings, overrides and isolates U+202A..U+202E and U+2066..U+2069 and the marks U+200E,
// U+200F and U+061C, which reorder what follows them on a terminal; else 0.
unsigned BidiControl(std::string_view text, std::size_t at, std::size_t length) {
  // U+061C is the only two-byte control; its encoding is D8 9C.
  if (length == 2) {
    const bool arabicMark = static_cast<std::uint8_t>(text[at]) == 0xD8 &&
                            static_cast<std::uint8_t>(text[at + 1]) == 0x9C;
    return arabicMark ? 0x061CU : 0;
  }
  if (length != 3) return 0;
  // Decodes the three bytes without checking them again, since the caller passes only sequences
  // that Utf8Length accepted.
  const unsigned code = (static_cast<std::uint8_t>(text[at]) & 0x0FU) << 12 |
                        (static_cast<std::uint8_t>(text[at + 1]) & 0x3FU) << 6 |
                        (static_cast<std::uint8_t>(text[at + 2]) & 0x3FU);
  const bool control = code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
                       (code >= 0x2066 && code <= 0x2069);
  return control ? code : 0;
}

}  // namespace

// Each pass consumes one printable ASCII byte, one escaped control, one whole well-formed UTF-8
// sequence, or one stray byte, so the walk always moves forward.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<std::uint8_t>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      // A backslash is doubled, so that the name cannot forge an escape in the output.
      if (byte == '\\') out.push_back('\\');
      out.push_back(static_cast<char>(byte));
      ++at;
    } else if (byte == '\n' || byte == '\r' || byte == '\t') {
      out.append(byte == '\n' ? "\\n" : byte == '\r' ? "\\r" : "\\t");
      ++at;
    } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(text, at) : 0; length > 0) {
      // Length is at least 2 here, so the second byte lies inside the text.
      const auto second = static_cast<std::uint8_t>(text[at + 1]);
      if (byte == 0xC2 && second < 0xA0) {
        AppendHex(out, "\\u00", second, 2);
      } else if (const unsigned code = BidiControl(text, at, length); code != 0) {
        AppendHex(out, "\\u", code, 4);
      } else {
        out.append(text.substr(at, length));
      }
      at += length;
    } else {
      // Other C0 controls, DEL and bytes that start no well-formed sequence: ESC (0x1B) becomes
      // \x1B.
      AppendHex(out, "\\x", byte, 2);
      ++at;
    }
  }
  return out;
}

}  // namespace platform
