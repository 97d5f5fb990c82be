// MedianCross and MedianWindow: the median by channel sum, ties settled as the exchange ordering
// settles them (see median_walk.h); the window filter itself is in median_window.h.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/filters/exchange_order.h"
#include "bitmap/filters/median_walk.h"
#include "bitmap/filters/median_window.h"
#include "bitmap/parallel.h"

namespace nerav {
namespace filters::median {
namespace {

std::vector<std::uint16_t> ChannelSums(std::span<const Pixel> pixels) {
  std::vector<std::uint16_t> sums(pixels.size() + kWideMaskWidth);
  std::transform(pixels.begin(), pixels.end(), sums.begin(),
                 [](Pixel p) { return static_cast<std::uint16_t>(ChannelSum(p)); });
  return sums;
}

// The middle one of three values and of five, by comparisons without branches.
int MiddleOfThree(int a, int b, int c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}
int MiddleOfFive(const std::array<int, 5>& v) {
  return MiddleOfThree(v[4], std::max(std::min(v[0], v[1]), std::min(v[2], v[3])),
                       std::min(std::max(v[0], v[1]), std::max(v[2], v[3])));
}

// Median of the five cross candidates, in their order centre, above, below, left, right, with
// their channel sums.
Pixel CrossMedian(const std::array<Pixel, 5>& candidates, const std::array<int, 5>& sums) {
  constexpr std::int64_t kPlace = 3;
  const int middle = MiddleOfFive(sums);
  std::int64_t brighter = 0, members = 0;
  Pixel member = 0;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    brighter += sums[i] > middle;
    members += sums[i] == middle;
    member = sums[i] == middle ? candidates[i] : member;
  }
  if (members == 1) return member;
  RunWalk<> walk(middle, members, kPlace - 1 - brighter);
  for (std::size_t i = candidates.size(); i-- > 0;) {
    if (walk.Feed(sums[i])) return candidates[i];
  }
  return candidates[0];  // not reached: one of the members holds the third place
}

// The cross medians of rows [first, last), 0-based; a neighbour outside the picture is a copy of
// the centre.
void CrossMedianRows(const MedianInput& input, std::int32_t first, std::int32_t last,
                     PixelStore& result) {
  const std::int64_t width = input.width;
  for (std::int32_t r = first; r < last; ++r) {
    const std::size_t start = static_cast<std::size_t>(r * width);
    const Pixel* row = input.pixels.data() + start;
    const std::uint16_t* rowSums = input.sums.data() + start;
    const std::ptrdiff_t up = r > 0 ? -width : 0;
    const std::ptrdiff_t down = r + 1 < input.height ? width : 0;
    Pixel* out = result.data() + start;
    for (std::int64_t c = 0; c < width; ++c) {
      const std::ptrdiff_t left = c > 0 ? -1 : 0;
      const std::ptrdiff_t right = c + 1 < width ? 1 : 0;
      out[c] = CrossMedian(
          {row[c], row[c + up], row[c + down], row[c + left], row[c + right]},
          {rowSums[c], rowSums[c + up], rowSums[c + down], rowSums[c + left], rowSums[c + right]});
    }
  }
}

}  // namespace

PixelStore MedianWindowPixels(std::span<const Pixel> pixels, std::int32_t height,
                              std::int32_t width, std::int32_t rows, std::int32_t columns,
                              [[maybe_unused]] MedianInstructions instructions) {
  const std::vector<std::uint16_t> sums = ChannelSums(pixels);
  const MedianInput input{pixels, sums, height, width, rows, columns};
  bool (*medianRows)(const MedianInput&, std::int32_t, std::int32_t, PixelStore&) =
      &MedianRows<PlainInstructions>;
#ifdef NERAV_MEDIAN_AVX2
  if (instructions == MedianInstructions::kFastest && HasMedianAvx2()) medianRows = &MedianRowsAvx2;
#endif
  PixelStore result(pixels.size());
  // Bands of rows on two threads, each with its own histogram; a band starts by counting a
  // whole window, so the bands are few.
  const auto bands = RowBands::AtMost(height, 8);
  std::atomic<bool> interrupted{false};
  const bool finished =
      ForEachBand(bands.Count(), std::int64_t{height} * width, [&](std::int32_t band) {
        if (!medianRows(input, bands.First(band), bands.End(band), result)) interrupted = true;
      });
  if (!finished || interrupted) return {};
  return result;
}

}  // namespace filters::median

void Bitmap::MedianCross() {
  if (IsEmpty()) return;
  const std::vector<std::uint16_t> sums = filters::median::ChannelSums(Pixels());
  const filters::median::MedianInput input{Pixels(), sums, height_, width_, 3, 3};
  PixelStore result(pixels_.size());
  // Bands of rows on two threads; an interruption leaves the picture as it was.
  const RowBands bands(height_, 64);
  const bool finished =
      ForEachBand(bands.Count(), std::int64_t{height_} * width_, [&](std::int32_t band) {
        filters::median::CrossMedianRows(input, bands.First(band), bands.End(band), result);
      });
  if (finished) AdoptPixels(std::move(result), height_, width_);
}

void Bitmap::MedianWindow(std::int32_t rows, std::int32_t columns) {
  if (IsEmpty() || rows < 1 || columns < 1 || std::int64_t{rows} * columns < 2) return;
  PixelStore result = filters::median::MedianWindowPixels(Pixels(), height_, width_, rows, columns);
  // An interruption leaves the picture as it was.
  if (!result.empty()) AdoptPixels(std::move(result), height_, width_);
}

}  // namespace nerav
