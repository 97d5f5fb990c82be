// Reading a thresholded row as a mask, 32 pixels at a time (the caller does the rest): the channel
// sums come from two multiply-adds of the pixel bytes, and the comparisons are packed down to
// bytes.
#include "bitmap/filters/threshold_mask_avx2.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace nerav::filters {

#if defined(__x86_64__)

bool HasAvx2() {
  return __builtin_cpu_supports("avx2");
}

__attribute__((target("avx2"))) std::size_t ThresholdMaskAvx2(const Pixel* row, std::size_t w,
                                                              std::int32_t sum_limit,
                                                              std::uint8_t below,
                                                              std::uint8_t at_or_above,
                                                              std::uint8_t* mark) {
  const __m256i channel_weights = _mm256_set1_epi32(0x00010101);  // red, green, blue; not the top
  const __m256i ones = _mm256_set1_epi16(1);
  const __m256i limit = _mm256_set1_epi32(sum_limit);
  const __m256i base = _mm256_set1_epi8(static_cast<char>(at_or_above));
  const __m256i flip = _mm256_set1_epi8(static_cast<char>(below ^ at_or_above));
  // The two packs interleave the four groups of eight within each half; this puts them back.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  auto below_limit = [&](std::size_t c) __attribute__((target("avx2"))) {
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + c));
    const __m256i sums = _mm256_madd_epi16(_mm256_maddubs_epi16(pixels, channel_weights), ones);
    return _mm256_cmpgt_epi32(limit, sums);
  };
  std::size_t c = 0;
  for (; c + 32 <= w; c += 32) {
    const __m256i low = _mm256_packs_epi32(below_limit(c), below_limit(c + 8));
    const __m256i high = _mm256_packs_epi32(below_limit(c + 16), below_limit(c + 24));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packs_epi16(low, high), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(mark + c),
                        _mm256_xor_si256(base, _mm256_and_si256(bytes, flip)));
  }
  return c;
}

#else

bool HasAvx2() {
  return false;
}
std::size_t ThresholdMaskAvx2(const Pixel*, std::size_t, std::int32_t, std::uint8_t, std::uint8_t,
                              std::uint8_t*) {
  return 0;
}

#endif

}  // namespace nerav::filters
