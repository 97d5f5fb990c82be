// The preview's middle strip cut straight from the picture's BMP bytes, without a Bitmap.
#pragma once

#include <cstdint>
#include <span>

#include "platform/memory.h"

namespace nerav::designer {

// The 24-bit BMP bytes of the picture less `left` columns at the left and `right` at the right,
// as Bitmap's Crop(0, 0, left, right) leaves it: a negative margin adds black columns at its
// edge, and the whole picture stays when less than one column would remain (or the strip would
// hold too many pixels). Empty for bytes that are not a 24-bit uncompressed BMP.
platform::Bytes CutColumns(std::span<const std::uint8_t> picture, std::int32_t left,
                           std::int32_t right);

}  // namespace nerav::designer
