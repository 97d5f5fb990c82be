// The AVX2 path of the rotations: four output pixels at a time, every double as the scalar path.
#include "bitmap/transform/rotate_sampling.h"

#ifdef NERAV_ROTATE_AVX2
#include <immintrin.h>

#include <algorithm>
#include <cmath>

namespace nerav::rotate {
namespace {

// The vector paths below repeat the scalar arithmetic operation for operation, four pixels at
// a time, so every coordinate is the same double. They enable AVX2 only, never FMA: a fused
// multiply-add would round differently.
#define NERAV_AVX2 __attribute__((target("avx2")))
// The small steps of a group, always inlined: as calls they pass their vectors through memory.
#define NERAV_AVX2_STEP __attribute__((target("avx2"), always_inline)) inline

// Lanes whose 64-bit mask is set, as a 32-bit mask per lane.
NERAV_AVX2_STEP __m128i NarrowMask(__m256d mask) {
  return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
      _mm256_castpd_si256(mask), _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0)));
}

// Store positions of the pixels at 1-based whole (rows, cols); lanes outside the picture hold
// meaningless values.
NERAV_AVX2_STEP __m128i IndexOf(std::size_t stride, __m128i rows, __m128i cols) {
  const __m128i one = _mm_set1_epi32(1);
  const __m128i row = _mm_sub_epi32(rows, one);
  const __m128i col = _mm_sub_epi32(cols, one);
  return _mm_add_epi32(_mm_mullo_epi32(row, _mm_set1_epi32(static_cast<int>(stride))), col);
}
// The same at coordinates truncated toward zero.
NERAV_AVX2_STEP __m128i TruncatedIndexOf(std::size_t stride, __m256d rows, __m256d cols) {
  return IndexOf(stride, _mm256_cvttpd_epi32(rows), _mm256_cvttpd_epi32(cols));
}

// The four pixels at store positions `index`; with `kChecked`, `fill` wherever `inside` is
// clear, without it every lane must lie inside. Four plain loads beat a gather instruction here.
template <bool kChecked>
NERAV_AVX2_STEP __m128i Load4(const Pixel* pixels, __m128i index, __m256d inside, Pixel fill) {
  __m128i mask = _mm_setzero_si128();
  if constexpr (kChecked) {
    mask = NarrowMask(inside);
    index = _mm_and_si128(index, mask);  // the first pixel stands in outside the picture
  }
  // The indices leave in two 64-bit moves and are split on the integer side, which leaves the
  // load ports to the pixels.
  const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(index));
  const auto high = static_cast<std::uint64_t>(_mm_extract_epi64(index, 1));
  const __m128i loaded = _mm_setr_epi32(static_cast<int>(pixels[static_cast<std::uint32_t>(low)]),
                                        static_cast<int>(pixels[low >> 32]),
                                        static_cast<int>(pixels[static_cast<std::uint32_t>(high)]),
                                        static_cast<int>(pixels[high >> 32]));
  if constexpr (kChecked)
    return _mm_blendv_epi8(_mm_set1_epi32(static_cast<int>(fill)), loaded, mask);
  return loaded;
}

// Lanes of v from lowest up to highest, which counts as inside when highest_included.
NERAV_AVX2_STEP __m256d Within(__m256d v, double lowest, double highest, bool highest_included) {
  const __m256d above = _mm256_cmp_pd(v, _mm256_set1_pd(lowest), _CMP_GE_OQ);
  const __m256d below = highest_included ? _mm256_cmp_pd(v, _mm256_set1_pd(highest), _CMP_LE_OQ)
                                         : _mm256_cmp_pd(v, _mm256_set1_pd(highest), _CMP_LT_OQ);
  return _mm256_and_pd(above, below);
}

template <bool kChecked>
NERAV_AVX2_STEP __m128i Sample4(const TruncatingSampler& s, __m256d row, __m256d col) {
  __m256d inside = _mm256_setzero_pd();
  if constexpr (kChecked) {
    inside = _mm256_and_pd(Within(row, 1, s.height + 1, false), Within(col, 1, s.width + 1, false));
  }
  return Load4<kChecked>(s.pixels, TruncatedIndexOf(s.stride, row, col), inside, 0);
}
NERAV_AVX2_STEP __m128i Combine4(const TruncatingSampler&, __m128i a, __m128i b, __m128i c,
                                 __m128i d) {
  const __m128i mask = _mm_set1_epi32(0x3F3F3F);
  auto quarter = [mask](__m128i v) NERAV_AVX2 { return _mm_and_si128(_mm_srli_epi32(v, 2), mask); };
  return _mm_add_epi32(_mm_add_epi32(quarter(a), quarter(b)),
                       _mm_add_epi32(quarter(c), quarter(d)));
}

template <bool kChecked>
NERAV_AVX2_STEP __m128i Sample4(const RoundingSampler& s, __m256d row, __m256d col) {
  // Converting with the processor's rounding (half to even) gives the whole coordinates of
  // RoundHalfEven at once wherever the pixel lies inside; the test needs the rounded doubles.
  const __m128i index = IndexOf(s.stride, _mm256_cvtpd_epi32(row), _mm256_cvtpd_epi32(col));
  __m256d inside = _mm256_setzero_pd();
  if constexpr (kChecked) {
    const __m256d shift = _mm256_set1_pd(kRoundingShift);
    const __m256d r = _mm256_sub_pd(_mm256_add_pd(row, shift), shift);
    const __m256d k = _mm256_sub_pd(_mm256_add_pd(col, shift), shift);
    inside = _mm256_and_pd(Within(r, 1, s.height, true), Within(k, 1, s.width, true));
  }
  return Load4<kChecked>(s.pixels, index, inside, s.background);
}
// Red and blue summed side by side in 16-bit fields (at most 1020 each), green alone.
NERAV_AVX2_STEP __m128i Combine4(const RoundingSampler&, __m128i a, __m128i b, __m128i c,
                                 __m128i d) {
  const __m128i red_blue = _mm_set1_epi32(0xFF00FF);
  const __m128i green = _mm_set1_epi32(0xFF00);
  auto sum = [](__m128i a1, __m128i b1, __m128i c1, __m128i d1, __m128i mask) NERAV_AVX2 {
    return _mm_add_epi32(_mm_add_epi32(_mm_and_si128(a1, mask), _mm_and_si128(b1, mask)),
                         _mm_add_epi32(_mm_and_si128(c1, mask), _mm_and_si128(d1, mask)));
  };
  return _mm_or_si128(_mm_and_si128(_mm_srli_epi32(sum(a, b, c, d, red_blue), 2), red_blue),
                      _mm_and_si128(_mm_srli_epi32(sum(a, b, c, d, green), 2), green));
}

// How far along an output row the source is fetched ahead: half a tile, found best here.
constexpr double kPrefetchColumns = 32;

// Asks for the cache lines of the first and last of four pixels at 1-based (rows, cols) ahead of
// their use (the two between mostly share their lines); positions
// outside the picture are harmless, as a prefetch never faults.
template <typename Sampler>
NERAV_AVX2_STEP void Prefetch(const Sampler& s, __m256d rows, __m256d cols) {
  const __m128i index = TruncatedIndexOf(s.stride, rows, cols);
  const auto base = reinterpret_cast<std::uintptr_t>(s.pixels);
  const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(index));
  const auto high = static_cast<std::uint64_t>(_mm_extract_epi64(index, 1));
  for (const std::uint64_t at : {low, high >> 32}) {
    const auto offset = static_cast<std::uintptr_t>(static_cast<std::int32_t>(at)) * sizeof(Pixel);
    _mm_prefetch(reinterpret_cast<const char*>(base + offset), _MM_HINT_T0);
  }
}

// Narrows [first, last] to the real columns j where start + slope * j lies in [lowest, highest].
void NarrowToBand(double start, double slope, double lowest, double highest, double& first,
                  double& last) {
  if (slope > 0) {
    first = std::max(first, (lowest - start) / slope);
    last = std::min(last, (highest - start) / slope);
  } else if (slope < 0) {
    first = std::max(first, (highest - start) / slope);
    last = std::min(last, (lowest - start) / slope);
  } else if (!(start >= lowest && start <= highest)) {
    last = -1;
  }
}

// The columns of a row beyond its covered ones whose four samples all lie outside the picture.
// Estimated as the covered ones are, with the margin the other way, then confirmed exactly at
// the nearest such column on each side: every sample's run of inside columns holds the covered
// ones, so a sample outside at a column before them is outside at all columns before that one
// too (and likewise after them).
template <typename Sampler>
void FindBlankColumns(const Sampler& sample, const SamplingGrid& g, std::int32_t width,
                      const double (&offsets)[4][2], RowFrame& f) {
  constexpr double kMargin = 1.0 / 64;
  double earliest = width - 1;
  double latest = 0;
  for (const auto& offset : offsets) {
    double first = 0;
    double last = width - 1;
    NarrowToBand(f.cy + f.dy * g.c + f.cx * g.s + offset[0], -g.s, Sampler::kLowest - kMargin,
                 sample.height + Sampler::kLowest + kMargin, first, last);
    NarrowToBand(f.cx + f.dy * g.s + 1 - f.cx * g.c + offset[1], g.c, Sampler::kLowest - kMargin,
                 sample.width + Sampler::kLowest + kMargin, first, last);
    earliest = std::min(earliest, first);
    latest = std::max(latest, last);
  }
  auto blank = [&](std::int32_t j) {
    const SamplePoints p = PointsOf(g, f, j);
    return !sample.Covers(p.y0, p.x0) && !sample.Covers(p.y1, p.x1) && !sample.Covers(p.y2, p.x2) &&
           !sample.Covers(p.y3, p.x3);
  };
  const auto before = static_cast<std::int32_t>(std::ceil(earliest)) - 1;
  if (before >= 0 && before < f.first_covered && blank(before)) {
    f.blank_before = before + 1;
    f.blank = TurnPixel(sample, g, f, before);
  }
  const auto after = static_cast<std::int32_t>(std::floor(latest)) + 1;
  if (after >= f.last_covered && after < width && blank(after)) {
    f.blank_after = after;
    f.blank = TurnPixel(sample, g, f, after);
  }
}

// The columns of one output row whose four samples all lie inside the picture. Estimated from
// the straight lines the sample points follow, with a margin, then confirmed exactly at both
// ends: along a row every computed coordinate only grows or only shrinks (each step of the
// arithmetic is monotonic), so each sample is inside over one run of columns, and the columns
// between two covered ones are covered too. Empty when unsure.
template <typename Sampler>
void CoveredColumns(const Sampler& sample, const SamplingGrid& g, std::int32_t width, RowFrame& f) {
  f.first_covered = f.last_covered = 0;
  // Moderate steps keep every coordinate finite, so none can be NaN.
  for (double v : {g.s, g.c, g.hs, g.hc, g.ps, g.pc}) {
    if (!(std::fabs(v) <= 1e6)) return;
  }
  constexpr double kMargin = 1.0 / 64;
  const double lowest = Sampler::kLowest + kMargin;
  const double offsets[4][2] = {{0, 0}, {g.hc, g.hs}, {g.pc, g.ps}, {g.hc + g.pc, g.hs + g.ps}};
  double first = 0;
  double last = width - 1;
  for (const auto& offset : offsets) {
    NarrowToBand(f.cy + f.dy * g.c + f.cx * g.s + offset[0], -g.s, lowest,
                 sample.height + Sampler::kLowest - kMargin, first, last);
    NarrowToBand(f.cx + f.dy * g.s + 1 - f.cx * g.c + offset[1], g.c, lowest,
                 sample.width + Sampler::kLowest - kMargin, first, last);
  }
  if (!(first <= last)) return;
  const auto begin = static_cast<std::int32_t>(std::ceil(first));
  const auto end = static_cast<std::int32_t>(std::floor(last)) + 1;
  auto covered = [&](std::int32_t j) {
    const SamplePoints p = PointsOf(g, f, j);
    return sample.Covers(p.y0, p.x0) && sample.Covers(p.y1, p.x1) && sample.Covers(p.y2, p.x2) &&
           sample.Covers(p.y3, p.x3);
  };
  if (!(begin < end && covered(begin) && covered(end - 1))) return;
  f.first_covered = begin;
  f.last_covered = end;
  FindBlankColumns(sample, g, width, offsets, f);
}

// Whole groups of four columns from j0 towards j1, the samples tested against the picture
// when kChecked; returns the first column not done.
template <bool kChecked, typename Sampler>
NERAV_AVX2 std::int32_t TurnGroupsAvx2(const Sampler& sample, const SamplingGrid& g,
                                       const RowFrame& f, std::int32_t j0, std::int32_t j1,
                                       Pixel* out) {
  const __m256d c = _mm256_set1_pd(g.c), s = _mm256_set1_pd(g.s);
  const __m256d hc = _mm256_set1_pd(g.hc), hs = _mm256_set1_pd(g.hs);
  const __m256d pc = _mm256_set1_pd(g.pc), ps = _mm256_set1_pd(g.ps);
  const __m256d centre_x = _mm256_set1_pd(f.cx), one = _mm256_set1_pd(1);
  const __m256d row_term_x = _mm256_set1_pd(f.dy * g.s);
  const __m256d row_start_y = _mm256_set1_pd(f.cy + f.dy * g.c);
  __m256d column = _mm256_add_pd(_mm256_set1_pd(j0), _mm256_setr_pd(0, 1, 2, 3));
  const __m256d ahead_y = _mm256_set1_pd(-kPrefetchColumns * g.s);
  const __m256d ahead_x = _mm256_set1_pd(kPrefetchColumns * g.c);
  std::int32_t j = j0;
  for (; j1 - j >= 4; j += 4) {
    const __m256d dx = _mm256_sub_pd(column, centre_x);
    const __m256d x = _mm256_add_pd(
        _mm256_add_pd(_mm256_add_pd(centre_x, _mm256_mul_pd(dx, c)), row_term_x), one);
    const __m256d y = _mm256_sub_pd(row_start_y, _mm256_mul_pd(dx, s));
    const __m256d y_half = _mm256_add_pd(y, hc), x_half = _mm256_add_pd(x, hs);
    const __m128i value =
        Combine4(sample, Sample4<kChecked>(sample, y, x), Sample4<kChecked>(sample, y_half, x_half),
                 Sample4<kChecked>(sample, _mm256_add_pd(y, pc), _mm256_add_pd(x, ps)),
                 Sample4<kChecked>(sample, _mm256_add_pd(y_half, pc), _mm256_add_pd(x_half, ps)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), value);
    if constexpr (!kChecked)
      Prefetch(sample, _mm256_add_pd(y_half, ahead_y), _mm256_add_pd(x_half, ahead_x));
    column = _mm256_add_pd(column, _mm256_set1_pd(4));
  }
  return j;
}

// As TurnSpan, four columns at a time, without tests over the covered columns and without
// sampling the blank ones.
template <typename Sampler>
NERAV_AVX2 void TurnSpanOf(const Sampler& sample, const SamplingGrid& g, const RowFrame& f,
                           std::int32_t j0, std::int32_t j1, Pixel* out) {
  const std::int32_t blank_end = std::clamp(f.blank_before, j0, j1);
  const std::int32_t covered_begin = std::clamp(f.first_covered, blank_end, j1);
  const std::int32_t covered_end = std::clamp(f.last_covered, covered_begin, j1);
  const std::int32_t blank_begin = std::clamp(f.blank_after, covered_end, j1);
  auto checked = [&](std::int32_t from, std::int32_t to) NERAV_AVX2 {
    TurnSpan(sample, g, f, TurnGroupsAvx2<true>(sample, g, f, from, to, out), to, out);
  };
  std::fill(out + j0, out + blank_end, f.blank);
  checked(blank_end, covered_begin);
  checked(TurnGroupsAvx2<false>(sample, g, f, covered_begin, covered_end, out), covered_end);
  checked(covered_end, blank_begin);
  std::fill(out + blank_begin, out + j1, f.blank);
}

}  // namespace

void TurnSpanAvx2(const TruncatingSampler& sample, const SamplingGrid& g, const RowFrame& f,
                  std::int32_t j0, std::int32_t j1, Pixel* out) {
  TurnSpanOf(sample, g, f, j0, j1, out);
}
void TurnSpanAvx2(const RoundingSampler& sample, const SamplingGrid& g, const RowFrame& f,
                  std::int32_t j0, std::int32_t j1, Pixel* out) {
  TurnSpanOf(sample, g, f, j0, j1, out);
}
void FindCoveredColumns(const TruncatingSampler& sample, const SamplingGrid& g, std::int32_t width,
                        RowFrame& f) {
  CoveredColumns(sample, g, width, f);
}
void FindCoveredColumns(const RoundingSampler& sample, const SamplingGrid& g, std::int32_t width,
                        RowFrame& f) {
  CoveredColumns(sample, g, width, f);
}

}  // namespace nerav::rotate
#endif
