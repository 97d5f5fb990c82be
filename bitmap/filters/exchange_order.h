// Which pixel the median filters' exchange ordering puts at a given place, found without sorting.
//
// The ordering visits candidates l = 1..N and, for m = 1..l, exchanges e_l and e_m when
// sum(e_l) > sum(e_m). Before step l the first l - 1 places are sorted brightest first, and step l
// does this to them:
// - the new candidate x lands behind every candidate whose sum is at least its own, so it joins
//   the end of the run of candidates with its own sum;
// - every run of a smaller sum moves one place down and its first member goes to its end (the
//   carried element passes its equals and takes the place of the first strictly darker one).
// So the candidates of one sum v form a queue: a candidate of sum v joins its end, and each later
// candidate of a larger sum, arriving while the queue holds anyone, moves its head to its end.
// Once the ranking has told which sum v sits at the wanted place and at which offset t within
// the run of v, the queue is replayed backwards: walking the candidates from the last to the
// first, the j-th member of the run (counted in arrival order) was followed by r larger
// candidates; before those r turns the wanted slot was (t + r) mod j, and if that is the last
// slot, j itself is the answer; otherwise the walk goes on with j - 1.
//
// The walk keeps one number for this, its slack s = j - 1 - t - r: every candidate of sum v or
// larger that the walk passes lowers it by one, and at the j-th member, the answer is that member
// when s mod j = 0, and otherwise s becomes (s mod j) - 1. While s is positive, s mod j = s, so a
// member only lowers it like a larger candidate: a stretch of candidates can be passed at once
// when s is at least the number of its candidates of sum v or larger.
#pragma once

#include <bit>
#include <cstdint>

#include "bitmap/bitmap.h"

namespace nerav::filters {

// Channel sum of a pixel, 0..765; the top byte plays no part.
inline int ChannelSum(Pixel p) {
  return static_cast<int>((p & 255U) + ((p >> 8) & 255U) + ((p >> 16) & 255U));
}

// Set bits of a word, inline: without a processor flag std::popcount becomes a library call.
struct PortableBitCount {
  static int Of(std::uint32_t x) {
    x -= (x >> 1) & 0x55555555U;
    x = (x & 0x33333333U) + ((x >> 2) & 0x33333333U);
    x = (x + (x >> 4)) & 0x0F0F0F0FU;
    return static_cast<int>((x * 0x01010101U) >> 24);
  }
  static int Of(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555U;
    x = (x & 0x3333333333333333U) + ((x >> 2) & 0x3333333333333333U);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FU;
    return static_cast<int>((x * 0x0101010101010101U) >> 56);
  }
};

// The backward walk over one window's candidates, fed last candidate first; BitCount counts the
// set bits of the masks it is fed.
template <class BitCount = PortableBitCount>
class RunWalk {
 public:
  // sum: the sum at the wanted place; members: how many candidates have it; offset: the wanted
  // place's 0-based offset within their run.
  RunWalk(int sum, std::int64_t members, std::int64_t offset)
      : sum_(sum), members_(members), slack_(members - 1 - offset) {}

  // Feeds one candidate; true when it is the one at the wanted place.
  bool Feed(int sum) {
    if (sum < sum_) return false;
    if (sum > sum_) {
      --slack_;
      return false;
    }
    return Member();
  }

  // Feeds up to 32 or 64 consecutive candidates at once, given as masks: bit i set in `larger`
  // when the i-th of them has a larger sum, in `equal` when it has the wanted sum; the highest
  // bit is the last candidate. Answers the bit of the candidate at the wanted place, or -1.
  template <class Word>
  int FeedMasks(Word larger, Word equal) {
    Word counted = larger | equal;
    if (Pass(BitCount::Of(counted), equal == 0 ? 0 : BitCount::Of(equal))) return -1;
    while (equal != 0) {
      const int bit = static_cast<int>(std::bit_width(equal)) - 1;
      const Word below = (Word{1} << bit) - 1;
      slack_ -= BitCount::Of(counted & ~below) - 1;  // those before the member, not the member
      counted &= below;
      if (Member()) return bit;
      equal &= below;
    }
    slack_ -= BitCount::Of(counted);
    return -1;
  }

  // Passes a stretch of candidates, `counted` of them of the wanted sum or larger and `equal` of
  // the wanted sum, when none of them can be the answer; false, with nothing fed, when one may.
  bool Pass(std::int64_t counted, std::int64_t equal) {
    if (equal != 0 && slack_ < counted) return false;
    slack_ -= counted;
    members_ -= equal;
    return true;
  }

  // Whether a stretch of this many candidates is sure to be passed, or worth a tally first: the
  // slack outlasts it, or one member is left, which the tally tells it holds or not.
  bool MayPass(std::int64_t candidates) const { return members_ == 1 || slack_ >= candidates; }

  // Feeds `count` consecutive copies of one candidate; true when one of them is the answer.
  bool FeedCopies(int sum, std::int64_t count) {
    if (count <= 0 || sum < sum_) return false;
    if (sum > sum_) {
      slack_ -= count;
      return false;
    }
    if (Member()) return true;
    // The slack is no longer negative: the other copies lower it until one finds it at zero.
    const std::int64_t rest = count - 1;
    if (rest > slack_) return true;
    slack_ -= rest;
    members_ -= rest;
    return false;
  }

 private:
  // The walk reaches a member.
  bool Member() {
    std::int64_t rest = slack_;
    if (rest < 0) {
      rest += members_;  // usually enough: a division takes longer than the rest of a step
      if (rest < 0) {
        rest %= members_;
        if (rest < 0) rest += members_;
      }
    }
    if (rest == 0) return true;
    slack_ = rest - 1;
    --members_;
    return false;
  }

  int sum_;
  std::int64_t members_;
  std::int64_t slack_;
};

}  // namespace nerav::filters
