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
//
// The walk that finds the wanted member of that queue is in median_walk.h.
#pragma once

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

}  // namespace nerav::filters
