// Rotation about the centre by any angle, with four samples per output pixel.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/parallel.h"
#include "bitmap/transform/rotate_sampling.h"

namespace nerav {
namespace {

using rotate::RoundingSampler;
using rotate::RowFrame;
using rotate::SamplingGrid;
using rotate::TruncatingSampler;

constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;

SamplingGrid MakeGrid(double angle, double zoom) {
  const double theta = angle * kPi / 180;
  return {std::sin(theta) / zoom,
          std::cos(theta) / zoom,
          std::sin(theta) / 2 / zoom,
          std::cos(theta) / 2 / zoom,
          std::sin(theta + kHalfPi) / 2 / zoom,
          std::cos(theta + kHalfPi) / 2 / zoom};
}

// The output is produced in tiles: the samples of one tile come from a small turned patch of
// the source that stays in the cache.
template <typename Sampler>
PixelStore TurnByGrid(const Sampler& sample, std::int32_t height, std::int32_t width,
                      const SamplingGrid& g) {
  constexpr std::int32_t kTileRows = 32;
  constexpr std::int32_t kTileCols = 64;
  PixelStore turned(static_cast<std::size_t>(height) * static_cast<std::size_t>(width));
  const double cy = height / 2.0;
  const double cx = width / 2.0;
  std::vector<RowFrame> rows(static_cast<std::size_t>(height));
  for (std::int32_t i = 0; i < height; ++i) rows[i] = {cy, cx, cy - i, 0, 0, 0, width, 0};
  void (*span)(const Sampler&, const SamplingGrid&, const RowFrame&, std::int32_t, std::int32_t,
               Pixel*) = &rotate::TurnSpan<Sampler>;
#ifdef NERAV_ROTATE_AVX2
  // The vector path indexes pixels with 32-bit integers.
  if (__builtin_cpu_supports("avx2") &&
      turned.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    span = [](const Sampler& s, const SamplingGrid& grid, const RowFrame& f, std::int32_t j0,
              std::int32_t j1, Pixel* out) { rotate::TurnSpanAvx2(s, grid, f, j0, j1, out); };
    for (RowFrame& f : rows) rotate::FindCoveredColumns(sample, g, width, f);
  }
#endif
  // Bands of tile rows, shared between two threads: each writes only its own output rows.
  const RowBands bands(height, kTileRows);
  const bool finished =
      ForEachBand(bands.Count(), std::int64_t{height} * width, [&](std::int32_t band) {
        const std::int32_t i0 = bands.First(band);
        const std::int32_t i1 = bands.End(band);
        for (std::int32_t j0 = 0; j0 < width; j0 += kTileCols) {
          const std::int32_t j1 = std::min(width, j0 + kTileCols);
          for (std::int32_t i = i0; i < i1; ++i) {
            Pixel* out = turned.data() + static_cast<std::size_t>(height - 1 - i) * width;
            span(sample, g, rows[i], j0, j1, out);
          }
        }
      });
  if (!finished) return {};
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
  PixelStore turned = TurnByGrid(sampler, height_, width_, MakeGrid(angle, 1.0));
  if (!turned.empty()) AdoptPixels(std::move(turned), height_, width_);  // else interrupted
}

void Bitmap::RotateZoom(double angle, double zoom, std::int32_t background) {
  if (IsEmpty()) {
    SetSize(1, 1);
    return;
  }
  const RoundingSampler sampler{pixels_.data(), static_cast<double>(height_),
                                static_cast<double>(width_), static_cast<std::size_t>(width_),
                                static_cast<Pixel>(background)};
  PixelStore turned = TurnByGrid(sampler, height_, width_, MakeGrid(angle, zoom));
  if (!turned.empty()) AdoptPixels(std::move(turned), height_, width_);  // else interrupted
}

}  // namespace nerav
