// SwapQuadrants: the picture's quarters exchanged crosswise, which moves a shown spectrum's
// zero frequency between the corner and the centre.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"

namespace nerav {

void Bitmap::SwapQuadrants() {
  const auto w = static_cast<std::size_t>(width_);
  const auto halfWidth = static_cast<std::size_t>(width_ / 2);
  const std::int32_t halfHeight = height_ / 2;
  // Row a exchanges with row a + halfHeight, its columns shifted cyclically by halfWidth.
  for (std::int32_t a = 0; a < halfHeight; ++a) {
    Pixel* upper = pixels_.data() + static_cast<std::size_t>(a) * w;
    Pixel* lower = pixels_.data() + static_cast<std::size_t>(a + halfHeight) * w;
    std::swap_ranges(upper, upper + (w - halfWidth), lower + halfWidth);
    std::swap_ranges(upper + (w - halfWidth), upper + w, lower);
  }
}

}  // namespace nerav
