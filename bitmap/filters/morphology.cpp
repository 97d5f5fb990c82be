// Erosion and dilation of two-colour pictures over the 4- and 8-neighbourhood.
#include <cstdint>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/interrupt.h"

namespace nerav {
namespace {

enum class Neighbourhood { kFour, kEight };

// One step: a pixel becomes `spreading` when it or a neighbour has that colour (neighbours
// outside the picture read as `other`), and `other` otherwise. Erosion spreads the background,
// dilation the foreground. `marks` is reused between steps. False when nothing changed.
bool SpreadStep(std::span<Pixel> pixels, std::int32_t height, std::int32_t width,
                Neighbourhood neighbourhood, Pixel spreading, Pixel other,
                std::vector<std::uint8_t>& marks) {
  // Marks of the colour with a border of one position all round, set as outside reads.
  const auto stride = static_cast<std::size_t>(width) + 2;
  marks.assign(stride * (static_cast<std::size_t>(height) + 2), other == spreading ? 1 : 0);
  for (std::int32_t r = 0; r < height; ++r) {
    const Pixel* row =
        pixels.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
    std::uint8_t* mark = marks.data() + (static_cast<std::size_t>(r) + 1) * stride + 1;
    for (std::int32_t c = 0; c < width; ++c) mark[c] = row[c] == spreading ? 1 : 0;
  }
  bool changed = false;
  for (std::int32_t r = 0; r < height; ++r) {
    Pixel* row = pixels.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
    const std::uint8_t* mid = marks.data() + (static_cast<std::size_t>(r) + 1) * stride + 1;
    const std::uint8_t* up = mid - stride;
    const std::uint8_t* down = mid + stride;
    for (std::int32_t c = 0; c < width; ++c) {
      int hit = mid[c] | up[c] | down[c] | mid[c - 1] | mid[c + 1];
      if (neighbourhood == Neighbourhood::kEight)
        hit |= up[c - 1] | up[c + 1] | down[c - 1] | down[c + 1];
      const Pixel now = hit != 0 ? spreading : other;
      changed |= now != row[c];
      row[c] = now;
    }
  }
  return changed;
}

// Thresholds once when asked, then applies the step `passes` times, each to the previous
// result; it stops early once a step changes nothing, as every later one would do the same.
void Morph(Bitmap& picture, std::int32_t passes, const MorphologyOptions& options,
           Neighbourhood neighbourhood, bool erode) {
  if (picture.IsEmpty() || passes <= 0) return;
  if (options.binarize) picture.Threshold(options.level);
  const Pixel spreading = erode ? options.background : options.foreground;
  const Pixel other = erode ? options.foreground : options.background;
  std::vector<std::uint8_t> marks;
  for (std::int32_t pass = 0; pass < passes && !InterruptRequested(); ++pass) {
    if (!SpreadStep(picture.Pixels(), picture.GetHeight(), picture.GetWidth(), neighbourhood,
                    spreading, other, marks)) {
      break;
    }
  }
}

}  // namespace

void Bitmap::Erode4(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kFour, true);
}
void Bitmap::Erode8(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kEight, true);
}
void Bitmap::Dilate4(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kFour, false);
}
void Bitmap::Dilate8(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kEight, false);
}

}  // namespace nerav
