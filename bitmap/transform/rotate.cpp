// Rotation about the centre by any angle, with four samples per output pixel.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bitmap/bitmap.h"

namespace nerav {
namespace {

constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;

// The turned axes of the sampling grid: a step along an output row moves by (c, -s) in
// (column, row), and the three further samples lie half a pixel away along both turned axes.
struct SamplingGrid {
  double s, c, hs, hc, ps, pc;
};

SamplingGrid MakeGrid(double angle, double zoom) {
  const double theta = angle * kPi / 180;
  return {std::sin(theta) / zoom,
          std::cos(theta) / zoom,
          std::sin(theta) / 2 / zoom,
          std::cos(theta) / 2 / zoom,
          std::sin(theta + kHalfPi) / 2 / zoom,
          std::cos(theta + kHalfPi) / 2 / zoom};
}

// Round half to even for |x| < 2^51, as the processor rounds by default. Larger values may
// come back changed, but never as a position inside a picture.
double RoundHalfEven(double x) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  return (x + kShift) - kShift;
}

// Samples a picture by truncating coordinates; black outside.
struct TruncatingSampler {
  const Pixel* pixels;
  double height, width;
  std::size_t stride;
  Pixel operator()(double row, double col) const {
    if (!(row >= 1 && row < height + 1 && col >= 1 && col < width + 1)) return 0;
    return pixels[(static_cast<std::size_t>(row) - 1) * stride + static_cast<std::size_t>(col) - 1];
  }
  // Every sample quartered before adding; no channel can carry into the next.
  static Pixel Combine(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr Pixel kQuarterMask = 0x3F3F3F;
    return ((a >> 2) & kQuarterMask) + ((b >> 2) & kQuarterMask) + ((c >> 2) & kQuarterMask) +
           ((d >> 2) & kQuarterMask);
  }
};

// Samples a picture by rounding coordinates half to even; the background outside.
struct RoundingSampler {
  const Pixel* pixels;
  double height, width;
  std::size_t stride;
  Pixel background;
  Pixel operator()(double row, double col) const {
    const double r = RoundHalfEven(row);
    const double k = RoundHalfEven(col);
    if (!(r >= 1 && r <= height && k >= 1 && k <= width)) return background;
    return pixels[(static_cast<std::size_t>(r) - 1) * stride + static_cast<std::size_t>(k) - 1];
  }
  // The exact mean of each channel; the top byte becomes 0.
  static Pixel Combine(Pixel a, Pixel b, Pixel c, Pixel d) {
    Pixel result = 0;
    for (unsigned shift = 0; shift < 24; shift += 8) {
      const Pixel sum = ((a >> shift) & 255U) + ((b >> shift) & 255U) + ((c >> shift) & 255U) +
                        ((d >> shift) & 255U);
      result |= (sum >> 2) << shift;
    }
    return result;
  }
};

// Output pixel (H - i, j + 1) combines the four samples around the source point of (i, j);
// the coordinates are computed term by term in the order written, so results are exact. The
// output is produced in tiles: the samples of one tile come from a small turned patch of the
// source that stays in the cache.
template <typename Sampler>
PixelStore TurnByGrid(const Sampler& sample, std::int32_t height, std::int32_t width,
                      const SamplingGrid& g) {
  constexpr std::int32_t kTileRows = 32;
  constexpr std::int32_t kTileCols = 64;
  PixelStore turned(static_cast<std::size_t>(height) * static_cast<std::size_t>(width));
  const double cy = height / 2.0;
  const double cx = width / 2.0;
  for (std::int32_t i0 = 0; i0 < height; i0 += kTileRows) {
    const std::int32_t i1 = std::min(height, i0 + kTileRows);
    for (std::int32_t j0 = 0; j0 < width; j0 += kTileCols) {
      const std::int32_t j1 = std::min(width, j0 + kTileCols);
      for (std::int32_t i = i0; i < i1; ++i) {
        Pixel* out = turned.data() + static_cast<std::size_t>(height - 1 - i) * width;
        const double dy = cy - i;
        for (std::int32_t j = j0; j < j1; ++j) {
          const double dx = j - cx;
          const double x = cx + dx * g.c + dy * g.s + 1;
          const double y = cy + dy * g.c - dx * g.s;
          out[j] =
              Sampler::Combine(sample(y, x), sample(y + g.hc, x + g.hs), sample(y + g.pc, x + g.ps),
                               sample(y + g.hc + g.pc, x + g.hs + g.ps));
        }
      }
    }
  }
  return turned;
}

}  // namespace

void Bitmap::Rotate(double angle) {
  if (IsEmpty()) {
    SetSize(1, 1);
    return;
  }
  const TruncatingSampler sampler{pixels_.data(), static_cast<double>(height_),
                                  static_cast<double>(width_), static_cast<std::size_t>(width_)};
  // Dividing by a zoom of 1 changes no value.
  AdoptPixels(TurnByGrid(sampler, height_, width_, MakeGrid(angle, 1.0)), height_, width_);
}

void Bitmap::RotateZoom(double angle, double zoom, std::int32_t background) {
  if (IsEmpty()) {
    SetSize(1, 1);
    return;
  }
  const RoundingSampler sampler{pixels_.data(), static_cast<double>(height_),
                                static_cast<double>(width_), static_cast<std::size_t>(width_),
                                static_cast<Pixel>(background)};
  AdoptPixels(TurnByGrid(sampler, height_, width_, MakeGrid(angle, zoom)), height_, width_);
}

}  // namespace nerav
