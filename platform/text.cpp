// Whole numbers as typed, and GBK <-> UTF-8 through iconv.
#include "platform/text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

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

struct CloseIconv {
  iconv_t handle;
  ~CloseIconv() { iconv_close(handle); }
};

// The code point of the UTF-8 character at the start of the text, or nullopt if malformed.
std::optional<std::uint32_t> DecodeUtf8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto first = static_cast<unsigned char>(text[0]);
  const std::size_t length = first < 0x80       ? 1
                             : first >> 5 == 6  ? 2
                             : first >> 4 == 14 ? 3
                             : first >> 3 == 30 ? 4
                                                : 0;
  if (length == 0 || text.size() < length) return std::nullopt;
  std::uint32_t code = length == 1 ? first : first & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if (next >> 6 != 2) return std::nullopt;
    code = code << 6 | (next & 0x3Fu);
  }
  return code;
}

std::string ConversionError(bool toGbk, std::string_view input, std::size_t at, int error) {
  const std::string where = " at byte " + std::to_string(at);
  if (error == EINVAL) return "the text ends inside a character" + where;
  if (!toGbk) return "the text is not valid GBK" + where;
  const std::optional<std::uint32_t> code = DecodeUtf8(input.substr(at));
  if (!code) return "the text is not valid UTF-8" + where;
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*code));
  return std::string("the character ") + name + " cannot be written in GBK" + where;
}

std::optional<std::string> Convert(std::string_view input, const char* to, const char* from,
                                   std::string* error) {
  const iconv_t handle = iconv_open(to, from);
  if (handle == reinterpret_cast<iconv_t>(-1)) {
    if (error != nullptr) *error = std::string("no conversion from ") + from + " to " + to;
    return std::nullopt;
  }
  const CloseIconv closer{handle};
  std::string output(input.size() * 3 + 4, '\0');  // no character grows more than threefold
  char* in = const_cast<char*>(input.data());  // iconv takes non-const input but never writes it
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  if (iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    if (error != nullptr) {
      const bool toGbk = std::string_view(to) == "GBK";
      *error = ConversionError(toGbk, input, static_cast<std::size_t>(in - input.data()), errno);
    }
    return std::nullopt;
  }
  output.resize(output.size() - outLeft);
  return output;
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

std::optional<std::string> Utf8ToGbk(std::string_view utf8, std::string* error) {
  return Convert(utf8, "GBK", "UTF-8", error);
}

std::optional<std::string> GbkToUtf8(std::string_view gbk, std::string* error) {
  return Convert(gbk, "UTF-8", "GBK", error);
}

}  // namespace platform
