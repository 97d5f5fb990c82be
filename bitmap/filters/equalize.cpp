// Equalize: per-channel histogram equalisation over the full range 0..255.
#include <array>
#include <cstdint>

#include "bitmap/bitmap.h"

namespace nerav {

void Bitmap::Equalize() {
  if (IsEmpty()) return;
  std::array<std::array<std::uint32_t, 256>, 3> count{};
  for (const Pixel p : pixels_) {
    ++count[0][p & 255U];
    ++count[1][(p >> 8) & 255U];
    ++count[2][(p >> 16) & 255U];
  }
  // Each channel's value v maps to (pixels below v) x 255 / (pixels below the largest value),
  // truncated; a channel with one value everywhere maps to 0.
  std::array<std::array<Pixel, 256>, 3> mapped{};
  for (std::size_t ch = 0; ch < 3; ++ch) {
    std::array<std::uint32_t, 256> below{};
    std::size_t largest = 0;
    for (std::size_t v = 1; v < 256; ++v) below[v] = below[v - 1] + count[ch][v - 1];
    for (std::size_t v = 0; v < 256; ++v) {
      if (count[ch][v] != 0) largest = v;
    }
    const double divisor = below[largest];
    for (std::size_t v = 0; v < 256; ++v) {
      const double q = divisor > 0 ? below[v] * 255.0 / divisor : 0;
      const double limited = q < 0 ? 0 : (q > 255 ? 255 : q);
      mapped[ch][v] = static_cast<Pixel>(limited) << (8 * ch);
    }
  }
  for (Pixel& p : pixels_) {
    p = mapped[0][p & 255U] | mapped[1][(p >> 8) & 255U] | mapped[2][(p >> 16) & 255U];
  }
}

}  // namespace nerav
