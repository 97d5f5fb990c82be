// MinMaxWindow: the first brightest or darkest pixel of a window, by two sliding maxima.
//
// Each pixel gets a key: its channel sum (or 765 minus it, for the darkest) above the complement
// of its row-major index, so that the largest key of a window is the first pixel, in the
// window's row-major order, of the wanted sum. Largest keys of windows are found separately along
// rows and then along columns, each with the van Herk / Gil-Werman block maxima: three
// comparisons per pixel whatever the window size.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/filters/exchange_order.h"
#include "bitmap/interrupt.h"

namespace nerav {
namespace {

using filters::ChannelSum;
using Key = std::uint64_t;
using KeyStore = std::vector<Key, platform::HugePageAllocator<Key>>;

constexpr int kIndexBits = 54;
constexpr Key kIndexMask = (Key{1} << kIndexBits) - 1;
constexpr int kBrightestSum = 765;

// Window placement along one axis: position i covers i - before .. i - before + length - 1.
struct Axis {
  std::int64_t size, before, length;
  std::int64_t block() const { return std::min(length, size); }
  std::int64_t First(std::int64_t i) const { return std::max<std::int64_t>(i - before, 0); }
  std::int64_t Last(std::int64_t i) const {
    return std::min<std::int64_t>(i - before + length - 1, size - 1);
  }
};

// Which of the block maxima answer a window: the prefix maximum at its last position, the
// suffix maximum at its first, or both. Windows are never longer than a block, and a window
// cut short by the picture's edge starts a block or ends the line.
enum class Cover { kPrefix, kSuffix, kBoth };
Cover CoverOf(const Axis& axis, std::int64_t first, std::int64_t last) {
  const std::int64_t block = axis.block();
  if (first / block != last / block) return Cover::kBoth;
  return first % block == 0 ? Cover::kPrefix : Cover::kSuffix;
}

// Block prefix and suffix maxima of one line of keys.
void BlockMaxima(const Key* line, std::int64_t size, std::int64_t block, Key* prefix, Key* suffix) {
  for (std::int64_t i = 0; i < size; ++i) {
    prefix[i] = i % block == 0 ? line[i] : std::max(prefix[i - 1], line[i]);
  }
  for (std::int64_t i = size; i-- > 0;) {
    suffix[i] = (i + 1) % block == 0 || i + 1 == size ? line[i] : std::max(suffix[i + 1], line[i]);
  }
}

Key Combine(Cover cover, Key prefixAtLast, Key suffixAtFirst) {
  switch (cover) {
    case Cover::kPrefix:
      return prefixAtLast;
    case Cover::kSuffix:
      return suffixAtFirst;
    case Cover::kBoth:
      return std::max(prefixAtLast, suffixAtFirst);
  }
  return 0;
}

class MinMaxFilter {
 public:
  MinMaxFilter(std::span<const Pixel> pixels, std::int32_t height, std::int32_t width,
               std::int32_t rows, std::int32_t columns, bool brightest)
      : pixels_(pixels),
        rows_{height, rows / 2 - 1 + rows % 2, rows},
        columns_{width, columns / 2 - 1 + columns % 2, columns},
        brightest_(brightest) {}

  // Empty when interrupted.
  PixelStore Run() {
    const std::size_t count = pixels_.size();
    KeyStore across(count);
    KeyStore suffix(count);
    AlongRows(across);
    if (InterruptRequested()) return {};
    // Down the columns, a whole row of lines at a time: prefix maxima in place, suffix aside.
    const auto width = static_cast<std::size_t>(columns_.size);
    const std::int64_t block = rows_.block();
    for (std::int64_t y = rows_.size; y-- > 0;) {
      const Key* line = across.data() + Row(y);
      Key* out = suffix.data() + Row(y);
      const bool ends = (y + 1) % block == 0 || y + 1 == rows_.size;
      for (std::size_t x = 0; x < width; ++x)
        out[x] = ends ? line[x] : std::max(out[x + width], line[x]);
    }
    for (std::int64_t y = 0; y < rows_.size; ++y) {
      if (y % block == 0) continue;
      Key* line = across.data() + Row(y);
      const Key* previous = line - width;
      for (std::size_t x = 0; x < width; ++x) line[x] = std::max(previous[x], line[x]);
    }
    PixelStore result(count);
    for (std::int64_t r = 0; r < rows_.size; ++r) {
      if (InterruptRequested()) return {};
      const std::int64_t first = rows_.First(r);
      const std::int64_t last = rows_.Last(r);
      const Cover cover = CoverOf(rows_, first, last);
      const Key* prefixRow = across.data() + Row(last);
      const Key* suffixRow = suffix.data() + Row(first);
      for (std::size_t c = 0; c < width; ++c) {
        const Key best = Combine(cover, prefixRow[c], suffixRow[c]);
        result[Row(r) + c] = Choose(r, static_cast<std::int64_t>(c), best);
      }
    }
    return result;
  }

 private:
  std::size_t Row(std::int64_t y) const { return static_cast<std::size_t>(y * columns_.size); }

  Key KeyOf(Pixel p, std::size_t index) const {
    const int sum = ChannelSum(p);
    const auto ranked = static_cast<Key>(brightest_ ? sum : kBrightestSum - sum);
    return ranked << kIndexBits | (kIndexMask - index);
  }

  // Largest key of every row window, row by row.
  void AlongRows(KeyStore& across) const {
    const auto width = static_cast<std::size_t>(columns_.size);
    std::vector<Key> keys(width), prefix(width), suffix(width);
    for (std::int64_t y = 0; y < rows_.size && !InterruptRequested(); ++y) {
      for (std::size_t x = 0; x < width; ++x) keys[x] = KeyOf(pixels_[Row(y) + x], Row(y) + x);
      BlockMaxima(keys.data(), columns_.size, columns_.block(), prefix.data(), suffix.data());
      Key* out = across.data() + Row(y);
      for (std::int64_t x = 0; x < columns_.size; ++x) {
        const std::int64_t first = columns_.First(x);
        const std::int64_t last = columns_.Last(x);
        out[x] = Combine(CoverOf(columns_, first, last), prefix[static_cast<std::size_t>(last)],
                         suffix[static_cast<std::size_t>(first)]);
      }
    }
  }

  // The pixel for (r, c) given the best key inside the picture: window positions outside it
  // read as the centre pixel, and the first of the wanted sum wins; a window with nothing
  // brighter than black (darker than white) gives black (white).
  Pixel Choose(std::int64_t r, std::int64_t c, Key best) const {
    const Pixel centre = pixels_[Row(r) + static_cast<std::size_t>(c)];
    const std::size_t bestIndex = static_cast<std::size_t>(kIndexMask - (best & kIndexMask));
    auto bestRank = static_cast<int>(best >> kIndexBits);
    Pixel chosen = pixels_[bestIndex];
    const std::int64_t top = r - rows_.before;
    const std::int64_t left = c - columns_.before;
    const bool outsideAbove = top < 0;
    const bool outsideLeft = left < 0;
    const bool outsideRight = left + columns_.length > columns_.size;
    const bool outsideBelow = top + rows_.length > rows_.size;
    if (outsideAbove || outsideLeft || outsideRight || outsideBelow) {
      const int centreSum = ChannelSum(centre);
      const int centreRank = brightest_ ? centreSum : kBrightestSum - centreSum;
      // The first outside position comes before the best inside pixel when it opens the
      // window, or when it ends the window's first row and the best pixel lies lower down.
      const bool outsideFirst =
          outsideAbove || outsideLeft ||
          (outsideRight && static_cast<std::int64_t>(bestIndex) / columns_.size > top);
      if (centreRank > bestRank || (centreRank == bestRank && outsideFirst)) {
        chosen = centre;
        bestRank = centreRank;
      }
    }
    if (bestRank == 0) return brightest_ ? 0x000000 : 0xFFFFFF;
    return chosen;
  }

  std::span<const Pixel> pixels_;
  Axis rows_, columns_;
  bool brightest_;
};

}  // namespace

void Bitmap::MinMaxWindow(std::int32_t rows, std::int32_t columns, bool brightest) {
  if (IsEmpty() || rows < 1 || columns < 1 || std::int64_t{rows} * columns < 2) return;
  MinMaxFilter filter(Pixels(), height_, width_, rows, columns, brightest);
  PixelStore result = filter.Run();
  if (!result.empty()) AdoptPixels(std::move(result), height_, width_);  // else interrupted
}

}  // namespace nerav
