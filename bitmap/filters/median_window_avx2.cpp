// The window median by AVX2 and POPCNT: runs of sums become masks sixteen at a time, and one
// instruction counts their bits, so every row the walk crosses is read as masks.
#include "bitmap/filters/median_window.h"

#ifdef NERAV_MEDIAN_AVX2
#include <immintrin.h>

namespace nerav::filters::median {
namespace {

#define NERAV_AVX2 __attribute__((target("avx2,popcnt")))

struct Avx2Instructions {
  struct BitCount {
    NERAV_AVX2 static int Of(std::uint32_t x) { return __builtin_popcount(x); }
    NERAV_AVX2 static int Of(std::uint64_t x) { return __builtin_popcountll(x); }
  };
  static constexpr bool kTalliesRows = false;

  // Which of up to 64 sums are larger than `sum` and which equal it; reads 64 sums.
  NERAV_AVX2 static WideSumMasks CompareWide(const std::uint16_t* sums, std::int64_t count,
                                             int sum) {
    const __m256i wanted = _mm256_set1_epi16(static_cast<short>(sum));
    // Packing interleaves the halves of two vectors; the permutation puts them back in order.
    const auto bits = [](__m256i first, __m256i second) NERAV_AVX2 {
      const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packs_epi16(first, second), 0xD8);
      return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes))};
    };
    WideSumMasks masks{0, 0};
    for (int part = 0; part < 2; ++part) {
      const std::uint16_t* at = sums + part * 32;
      const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
      const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 16));
      masks.larger |= bits(_mm256_cmpgt_epi16(first, wanted), _mm256_cmpgt_epi16(second, wanted))
                      << (part * 32);
      masks.equal |= bits(_mm256_cmpeq_epi16(first, wanted), _mm256_cmpeq_epi16(second, wanted))
                     << (part * 32);
    }
    const std::uint64_t kept =
        count >= kWideMaskWidth ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    return {masks.larger & kept, masks.equal & kept};
  }
};

}  // namespace

bool HasMedianAvx2() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}

// Flattened, so that the whole filter is built for AVX2 around the steps above.
NERAV_AVX2 __attribute__((flatten)) bool MedianRowsAvx2(const MedianInput& input,
                                                        std::int32_t first, std::int32_t end,
                                                        PixelStore& result) {
  return MedianRows<Avx2Instructions>(input, first, end, result);
}

}  // namespace nerav::filters::median

#else

namespace nerav::filters::median {
bool HasMedianAvx2() {
  return false;
}
}  // namespace nerav::filters::median

#endif
