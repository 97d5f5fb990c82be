// The walk: which candidate the exchange ordering (exchange_order.h) puts at the wanted place,
// found by going back over the window's candidates once, without sorting.
//
// The words of the median filters, in plain terms:
// - walk: a pass over the window's candidates from the last one fed to the first, looking for
//   the one member of the wanted sum's run that the ordering leaves at the wanted place. The
//   walk knows that sum, how many candidates share it (its members) and the wanted offset
//   within their run before it starts; the rank tracker (median_tracker.h) told it.
// - slack: the one number the walk keeps. It is how many more candidates of the wanted sum or
//   larger the walk may pass before a member it reaches can be the answer; each such candidate
//   passed lowers it by one. While it is at least the length of a stretch, the whole stretch can
//   be passed at once.
// - tally: the counts of a stretch (a row of the window, say), how many of its candidates are
//   larger than the wanted sum and how many equal it; with those the walk passes the stretch in
//   one step instead of candidate by candidate (median_compare.h makes them).
//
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

#include "bitmap/filters/exchange_order.h"

namespace nerav::filters {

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
