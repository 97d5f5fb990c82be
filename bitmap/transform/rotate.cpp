// Rotation about the centre by any angle, with four samples per output pixel.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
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

// Frees memory from platform::AllocateRecycled, keeping it for the next turn.
struct FreeRecycled {
  std::size_t bytes;
  void operator()(Pixel* block) const { platform::FreeRecycled(block, bytes); }
};

// Turns the picture in its own store, which is warm, rather than into a new one: the source is
// first copied into scratch memory by both threads, so that they share the first touch of the
// fresh memory (in a command-line run, the cost of a new store was a third of the rotation's).
// `sample` reads the picture and is pointed at the copy. The output is produced in tiles: the
// samples of one tile come from a small turned patch of the source that stays in the cache.
// False, with the picture as it was, when interrupted before the picture is written.
template <typename Sampler>
bool TurnByGrid(Sampler sample, PixelStore& pixels, std::int32_t height, std::int32_t width,
                const SamplingGrid& g) {
  constexpr std::int32_t kTileRows = 32;
  constexpr std::int32_t kTileCols = 64;
  const std::int64_t count = std::int64_t{height} * width;
  const std::size_t bytes = pixels.size() * sizeof(Pixel);
  const std::unique_ptr<Pixel, FreeRecycled> source(
      static_cast<Pixel*>(platform::AllocateRecycled(bytes)), FreeRecycled{bytes});
  const RowBands halves = RowBands::AtMost(height, 2);
  const bool copied = ForEachBand(halves.Count(), count, [&](std::int32_t half) {
    const std::size_t first = static_cast<std::size_t>(halves.First(half)) * width;
    const std::size_t end = static_cast<std::size_t>(halves.End(half)) * width;
    std::copy(pixels.data() + first, pixels.data() + end, source.get() + first);
  });
  if (!copied) return false;
  sample.pixels = source.get();
  const double cy = height / 2.0;
  const double cx = width / 2.0;
  std::vector<RowFrame> rows(static_cast<std::size_t>(height));
  for (std::int32_t i = 0; i < height; ++i) rows[i] = {cy, cx, cy - i, 0, 0, 0, width, 0};
  void (*span)(const Sampler&, const SamplingGrid&, const RowFrame&, std::int32_t, std::int32_t,
               Pixel*) = &rotate::TurnSpan<Sampler>;
#ifdef NERAV_ROTATE_AVX2
  // The vector path indexes pixels with 32-bit integers.
  if (__builtin_cpu_supports("avx2") &&
      pixels.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    span = [](const Sampler& s, const SamplingGrid& grid, const RowFrame& f, std::int32_t j0,
              std::int32_t j1, Pixel* out) { rotate::TurnSpanAvx2(s, grid, f, j0, j1, out); };
    for (RowFrame& f : rows) rotate::FindCoveredColumns(sample, g, width, f);
  }
#endif
  // Bands of tile rows, shared between two threads: each writes only its own output rows. Once
  // the picture is being written, the work is finished.
  const RowBands bands(height, kTileRows);
  ForEachBand(
      bands.Count(), count,
      [&](std::int32_t band) {
        const std::int32_t i0 = bands.First(band);
        const std::int32_t i1 = bands.End(band);
        for (std::int32_t j0 = 0; j0 < width; j0 += kTileCols) {
          const std::int32_t j1 = std::min(width, j0 + kTileCols);
          for (std::int32_t i = i0; i < i1; ++i) {
            Pixel* out = pixels.data() + static_cast<std::size_t>(height - 1 - i) * width;
            span(sample, g, rows[i], j0, j1, out);
          }
        }
      },
      Interruptible::kNo);
  return true;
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
  TurnByGrid(sampler, pixels_, height_, width_, MakeGrid(angle, 1.0));
}

void Bitmap::RotateZoom(double angle, double zoom, std::int32_t background) {
  if (IsEmpty()) {
    SetSize(1, 1);
    return;
  }
  const RoundingSampler sampler{pixels_.data(), static_cast<double>(height_),
                                static_cast<double>(width_), static_cast<std::size_t>(width_),
                                static_cast<Pixel>(background)};
  TurnByGrid(sampler, pixels_, height_, width_, MakeGrid(angle, zoom));
}

}  // namespace nerav
