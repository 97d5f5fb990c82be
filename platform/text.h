// Text helpers: the leading integer of a text.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The leading decimal number of a UTF-8 text: spaces before it skipped, a sign allowed,
// full-width digits read as digits, 0 when there is none; saturates instead of overflowing.
std::int32_t TextToInt(std::string_view text);

}  // namespace platform
