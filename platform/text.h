// Text helpers: whole numbers as users type them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The one reader of numbers typed by users (stretch widths, widths, rows, columns): a UTF-8
// text made only of ASCII or full-width digits (U+FF10..U+FF19), with spaces (ASCII or the
// ideographic space) around them allowed, whose value lies in 0..largest; nullopt for anything
// else (no sign, no other characters, nothing at all).
std::optional<std::int32_t> ReadWholeNumber(std::string_view text, std::int32_t largest);

}  // namespace platform
