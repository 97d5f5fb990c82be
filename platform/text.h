// Text helpers: the leading integer of a text, and GBK <-> UTF-8 conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The leading decimal number of a UTF-8 text: spaces before it skipped, a sign allowed,
// full-width digits read as digits, 0 when there is none; saturates instead of overflowing.
std::int32_t TextToInt(std::string_view text);

// Conversions through iconv; nullopt (with `error` set when given) for text that cannot be
// converted, e.g. a character GBK cannot hold.
std::optional<std::string> Utf8ToGbk(std::string_view utf8, std::string* error = nullptr);
std::optional<std::string> GbkToUtf8(std::string_view gbk, std::string* error = nullptr);

}  // namespace platform
