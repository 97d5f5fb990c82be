// MedianCross and MedianWindow: the median by channel sum, ties settled as the exchange ordering
// settles them (see exchange_order.h), over a sliding histogram of channel sums.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/filters/exchange_order.h"

namespace nerav {
namespace {

using filters::ChannelSum;
using filters::RunWalk;

constexpr int kSumCount = 766;
constexpr int kBlockShift = 5;
constexpr int kBlockCount = (kSumCount >> kBlockShift) + 1;

// Where the wanted place of a ranking falls: its sum, how many candidates are brighter, how
// many share its sum, and the exclusive-or of their values (the value itself when alone).
struct RankedSum {
  int sum;
  std::int64_t brighter;
  std::int64_t members;
  Pixel membersXor;
};

// Counts of the channel sums in a window, in single sums and in blocks of 32, with a pointer at
// the sum that holds the wanted place. The pointer follows the window as it slides, usually by
// a few sums, and passes empty blocks in one step.
class RankTracker {
 public:
  explicit RankTracker(std::int64_t place) : place_(place) {}

  void Add(int sum, Pixel value, std::int64_t copies = 1) { Count(sum, value, copies); }
  void Remove(int sum, Pixel value, std::int64_t copies = 1) { Count(sum, value, -copies); }

  RankedSum Find() {
    while (brighter_ >= place_) {
      ++sum_;
      if ((sum_ & kBlockMask) == 0 && BlockCount(sum_) == 0) {
        sum_ += kBlockMask;  // an empty block: the brighter count stays
        continue;
      }
      brighter_ -= single_[Bin(sum_)];
    }
    while (brighter_ + single_[Bin(sum_)] < place_) {
      brighter_ += single_[Bin(sum_)];
      --sum_;
      if ((sum_ & kBlockMask) == kBlockMask && BlockCount(sum_) == 0) sum_ -= kBlockMask;
    }
    return {sum_, brighter_, single_[Bin(sum_)], xor_[Bin(sum_)]};
  }

 private:
  static constexpr int kBlockMask = (1 << kBlockShift) - 1;
  static std::size_t Bin(int sum) { return static_cast<std::size_t>(sum); }
  std::int64_t BlockCount(int sum) const { return block_[static_cast<std::size_t>(sum >> kBlockShift)]; }

  void Count(int sum, Pixel value, std::int64_t change) {
    single_[Bin(sum)] += change;
    block_[static_cast<std::size_t>(sum >> kBlockShift)] += change;
    brighter_ += sum > sum_ ? change : 0;
    xor_[Bin(sum)] ^= (change & 1) != 0 ? value : 0;
  }

  std::int64_t place_;
  int sum_ = kSumCount - 1;
  std::int64_t brighter_ = 0;  // candidates with a sum above sum_
  std::array<std::int64_t, kSumCount> single_{};
  std::array<std::int64_t, kBlockCount> block_{};
  std::array<Pixel, kSumCount> xor_{};
};

// Inclusive range of indices 0..limit-1 covered by `count` positions from `first`.
struct Range {
  std::int64_t first, last;
  bool Empty() const { return first > last; }
};
Range Clip(std::int64_t first, std::int64_t count, std::int64_t limit) {
  return {std::max<std::int64_t>(first, 0), std::min<std::int64_t>(first + count - 1, limit - 1)};
}

// The median window of one pixel (0-based), its part inside the picture and the picture's sums.
struct Window {
  std::int64_t top, left, rows, columns;
  Range inRows, inColumns;
};

class MedianFilter {
 public:
  MedianFilter(std::span<const Pixel> pixels, std::int32_t height, std::int32_t width,
               std::int32_t rows, std::int32_t columns)
      : pixels_(pixels), height_(height), width_(width), rows_(rows), columns_(columns),
        count_(std::int64_t{rows} * columns), place_(count_ / 2 + 1), sums_(pixels.size()) {
    std::transform(pixels.begin(), pixels.end(), sums_.begin(),
                   [](Pixel p) { return static_cast<std::uint16_t>(ChannelSum(p)); });
  }

  // Every pixel's median, visiting rows alternately left to right and right to left so that
  // each step moves the window by one column or one row.
  PixelStore Run() {
    PixelStore result(pixels_.size());
    AddBlock(WindowAt(0, 0));
    for (std::int32_t r = 0; r < height_; ++r) {
      const bool rightward = r % 2 == 0;
      for (std::int32_t i = 0; i < width_; ++i) {
        const std::int32_t c = rightward ? i : width_ - 1 - i;
        if (i > 0) MoveAcross(r, rightward ? c - 1 : c + 1, c);
        result[Index(r, c)] = MedianAt(r, c);
      }
      if (r + 1 < height_) MoveDown(r, rightward ? width_ - 1 : 0);
    }
    return result;
  }

 private:
  std::size_t Index(std::int64_t r, std::int64_t c) const {
    return static_cast<std::size_t>(r * width_ + c);
  }

  Window WindowAt(std::int64_t r, std::int64_t c) const {
    const std::int64_t top = r - rows_ / 2;
    const std::int64_t left = c - columns_ / 2;
    return {top, left, rows_, columns_, Clip(top, rows_, height_), Clip(left, columns_, width_)};
  }

  void AddBlock(const Window& w) {
    for (std::int64_t y = w.inRows.first; y <= w.inRows.last; ++y) UpdateRow(y, w.inColumns, +1);
  }
  void UpdateRow(std::int64_t y, Range columns, int sign) {
    for (std::int64_t x = columns.first; x <= columns.last; ++x) Update(Index(y, x), sign);
  }
  void UpdateColumn(std::int64_t x, Range rows, int sign) {
    if (x < 0 || x >= width_) return;
    for (std::int64_t y = rows.first; y <= rows.last; ++y) Update(Index(y, x), sign);
  }
  void Update(std::size_t index, int sign) {
    sign > 0 ? tracker_.Add(sums_[index], pixels_[index]) : tracker_.Remove(sums_[index], pixels_[index]);
  }

  void MoveAcross(std::int32_t r, std::int32_t from, std::int32_t to) {
    const Window old = WindowAt(r, from);
    const Window now = WindowAt(r, to);
    if (to > from) {
      UpdateColumn(old.left, old.inRows, -1);
      UpdateColumn(now.left + now.columns - 1, now.inRows, +1);
    } else {
      UpdateColumn(old.left + old.columns - 1, old.inRows, -1);
      UpdateColumn(now.left, now.inRows, +1);
    }
  }

  void MoveDown(std::int32_t r, std::int32_t c) {
    const Window old = WindowAt(r, c);
    const Window now = WindowAt(r + 1, c);
    if (old.top >= 0) UpdateRow(old.top, old.inColumns, -1);
    const std::int64_t entering = now.top + now.rows - 1;
    if (entering < height_) UpdateRow(entering, now.inColumns, +1);
  }

  Pixel MedianAt(std::int32_t r, std::int32_t c) {
    const Window w = WindowAt(r, c);
    const Pixel centre = pixels_[Index(r, c)];
    const int centreSum = sums_[Index(r, c)];
    const std::int64_t inside =
        (w.inRows.last - w.inRows.first + 1) * (w.inColumns.last - w.inColumns.first + 1);
    // Positions outside the picture are copies of the centre.
    const std::int64_t outside = count_ - inside;
    tracker_.Add(centreSum, centre, outside);
    const RankedSum ranked = tracker_.Find();
    tracker_.Remove(centreSum, centre, outside);
    if (ranked.members == 1) return ranked.membersXor;
    RunWalk walk(ranked.sum, ranked.members, place_ - 1 - ranked.brighter);

    // Candidates last to first: rows below the picture, then each inside row from the right
    // (positions right of the picture, inside pixels, positions left of it), then rows above.
    if (walk.FeedCopies(centreSum, (w.top + w.rows - 1 - w.inRows.last) * w.columns)) return centre;
    const std::int64_t rightOutside = w.left + w.columns - 1 - w.inColumns.last;
    const std::int64_t leftOutside = w.inColumns.first - w.left;
    for (std::int64_t y = w.inRows.last; y >= w.inRows.first; --y) {
      if (walk.FeedCopies(centreSum, rightOutside)) return centre;
      const std::uint16_t* row = sums_.data() + Index(y, 0);
      for (std::int64_t x = w.inColumns.last; x >= w.inColumns.first; --x) {
        if (walk.Feed(row[x])) return pixels_[Index(y, x)];
      }
      if (walk.FeedCopies(centreSum, leftOutside)) return centre;
    }
    walk.FeedCopies(centreSum, (w.inRows.first - w.top) * w.columns);
    return centre;  // the walk always ends here or earlier: the first member answers last
  }

  std::span<const Pixel> pixels_;
  std::int32_t height_, width_, rows_, columns_;
  std::int64_t count_, place_;
  std::vector<std::uint16_t> sums_;
  RankTracker tracker_{place_};
};

// Median of the five cross candidates, in their order centre, above, below, left, right.
Pixel CrossMedian(const std::array<Pixel, 5>& candidates) {
  constexpr std::int64_t kPlace = 3;
  std::array<int, 5> sums{};
  std::transform(candidates.begin(), candidates.end(), sums.begin(), ChannelSum);
  for (int sum : sums) {
    const auto brighter = std::count_if(sums.begin(), sums.end(), [&](int s) { return s > sum; });
    const auto members = std::count(sums.begin(), sums.end(), sum);
    if (brighter < kPlace && kPlace <= brighter + members) {
      RunWalk walk(sum, members, kPlace - 1 - brighter);
      for (std::size_t i = candidates.size(); i-- > 0;) {
        if (walk.Feed(sums[i])) return candidates[i];
      }
    }
  }
  return candidates[0];  // not reached: some sum always holds the third place
}

}  // namespace

void Bitmap::MedianCross() {
  if (IsEmpty()) return;
  PixelStore result(pixels_.size());
  for (std::int32_t r = 0; r < height_; ++r) {
    const Pixel* row = pixels_.data() + Index(r + 1, 1);
    const Pixel* above = r > 0 ? row - width_ : nullptr;
    const Pixel* below = r + 1 < height_ ? row + width_ : nullptr;
    Pixel* out = result.data() + Index(r + 1, 1);
    for (std::int32_t c = 0; c < width_; ++c) {
      const Pixel p = row[c];
      out[c] = CrossMedian({p, above ? above[c] : p, below ? below[c] : p, c > 0 ? row[c - 1] : p,
                            c + 1 < width_ ? row[c + 1] : p});
    }
  }
  AdoptPixels(std::move(result), height_, width_);
}

void Bitmap::MedianWindow(std::int32_t rows, std::int32_t columns) {
  if (IsEmpty() || rows < 1 || columns < 1 || std::int64_t{rows} * columns < 2) return;
  MedianFilter filter(Pixels(), height_, width_, rows, columns);
  AdoptPixels(filter.Run(), height_, width_);
}

}  // namespace nerav
