// The preview's middle strip cut straight from the picture's BMP bytes, without a Bitmap.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/memory.h"

namespace nerav::designer {

// Which columns of the picture a strip shows: strip column c is picture column c + firstColumn
// where that lies in the picture, and black elsewhere; every row is kept.
struct ColumnWindow {
  std::int64_t firstColumn = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The strip of the picture less `left` columns at the left and `right` at the right, as Bitmap's
// Crop(0, 0, left, right) leaves it: a negative margin adds black columns at its edge, and the
// whole picture stays when less than one column would remain (or the strip would hold too many
// pixels). Nullopt for bytes that are not a whole 24-bit uncompressed bottom-up BMP.
std::optional<ColumnWindow> StripColumns(std::span<const std::uint8_t> picture, std::int32_t left,
                                         std::int32_t right);

// The 24-bit BMP bytes of that strip; empty where StripColumns gives nullopt.
platform::Bytes CutColumns(std::span<const std::uint8_t> picture, std::int32_t left,
                           std::int32_t right);

}  // namespace nerav::designer
