// Mirroring: pixels move left to right or top to bottom, values stay.
#include <algorithm>
#include <cstddef>

#include "bitmap/bitmap.h"

namespace nerav {

void Bitmap::FlipHorizontal() {
  const auto w = static_cast<std::size_t>(width_);
  for (std::size_t start = 0; start < pixels_.size(); start += w) {
    std::reverse(pixels_.begin() + static_cast<std::ptrdiff_t>(start),
                 pixels_.begin() + static_cast<std::ptrdiff_t>(start + w));
  }
}

void Bitmap::FlipVertical() {
  const auto w = static_cast<std::ptrdiff_t>(width_);
  for (std::int32_t r = 0; r < height_ / 2; ++r) {
    const auto top = pixels_.begin() + r * w;
    const auto bottom = pixels_.begin() + (height_ - 1 - r) * w;
    std::swap_ranges(top, top + w, bottom);
  }
}

}  // namespace nerav
