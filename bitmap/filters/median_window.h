// The window median filter, shared by its plain and AVX2 builds: it slides the window over the
// picture keeping the rank tracker (median_tracker.h) up to date, and settles ties with the walk
// (median_walk.h), fed through the compares of median_compare.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "bitmap/bitmap.h"
#include "bitmap/filters/exchange_order.h"
#include "bitmap/filters/median_compare.h"
#include "bitmap/filters/median_tracker.h"
#include "bitmap/filters/median_walk.h"
#include "bitmap/interrupt.h"

namespace nerav::filters::median {

// Inclusive range of indices 0..limit-1 covered by `count` positions from `first`.
struct Range {
  std::int64_t first, last;
  bool Empty() const { return first > last; }
};
inline Range Clip(std::int64_t first, std::int64_t count, std::int64_t limit) {
  return {std::max<std::int64_t>(first, 0), std::min<std::int64_t>(first + count - 1, limit - 1)};
}

// The median window of one pixel (0-based) and its part inside the picture.
struct Window {
  std::int64_t top, left, rows, columns;
  Range inRows, inColumns;
};

// What every band of the median filter reads: the picture, its pixels' channel sums (with room
// for the last 64-sum comparison) and the window's size.
struct MedianInput {
  std::span<const Pixel> pixels;
  std::span<const std::uint16_t> sums;
  std::int32_t height, width, rows, columns;
};

// Windows of at most this many candidates are small (see RankTracker).
constexpr std::int64_t kSmallWindowCandidates = 64;

// The instructions every processor has: a row the walk may pass whole is tallied first, since
// counting the bits of its masks would take longer.
struct PlainInstructions {
  using BitCount = filters::PortableBitCount;
  static constexpr bool kTalliesRows = true;
  static RunTally Tally(const std::uint16_t* sums, std::int64_t length, int sum) {
    return TallyRun(sums, length, sum);
  }
  static WideSumMasks CompareWide(const std::uint16_t* sums, std::int64_t count, int sum) {
    return CompareWideRun(sums, count, sum);
  }
};

// The window median of rows of a picture, by a histogram of the window's channel sums that
// follows the window, and a walk back over the window for ties. `Instructions` reads runs of sums
// as tallies and masks, and counts the masks' bits (PlainInstructions shows what it provides).
template <bool kSmallWindow, class Instructions>
class MedianFilter {
 public:
  explicit MedianFilter(const MedianInput& input)
      : pixels_(input.pixels),
        sums_(input.sums),
        height_(input.height),
        width_(input.width),
        rows_(input.rows),
        columns_(input.columns),
        count_(std::int64_t{rows_} * columns_),
        place_(count_ / 2 + 1) {}

  // The medians of rows [first, last) into `result`, visiting the rows alternately left to
  // right and right to left so that each step moves the window by one column or one row.
  // False when interrupted.
  bool Run(std::int32_t first, std::int32_t last, PixelStore& result) {
    AddBlock(WindowAt(first, 0));
    for (std::int32_t r = first; r < last; ++r) {
      const bool rightward = (r - first) % 2 == 0;
      for (std::int32_t i = 0; i < width_; ++i) {
        // Every 64 pixels: a large window takes microseconds a pixel.
        if (i % 64 == 0 && InterruptRequested()) return false;
        const std::int32_t c = rightward ? i : width_ - 1 - i;
        if (i > 0) MoveAcross(r, rightward ? c - 1 : c + 1, c);
        result[Index(r, c)] = MedianAt(r, c);
      }
      if (r + 1 < last) MoveDown(r, rightward ? width_ - 1 : 0);
    }
    return true;
  }

 private:
  using Walk = filters::RunWalk<typename Instructions::BitCount>;

  std::size_t Index(std::int64_t r, std::int64_t c) const {
    return static_cast<std::size_t>(r * width_ + c);
  }

  Window WindowAt(std::int64_t r, std::int64_t c) const {
    const std::int64_t top = r - rows_ / 2;
    const std::int64_t left = c - columns_ / 2;
    return {top, left, rows_, columns_, Clip(top, rows_, height_), Clip(left, columns_, width_)};
  }

  void AddBlock(const Window& w) {
    for (std::int64_t y = w.inRows.first; y <= w.inRows.last; ++y) UpdateRow<1>(y, w.inColumns);
  }
  template <int kChange>
  void UpdateRow(std::int64_t y, Range columns) {
    for (std::int64_t x = columns.first; x <= columns.last; ++x) {
      tracker_.Count(sums_[Index(y, x)], kSmallWindow ? pixels_[Index(y, x)] : 0, kChange);
    }
  }
  template <int kChange>
  void UpdateColumn(std::int64_t x, Range rows) {
    if (x < 0 || x >= width_ || rows.Empty()) return;
    const std::uint16_t* sum = sums_.data() + Index(rows.first, x);
    const Pixel* value = pixels_.data() + Index(rows.first, x);
    for (std::int64_t y = rows.first; y <= rows.last; ++y, sum += width_, value += width_) {
      tracker_.Count(*sum, kSmallWindow ? *value : 0, kChange);
    }
  }

  void MoveAcross(std::int32_t r, std::int32_t from, std::int32_t to) {
    const Window old = WindowAt(r, from);
    const Window now = WindowAt(r, to);
    if (to > from) {
      UpdateColumn<-1>(old.left, old.inRows);
      UpdateColumn<1>(now.left + now.columns - 1, now.inRows);
    } else {
      UpdateColumn<-1>(old.left + old.columns - 1, old.inRows);
      UpdateColumn<1>(now.left, now.inRows);
    }
  }

  void MoveDown(std::int32_t r, std::int32_t c) {
    const Window old = WindowAt(r, c);
    const Window now = WindowAt(r + 1, c);
    if (old.top >= 0) UpdateRow<-1>(old.top, old.inColumns);
    const std::int64_t entering = now.top + now.rows - 1;
    if (entering < height_) UpdateRow<1>(entering, now.inColumns);
  }

  Pixel MedianAt(std::int32_t r, std::int32_t c) {
    const Window w = WindowAt(r, c);
    const Pixel centre = pixels_[Index(r, c)];
    const int centreSum = sums_[Index(r, c)];
    const std::int64_t inside =
        (w.inRows.last - w.inRows.first + 1) * (w.inColumns.last - w.inColumns.first + 1);
    // Positions outside the picture are copies of the centre.
    const std::int64_t outside = count_ - inside;
    if (outside > 0) tracker_.Count(centreSum, centre, outside);
    const RankedSum ranked = tracker_.Find();
    if (outside > 0) tracker_.Count(centreSum, centre, -outside);
    if (kSmallWindow && ranked.members == 1) return ranked.membersXor;
    Walk walk(ranked.sum, ranked.members, place_ - 1 - ranked.brighter);

    // Candidates last to first: rows below the picture, then each inside row from the right
    // (positions right of the picture, inside pixels, positions left of it), then rows above.
    if (walk.FeedCopies(centreSum, (w.top + w.rows - 1 - w.inRows.last) * w.columns)) return centre;
    const std::int64_t rightOutside = w.left + w.columns - 1 - w.inColumns.last;
    const std::int64_t leftOutside = w.inColumns.first - w.left;
    const std::int64_t length = w.inColumns.last - w.inColumns.first + 1;
    if (rightOutside == 0 && leftOutside == 0 && length <= kHalfWidth) {
      // Narrow rows follow one another directly: two rows to a comparison.
      const std::uint32_t kept = LowBits(length) | LowBits(length) << kHalfWidth;
      for (std::int64_t y = w.inRows.last; y >= w.inRows.first; y -= 2) {
        const std::int64_t upper = std::max(y - 1, w.inRows.first);
        const SumMasks masks = CompareSums(sums_.data() + Index(upper, w.inColumns.first),
                                           sums_.data() + Index(y, w.inColumns.first), ranked.sum,
                                           upper < y ? kept : kept & ~LowBits(kHalfWidth));
        const int hit = walk.FeedMasks(masks.larger, masks.equal);
        if (hit >= 0) {
          return pixels_[hit >= kHalfWidth ? Index(y, w.inColumns.first + hit - kHalfWidth)
                                           : Index(upper, w.inColumns.first + hit)];
        }
      }
      return centre;  // the walk ends among the copies above the picture
    }
    for (std::int64_t y = w.inRows.last; y >= w.inRows.first; --y) {
      if (walk.FeedCopies(centreSum, rightOutside)) return centre;
      const std::int64_t hit = FeedInsideRow(walk, y, w.inColumns, ranked.sum);
      if (hit >= 0) return pixels_[Index(y, hit)];
      if (walk.FeedCopies(centreSum, leftOutside)) return centre;
    }
    walk.FeedCopies(centreSum, (w.inRows.first - w.top) * w.columns);
    return centre;  // the walk always ends here or earlier: the first member answers last
  }

  // Feeds the inside pixels of row y to the walk, right to left; answers the column of the one
  // at the wanted place, or -1.
  std::int64_t FeedInsideRow(Walk& walk, std::int64_t y, Range columns, int sum) const {
    const std::uint16_t* row = sums_.data() + Index(y, 0);
    // Most rows can be passed whole on their tallies; a row that may hold the answer is read as
    // masks straight away.
    if constexpr (Instructions::kTalliesRows) {
      const std::int64_t length = columns.last - columns.first + 1;
      if (walk.MayPass(length)) {
        const RunTally tally = Instructions::Tally(row + columns.first, length, sum);
        if (walk.Pass(tally.larger + tally.equal, tally.equal)) return -1;
      }
    }
    for (std::int64_t last = columns.last; last >= columns.first; last -= kWideMaskWidth) {
      const std::int64_t first = std::max(columns.first, last - kWideMaskWidth + 1);
      const WideSumMasks masks = Instructions::CompareWide(row + first, last - first + 1, sum);
      const int hit = walk.FeedMasks(masks.larger, masks.equal);
      if (hit >= 0) return first + hit;
    }
    return -1;
  }

  std::span<const Pixel> pixels_;
  std::span<const std::uint16_t> sums_;
  std::int32_t height_, width_, rows_, columns_;
  std::int64_t count_, place_;
  RankTracker<kSmallWindow> tracker_{place_};
};

// The medians of rows [first, end) into `result`; false when interrupted.
template <class Instructions>
bool MedianRows(const MedianInput& input, std::int32_t first, std::int32_t end,
                PixelStore& result) {
  return std::int64_t{input.rows} * input.columns <= kSmallWindowCandidates
             ? MedianFilter<true, Instructions>(input).Run(first, end, result)
             : MedianFilter<false, Instructions>(input).Run(first, end, result);
}

// Whether this processor has AVX2 and POPCNT, for MedianRowsAvx2.
bool HasMedianAvx2();
#if defined(__x86_64__) && defined(__GNUC__)
#define NERAV_MEDIAN_AVX2 1
// MedianRows by AVX2 and POPCNT (median_window_avx2.cpp).
bool MedianRowsAvx2(const MedianInput& input, std::int32_t first, std::int32_t end,
                    PixelStore& result);
#endif

// Which instructions the window median takes: the fastest this processor has, or the plain ones
// (for comparing the two).
enum class MedianInstructions { kFastest, kPlain };

// The medians of a picture's pixels in windows of at least two candidates, or an empty store
// when interrupted.
PixelStore MedianWindowPixels(std::span<const Pixel> pixels, std::int32_t height,
                              std::int32_t width, std::int32_t rows, std::int32_t columns,
                              MedianInstructions instructions = MedianInstructions::kFastest);

}  // namespace nerav::filters::median
