// Rotation about the centre by any angle, with four samples per output pixel.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#define NERAV_ROTATE_AVX2 1
#endif

#include "bitmap/bitmap.h"

namespace nerav {
namespace {

constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;

// The turned axes of the sampling grid: a step along an output row moves by (c, -s) in
// (column, row), and the three further samples lie half a pixel away along both turned axes.
struct SamplingGrid {
  double s, c, hs, hc, ps, pc;
};

SamplingGrid MakeGrid(double angle, double zoom) {
  const double theta = angle * kPi / 180;
  return {std::sin(theta) / zoom,
          std::cos(theta) / zoom,
          std::sin(theta) / 2 / zoom,
          std::cos(theta) / 2 / zoom,
          std::sin(theta + kHalfPi) / 2 / zoom,
          std::cos(theta + kHalfPi) / 2 / zoom};
}

// Round half to even for |x| < 2^51, as the processor rounds by default. Larger values may
// come back changed, but never as a position inside a picture.
constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 * 2^52
double RoundHalfEven(double x) {
  return (x + kRoundingShift) - kRoundingShift;
}

#ifdef NERAV_ROTATE_AVX2
// The vector paths below repeat the scalar arithmetic operation for operation, four pixels at
// a time, so every coordinate is the same double. They enable AVX2 only, never FMA: a fused
// multiply-add would round differently.
#define NERAV_AVX2 __attribute__((target("avx2")))

// Lanes whose 64-bit mask is set, as a 32-bit mask per lane.
NERAV_AVX2 __m128i NarrowMask(__m256d mask) {
  return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
      _mm256_castpd_si256(mask), _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0)));
}

// Four pixels at 1-based (rows, cols), integral and inside wherever `inside` is set; `fill`
// elsewhere.
NERAV_AVX2 __m128i GatherInside(const Pixel* pixels, std::size_t stride, __m256d inside,
                                __m256d rows, __m256d cols, Pixel fill) {
  const __m128i one = _mm_set1_epi32(1);
  const __m128i row = _mm_sub_epi32(_mm256_cvttpd_epi32(rows), one);
  const __m128i col = _mm_sub_epi32(_mm256_cvttpd_epi32(cols), one);
  const __m128i index =
      _mm_add_epi32(_mm_mullo_epi32(row, _mm_set1_epi32(static_cast<int>(stride))), col);
  const __m128i mask = NarrowMask(inside);
  alignas(16) std::uint32_t at[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_and_si128(index, mask));
  const __m128i loaded =
      _mm_setr_epi32(static_cast<int>(pixels[at[0]]), static_cast<int>(pixels[at[1]]),
                     static_cast<int>(pixels[at[2]]), static_cast<int>(pixels[at[3]]));
  return _mm_blendv_epi8(_mm_set1_epi32(static_cast<int>(fill)), loaded, mask);
}
#endif

// Samples a picture by truncating coordinates; black outside.
struct TruncatingSampler {
  const Pixel* pixels;
  double height, width;
  std::size_t stride;
  Pixel operator()(double row, double col) const {
    if (!(row >= 1 && row < height + 1 && col >= 1 && col < width + 1)) return 0;
    return pixels[(static_cast<std::size_t>(row) - 1) * stride + static_cast<std::size_t>(col) - 1];
  }
  // Every sample quartered before adding; no channel can carry into the next.
  static Pixel Combine(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr Pixel kQuarterMask = 0x3F3F3F;
    return ((a >> 2) & kQuarterMask) + ((b >> 2) & kQuarterMask) + ((c >> 2) & kQuarterMask) +
           ((d >> 2) & kQuarterMask);
  }
#ifdef NERAV_ROTATE_AVX2
  NERAV_AVX2 __m128i Sample4(__m256d row, __m256d col) const {
    const __m256d one = _mm256_set1_pd(1);
    const __m256d inside =
        _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(row, one, _CMP_GE_OQ),
                                    _mm256_cmp_pd(row, _mm256_set1_pd(height + 1), _CMP_LT_OQ)),
                      _mm256_and_pd(_mm256_cmp_pd(col, one, _CMP_GE_OQ),
                                    _mm256_cmp_pd(col, _mm256_set1_pd(width + 1), _CMP_LT_OQ)));
    return GatherInside(pixels, stride, inside, row, col, 0);
  }
  NERAV_AVX2 static __m128i Combine4(__m128i a, __m128i b, __m128i c, __m128i d) {
    const __m128i mask = _mm_set1_epi32(0x3F3F3F);
    auto quarter = [mask](__m128i v)
                       NERAV_AVX2 { return _mm_and_si128(_mm_srli_epi32(v, 2), mask); };
    return _mm_add_epi32(_mm_add_epi32(quarter(a), quarter(b)),
                         _mm_add_epi32(quarter(c), quarter(d)));
  }
#endif
};

// Samples a picture by rounding coordinates half to even; the background outside.
struct RoundingSampler {
  const Pixel* pixels;
  double height, width;
  std::size_t stride;
  Pixel background;
  Pixel operator()(double row, double col) const {
    const double r = RoundHalfEven(row);
    const double k = RoundHalfEven(col);
    if (!(r >= 1 && r <= height && k >= 1 && k <= width)) return background;
    return pixels[(static_cast<std::size_t>(r) - 1) * stride + static_cast<std::size_t>(k) - 1];
  }
  // The exact mean of each channel; the top byte becomes 0.
  static Pixel Combine(Pixel a, Pixel b, Pixel c, Pixel d) {
    Pixel result = 0;
    for (unsigned shift = 0; shift < 24; shift += 8) {
      const Pixel sum = ((a >> shift) & 255U) + ((b >> shift) & 255U) + ((c >> shift) & 255U) +
                        ((d >> shift) & 255U);
      result |= (sum >> 2) << shift;
    }
    return result;
  }
#ifdef NERAV_ROTATE_AVX2
  NERAV_AVX2 __m128i Sample4(__m256d row, __m256d col) const {
    const __m256d shift = _mm256_set1_pd(kRoundingShift);
    const __m256d r = _mm256_sub_pd(_mm256_add_pd(row, shift), shift);
    const __m256d k = _mm256_sub_pd(_mm256_add_pd(col, shift), shift);
    const __m256d one = _mm256_set1_pd(1);
    const __m256d inside =
        _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(r, one, _CMP_GE_OQ),
                                    _mm256_cmp_pd(r, _mm256_set1_pd(height), _CMP_LE_OQ)),
                      _mm256_and_pd(_mm256_cmp_pd(k, one, _CMP_GE_OQ),
                                    _mm256_cmp_pd(k, _mm256_set1_pd(width), _CMP_LE_OQ)));
    return GatherInside(pixels, stride, inside, r, k, background);
  }
  // Red and blue summed side by side in 16-bit fields (at most 1020 each), green alone.
  NERAV_AVX2 static __m128i Combine4(__m128i a, __m128i b, __m128i c, __m128i d) {
    const __m128i red_blue = _mm_set1_epi32(0xFF00FF);
    const __m128i green = _mm_set1_epi32(0xFF00);
    auto sum = [](__m128i a1, __m128i b1, __m128i c1, __m128i d1, __m128i mask) NERAV_AVX2 {
      return _mm_add_epi32(_mm_add_epi32(_mm_and_si128(a1, mask), _mm_and_si128(b1, mask)),
                           _mm_add_epi32(_mm_and_si128(c1, mask), _mm_and_si128(d1, mask)));
    };
    return _mm_or_si128(_mm_and_si128(_mm_srli_epi32(sum(a, b, c, d, red_blue), 2), red_blue),
                        _mm_and_si128(_mm_srli_epi32(sum(a, b, c, d, green), 2), green));
  }
#endif
};

// Output pixel (H - i, j + 1) combines the four samples around the source point of (i, j);
// the coordinates are computed term by term in the order written, so results are exact.
template <typename Sampler>
Pixel TurnPixel(const Sampler& sample, const SamplingGrid& g, double cy, double cx, double dy,
                std::int32_t j) {
  const double dx = j - cx;
  const double x = cx + dx * g.c + dy * g.s + 1;
  const double y = cy + dy * g.c - dx * g.s;
  return Sampler::Combine(sample(y, x), sample(y + g.hc, x + g.hs), sample(y + g.pc, x + g.ps),
                          sample(y + g.hc + g.pc, x + g.hs + g.ps));
}

// Columns [j0, j1) of the output row of i = cy - dy.
template <typename Sampler>
void TurnSpan(const Sampler& sample, const SamplingGrid& g, double cy, double cx, double dy,
              std::int32_t j0, std::int32_t j1, Pixel* out) {
  for (std::int32_t j = j0; j < j1; ++j) out[j] = TurnPixel(sample, g, cy, cx, dy, j);
}

#ifdef NERAV_ROTATE_AVX2
// As TurnSpan, four columns at a time; the terms that do not depend on the column are the
// same doubles as in TurnPixel.
template <typename Sampler>
NERAV_AVX2 void TurnSpanAvx2(const Sampler& sample, const SamplingGrid& g, double cy, double cx,
                             double dy, std::int32_t j0, std::int32_t j1, Pixel* out) {
  const __m256d c = _mm256_set1_pd(g.c), s = _mm256_set1_pd(g.s);
  const __m256d hc = _mm256_set1_pd(g.hc), hs = _mm256_set1_pd(g.hs);
  const __m256d pc = _mm256_set1_pd(g.pc), ps = _mm256_set1_pd(g.ps);
  const __m256d centre_x = _mm256_set1_pd(cx), one = _mm256_set1_pd(1);
  const __m256d row_term_x = _mm256_set1_pd(dy * g.s);
  const __m256d row_start_y = _mm256_set1_pd(cy + dy * g.c);
  __m256d column = _mm256_add_pd(_mm256_set1_pd(j0), _mm256_setr_pd(0, 1, 2, 3));
  std::int32_t j = j0;
  for (; j1 - j >= 4; j += 4) {
    const __m256d dx = _mm256_sub_pd(column, centre_x);
    const __m256d x = _mm256_add_pd(
        _mm256_add_pd(_mm256_add_pd(centre_x, _mm256_mul_pd(dx, c)), row_term_x), one);
    const __m256d y = _mm256_sub_pd(row_start_y, _mm256_mul_pd(dx, s));
    const __m256d y_half = _mm256_add_pd(y, hc), x_half = _mm256_add_pd(x, hs);
    const __m128i value =
        Sampler::Combine4(sample.Sample4(y, x), sample.Sample4(y_half, x_half),
                          sample.Sample4(_mm256_add_pd(y, pc), _mm256_add_pd(x, ps)),
                          sample.Sample4(_mm256_add_pd(y_half, pc), _mm256_add_pd(x_half, ps)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), value);
    column = _mm256_add_pd(column, _mm256_set1_pd(4));
  }
  TurnSpan(sample, g, cy, cx, dy, j, j1, out);
}
#endif

// The output is produced in tiles: the samples of one tile come from a small turned patch of
// the source that stays in the cache.
template <typename Sampler>
PixelStore TurnByGrid(const Sampler& sample, std::int32_t height, std::int32_t width,
                      const SamplingGrid& g) {
  constexpr std::int32_t kTileRows = 32;
  constexpr std::int32_t kTileCols = 64;
  PixelStore turned(static_cast<std::size_t>(height) * static_cast<std::size_t>(width));
  auto span = &TurnSpan<Sampler>;
#ifdef NERAV_ROTATE_AVX2
  // The vector path indexes pixels with 32-bit integers.
  if (__builtin_cpu_supports("avx2") &&
      turned.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    span = &TurnSpanAvx2<Sampler>;
  }
#endif
  const double cy = height / 2.0;
  const double cx = width / 2.0;
  for (std::int32_t i0 = 0; i0 < height; i0 += kTileRows) {
    const std::int32_t i1 = std::min(height, i0 + kTileRows);
    for (std::int32_t j0 = 0; j0 < width; j0 += kTileCols) {
      const std::int32_t j1 = std::min(width, j0 + kTileCols);
      for (std::int32_t i = i0; i < i1; ++i) {
        Pixel* out = turned.data() + static_cast<std::size_t>(height - 1 - i) * width;
        span(sample, g, cy, cx, cy - i, j0, j1, out);
      }
    }
  }
  return turned;
}

}  // namespace

void Bitmap::Rotate(double angle) {
  if (IsEmpty()) {
    SetSize(1, 1);
    return;
  }
  const TruncatingSampler sampler{pixels_.data(), static_cast<double>(height_),
                                  static_cast<double>(width_), static_cast<std::size_t>(width_)};
  // Dividing by a zoom of 1 changes no value.
  AdoptPixels(TurnByGrid(sampler, height_, width_, MakeGrid(angle, 1.0)), height_, width_);
}

void Bitmap::RotateZoom(double angle, double zoom, std::int32_t background) {
  if (IsEmpty()) {
    SetSize(1, 1);
    return;
  }
  const RoundingSampler sampler{pixels_.data(), static_cast<double>(height_),
                                static_cast<double>(width_), static_cast<std::size_t>(width_),
                                static_cast<Pixel>(background)};
  AdoptPixels(TurnByGrid(sampler, height_, width_, MakeGrid(angle, zoom)), height_, width_);
}

}  // namespace nerav
