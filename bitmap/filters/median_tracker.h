// The window median's rank tracker: counts of the channel sums in the window, with a pointer
// at the sum that holds the wanted place, following the window as it slides.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "bitmap/bitmap.h"

namespace nerav::filters::median {

constexpr int kSumCount = 766;
constexpr int kBlockShift = 5;
constexpr int kBlockCount = (kSumCount >> kBlockShift) + 1;

// Where the wanted place of a ranking falls: its sum, how many candidates are brighter, how
// many share its sum, and the exclusive-or of their values (the value itself when alone), when
// known.
struct RankedSum {
  int sum;
  std::int64_t brighter;
  std::int64_t members;
  Pixel membersXor;
};

// Counts of the channel sums in a window, with a pointer at the sum that holds the wanted place;
// the pointer follows the window as it slides.
// - A small window (kSmallWindow) also keeps, for each sum, the exclusive-or of its candidates'
//   values, which is the value itself when it is alone, as it often is there. Its median jumps
//   far, so it also counts sums in blocks of 32, and the pointer passes empty blocks in one step.
// - A large window keeps neither. Its median sum is rarely alone and moves by a few sums; the
//   values' reads and the block counts would cost a fifth of its time.
template <bool kSmallWindow>
class RankTracker {
 public:
  explicit RankTracker(std::int64_t place) : place_(place) {}

  // `change` copies of a candidate join the window (or leave it, when negative); `value` only
  // counts in a small window. Written without branches: whether a sum lies above the pointer
  // follows no pattern.
  void Count(int sum, Pixel value, std::int64_t change) {
    SumBin& bin = bins_[static_cast<std::size_t>(sum)];
    bin.count += change;
    if constexpr (kSmallWindow) {
      bin.valuesXor ^= value & (0U - static_cast<Pixel>(change & 1));
      block_[static_cast<std::size_t>(sum >> kBlockShift)] += change;
    }
    brighter_ += change & -static_cast<std::int64_t>(sum > sum_);
  }

  // The sum at the wanted place; its members' exclusive-or only in a small window.
  RankedSum Find() {
    while (brighter_ >= place_) {
      ++sum_;
      if (IsEmptyBlock(sum_, 0)) {
        sum_ += kBlockMask;  // the brighter count stays
        continue;
      }
      brighter_ -= bins_[static_cast<std::size_t>(sum_)].count;
    }
    while (brighter_ + bins_[static_cast<std::size_t>(sum_)].count < place_) {
      brighter_ += bins_[static_cast<std::size_t>(sum_)].count;
      --sum_;
      if (IsEmptyBlock(sum_, kBlockMask)) sum_ -= kBlockMask;
    }
    const SumBin& bin = bins_[static_cast<std::size_t>(sum_)];
    if constexpr (kSmallWindow) return {sum_, brighter_, bin.count, bin.valuesXor};
    return {sum_, brighter_, bin.count, 0};
  }

 private:
  struct CountOnly {
    std::int64_t count = 0;
  };
  struct CountAndValues {
    std::int64_t count = 0;
    Pixel valuesXor = 0;
  };
  using SumBin = std::conditional_t<kSmallWindow, CountAndValues, CountOnly>;
  static constexpr int kBlockMask = (1 << kBlockShift) - 1;

  // Whether `sum` is the first (or last) of an empty block of sums; known in small windows only.
  bool IsEmptyBlock(int sum, int end) const {
    return kSmallWindow && (sum & kBlockMask) == end &&
           block_[static_cast<std::size_t>(sum >> kBlockShift)] == 0;
  }

  std::int64_t place_;
  int sum_ = kSumCount - 1;
  std::int64_t brighter_ = 0;  // candidates with a sum above sum_
  std::array<SumBin, kSumCount> bins_{};
  std::array<std::int64_t, kSmallWindow ? kBlockCount : 0> block_{};
};

}  // namespace nerav::filters::median
