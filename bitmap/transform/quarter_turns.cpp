// Transposition and the two quarter turns: pixels move, values stay.
#include <algorithm>
#include <cstddef>

#include "bitmap/bitmap.h"
#include "bitmap/transform/square_transpose.h"

namespace nerav {
namespace {

constexpr std::size_t kTile = 16;

// Writes the picture turned into `out` (width x height, row-major): out(i, j) takes the source
// pixel at row j and column i, with the source rows or columns counted from the far end when
// asked. Tiles keep both the reads and the writes within a few cache lines.
template <bool kReverseRows, bool kReverseCols>
void TurnInto(const Pixel* in, std::size_t height, std::size_t width, Pixel* out) {
  for (std::size_t i0 = 0; i0 < width; i0 += kTile) {
    const std::size_t i1 = std::min(width, i0 + kTile);
    for (std::size_t j0 = 0; j0 < height; j0 += kTile) {
      const std::size_t j1 = std::min(height, j0 + kTile);
      for (std::size_t i = i0; i < i1; ++i) {
        const std::size_t col = kReverseCols ? width - 1 - i : i;
        Pixel* line = out + i * height;
        for (std::size_t j = j0; j < j1; ++j) {
          const std::size_t row = kReverseRows ? height - 1 - j : j;
          line[j] = in[row * width + col];
        }
      }
    }
  }
}

}  // namespace

// A square turns in place; any other shape is written once into a new store, so at most two
// copies of the picture exist at any time.
void Bitmap::Transpose() {
  if (height_ == width_) {
    TransposeSquare(pixels_.data(), static_cast<std::size_t>(width_));
    return;
  }
  PixelStore turned(pixels_.size());
  TurnInto<false, false>(pixels_.data(), static_cast<std::size_t>(height_),
                         static_cast<std::size_t>(width_), turned.data());
  AdoptPixels(std::move(turned), width_, height_);
}

void Bitmap::RotateRight() {
  if (height_ == width_) {
    Transpose();
    FlipHorizontal();
    return;
  }
  PixelStore turned(pixels_.size());
  TurnInto<true, false>(pixels_.data(), static_cast<std::size_t>(height_),
                        static_cast<std::size_t>(width_), turned.data());
  AdoptPixels(std::move(turned), width_, height_);
}

void Bitmap::RotateLeft() {
  if (height_ == width_) {
    FlipHorizontal();
    Transpose();
    return;
  }
  PixelStore turned(pixels_.size());
  TurnInto<false, true>(pixels_.data(), static_cast<std::size_t>(height_),
                        static_cast<std::size_t>(width_), turned.data());
  AdoptPixels(std::move(turned), width_, height_);
}

}  // namespace nerav
