// SmearUpLeft: from the bottom-right corner, each pixel halved into its upper and left
// neighbours.
#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/interrupt.h"

namespace nerav {
namespace {

Pixel Half(Pixel p) {
  return (p >> 1) & 0x7F7F7FU;
}

}  // namespace

void Bitmap::SmearUpLeft() {
  if (height_ < 2 || width_ < 2) return;
  const std::ptrdiff_t w = width_;
  for (std::ptrdiff_t c = w - 1; c >= 1 && !InterruptRequested(); --c) {
    Pixel* p = pixels_.data() + (height_ - 1) * w + c;
    for (std::int32_t r = height_ - 1; r >= 1; --r, p -= w) {
      const Pixel centre = *p;
      const Pixel left = p[-1];
      const Pixel up = p[-w];
      p[-w] = Half(up) + Half(centre);
      p[-1] = Half(left) + Half(centre);
    }
  }
}

}  // namespace nerav
