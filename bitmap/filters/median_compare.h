// The window median's compares: a run of channel sums set against the wanted sum, as bit masks
// (one bit a candidate, for the walk to step through) or as a tally (two counts for the whole
// run: how many candidates are larger, how many equal, enough to pass the run in one step).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nerav::filters::median {

// Which of 16 sums are larger than `sum` and which equal it, as bit masks: bits 0-7 for
// low[0..7], bits 8-15 for high[0..7], only the bits of `kept`. The two halves are the two
// halves of a run of 16 sums, or two rows of a narrow window.
constexpr int kMaskWidth = 16;
constexpr int kHalfWidth = 8;
struct SumMasks {
  std::uint32_t larger, equal;
};
inline SumMasks CompareSums(const std::uint16_t* low, const std::uint16_t* high, int sum,
                            std::uint32_t kept) {
  SumMasks masks{0, 0};
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(sum));
  const __m128i lowLanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low));
  const __m128i highLanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(high));
  const auto bits = [](__m128i lowTest, __m128i highTest) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(lowTest, highTest)));
  };
  masks.larger = bits(_mm_cmpgt_epi16(lowLanes, wanted), _mm_cmpgt_epi16(highLanes, wanted));
  masks.equal = bits(_mm_cmpeq_epi16(lowLanes, wanted), _mm_cmpeq_epi16(highLanes, wanted));
#else
  for (int i = 0; i < kHalfWidth; ++i) {
    masks.larger |= std::uint32_t{low[i] > sum} << i | std::uint32_t{high[i] > sum}
                                                           << (i + kHalfWidth);
    masks.equal |= std::uint32_t{low[i] == sum} << i | std::uint32_t{high[i] == sum}
                                                           << (i + kHalfWidth);
  }
#endif
  return {masks.larger & kept, masks.equal & kept};
}
inline std::uint32_t LowBits(std::int64_t count) {
  return (std::uint32_t{1} << count) - 1;
}

// The same for a run of up to 64 sums, bit i for sums[i]; reads 64 sums whatever the count.
constexpr int kWideMaskWidth = 64;
struct WideSumMasks {
  std::uint64_t larger, equal;
};
inline WideSumMasks CompareWideRun(const std::uint16_t* sums, std::int64_t count, int sum) {
  WideSumMasks masks{0, 0};
  for (int part = 0; part < kWideMaskWidth / kMaskWidth; ++part) {
    const std::uint16_t* low = sums + part * kMaskWidth;
    const SumMasks some = CompareSums(low, low + kHalfWidth, sum, 0xFFFF);
    masks.larger |= std::uint64_t{some.larger} << (part * kMaskWidth);
    masks.equal |= std::uint64_t{some.equal} << (part * kMaskWidth);
  }
  const std::uint64_t kept =
      count >= kWideMaskWidth ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
  return {masks.larger & kept, masks.equal & kept};
}

// How many of a run of sums are larger than `sum` and how many equal it. The run may be read up
// to 8 sums beyond its end.
struct RunTally {
  std::int64_t larger, equal;
};
inline RunTally TallyRun(const std::uint16_t* sums, std::int64_t length, int sum) {
  RunTally tally{0, 0};
#if defined(__SSE2__)
  // Eight counts of each to a vector, added up before any of them can overflow.
  constexpr std::int64_t kLanes = 8;
  constexpr std::int64_t kStretch = kLanes * 32767;
  alignas(16) static constexpr std::array<std::uint16_t, 2 * kLanes> kTailMasks{
      0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(sum));
  const auto total = [](__m128i counts) {
    __m128i pairs = _mm_madd_epi16(counts, _mm_set1_epi16(1));
    pairs = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(1, 0, 3, 2)));
    pairs = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1)));
    return std::int64_t{_mm_cvtsi128_si32(pairs)};
  };
  for (std::int64_t start = 0; start < length; start += kStretch) {
    const std::int64_t end = std::min(length, start + kStretch);
    __m128i larger = _mm_setzero_si128();
    __m128i equal = _mm_setzero_si128();
    std::int64_t i = start;
    for (; i + kLanes <= end; i += kLanes) {
      const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + i));
      larger = _mm_sub_epi16(larger, _mm_cmpgt_epi16(lanes, wanted));
      equal = _mm_sub_epi16(equal, _mm_cmpeq_epi16(lanes, wanted));
    }
    if (i < end) {
      const __m128i kept =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailMasks.data() + kLanes - (end - i)));
      const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + i));
      larger = _mm_sub_epi16(larger, _mm_and_si128(kept, _mm_cmpgt_epi16(lanes, wanted)));
      equal = _mm_sub_epi16(equal, _mm_and_si128(kept, _mm_cmpeq_epi16(lanes, wanted)));
    }
    tally.larger += total(larger);
    tally.equal += total(equal);
  }
#else
  for (std::int64_t i = 0; i < length; ++i) {
    tally.larger += sums[i] > sum;
    tally.equal += sums[i] == sum;
  }
#endif
  return tally;
}

}  // namespace nerav::filters::median
