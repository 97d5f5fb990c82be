// Rotation about the centre by any angle, with four samples per output pixel.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#define NERAV_ROTATE_AVX2 1
#endif

#include "bitmap/bitmap.h"
#include "bitmap/interrupt.h"
#include "bitmap/pixel_math.h"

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

// Store positions of the pixels at 1-based (rows, cols) truncated toward zero; lanes outside
// the picture hold meaningless values.
NERAV_AVX2 __m128i IndexOf(std::size_t stride, __m256d rows, __m256d cols) {
  const __m128i one = _mm_set1_epi32(1);
  const __m128i row = _mm_sub_epi32(_mm256_cvttpd_epi32(rows), one);
  const __m128i col = _mm_sub_epi32(_mm256_cvttpd_epi32(cols), one);
  return _mm_add_epi32(_mm_mullo_epi32(row, _mm_set1_epi32(static_cast<int>(stride))), col);
}

// Four pixels at 1-based (rows, cols); with `kChecked`, `fill` wherever `inside` is clear,
// without it every lane must lie inside. Four plain loads beat a gather instruction here.
template <bool kChecked>
NERAV_AVX2 __m128i Load4(const Pixel* pixels, std::size_t stride, __m256d inside, __m256d rows,
                         __m256d cols, Pixel fill) {
  __m128i index = IndexOf(stride, rows, cols);
  __m128i mask = _mm_setzero_si128();
  if constexpr (kChecked) {
    mask = NarrowMask(inside);
    index = _mm_and_si128(index, mask);  // the first pixel stands in outside the picture
  }
  alignas(16) std::uint32_t at[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
  const __m128i loaded =
      _mm_setr_epi32(static_cast<int>(pixels[at[0]]), static_cast<int>(pixels[at[1]]),
                     static_cast<int>(pixels[at[2]]), static_cast<int>(pixels[at[3]]));
  if constexpr (kChecked)
    return _mm_blendv_epi8(_mm_set1_epi32(static_cast<int>(fill)), loaded, mask);
  return loaded;
}

// Lanes of v from lowest up to highest, which counts as inside when highest_included.
NERAV_AVX2 __m256d Within(__m256d v, double lowest, double highest, bool highest_included) {
  const __m256d above = _mm256_cmp_pd(v, _mm256_set1_pd(lowest), _CMP_GE_OQ);
  const __m256d below = highest_included ? _mm256_cmp_pd(v, _mm256_set1_pd(highest), _CMP_LE_OQ)
                                         : _mm256_cmp_pd(v, _mm256_set1_pd(highest), _CMP_LT_OQ);
  return _mm256_and_pd(above, below);
}
#endif

// Samples a picture by truncating coordinates; black outside.
struct TruncatingSampler {
  // Sampled coordinates from kLowest up to, not including, the side + kLowest land inside.
  static constexpr double kLowest = 1;
  const Pixel* pixels;
  double height, width;
  std::size_t stride;
  bool Covers(double row, double col) const {
    return row >= 1 && row < height + 1 && col >= 1 && col < width + 1;
  }
  Pixel operator()(double row, double col) const {
    if (!Covers(row, col)) return 0;
    return pixels[(static_cast<std::size_t>(row) - 1) * stride + static_cast<std::size_t>(col) - 1];
  }
  static Pixel Combine(Pixel a, Pixel b, Pixel c, Pixel d) { return SumOfQuarters(a, b, c, d); }
#ifdef NERAV_ROTATE_AVX2
  template <bool kChecked>
  NERAV_AVX2 __m128i Sample4(__m256d row, __m256d col) const {
    __m256d inside = _mm256_setzero_pd();
    if constexpr (kChecked) {
      inside = _mm256_and_pd(Within(row, 1, height + 1, false), Within(col, 1, width + 1, false));
    }
    return Load4<kChecked>(pixels, stride, inside, row, col, 0);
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
  // Sampled coordinates from about kLowest up to about the side + kLowest land inside.
  static constexpr double kLowest = 0.5;
  const Pixel* pixels;
  double height, width;
  std::size_t stride;
  Pixel background;
  bool Covers(double row, double col) const {
    const double r = RoundHalfEven(row);
    const double k = RoundHalfEven(col);
    return r >= 1 && r <= height && k >= 1 && k <= width;
  }
  Pixel operator()(double row, double col) const {
    if (!Covers(row, col)) return background;
    return pixels[(static_cast<std::size_t>(RoundHalfEven(row)) - 1) * stride +
                  static_cast<std::size_t>(RoundHalfEven(col)) - 1];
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
  template <bool kChecked>
  NERAV_AVX2 __m128i Sample4(__m256d row, __m256d col) const {
    const __m256d shift = _mm256_set1_pd(kRoundingShift);
    const __m256d r = _mm256_sub_pd(_mm256_add_pd(row, shift), shift);
    const __m256d k = _mm256_sub_pd(_mm256_add_pd(col, shift), shift);
    __m256d inside = _mm256_setzero_pd();
    if constexpr (kChecked) {
      inside = _mm256_and_pd(Within(r, 1, height, true), Within(k, 1, width, true));
    }
    return Load4<kChecked>(pixels, stride, inside, r, k, background);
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

// One output row: i = cy - dy, and the columns [first_covered, last_covered) whose four
// samples are known to lie inside the picture (none when not worked out).
struct RowFrame {
  double cy, cx, dy;
  std::int32_t first_covered, last_covered;
};

// The four sample points of output pixel (H - i, j + 1), as (row, column) pairs; the
// coordinates are computed term by term in the order written, so results are exact.
struct SamplePoints {
  double y0, x0, y1, x1, y2, x2, y3, x3;
};

SamplePoints PointsOf(const SamplingGrid& g, const RowFrame& f, std::int32_t j) {
  const double dx = j - f.cx;
  const double x = f.cx + dx * g.c + f.dy * g.s + 1;
  const double y = f.cy + f.dy * g.c - dx * g.s;
  return {y, x, y + g.hc, x + g.hs, y + g.pc, x + g.ps, y + g.hc + g.pc, x + g.hs + g.ps};
}

template <typename Sampler>
Pixel TurnPixel(const Sampler& sample, const SamplingGrid& g, const RowFrame& f, std::int32_t j) {
  const SamplePoints p = PointsOf(g, f, j);
  return Sampler::Combine(sample(p.y0, p.x0), sample(p.y1, p.x1), sample(p.y2, p.x2),
                          sample(p.y3, p.x3));
}

// Columns [j0, j1) of one output row.
template <typename Sampler>
void TurnSpan(const Sampler& sample, const SamplingGrid& g, const RowFrame& f, std::int32_t j0,
              std::int32_t j1, Pixel* out) {
  for (std::int32_t j = j0; j < j1; ++j) out[j] = TurnPixel(sample, g, f, j);
}

#ifdef NERAV_ROTATE_AVX2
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

// The columns of one output row whose four samples all lie inside the picture. Estimated from
// the straight lines the sample points follow, with a margin, then confirmed exactly at both
// ends: along a row every computed coordinate only grows or only shrinks (each step of the
// arithmetic is monotonic), so each sample is inside over one run of columns, and the columns
// between two covered ones are covered too. Empty when unsure.
template <typename Sampler>
void FindCoveredColumns(const Sampler& sample, const SamplingGrid& g, std::int32_t width,
                        RowFrame& f) {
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
  if (begin < end && covered(begin) && covered(end - 1)) {
    f.first_covered = begin;
    f.last_covered = end;
  }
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
  std::int32_t j = j0;
  for (; j1 - j >= 4; j += 4) {
    const __m256d dx = _mm256_sub_pd(column, centre_x);
    const __m256d x = _mm256_add_pd(
        _mm256_add_pd(_mm256_add_pd(centre_x, _mm256_mul_pd(dx, c)), row_term_x), one);
    const __m256d y = _mm256_sub_pd(row_start_y, _mm256_mul_pd(dx, s));
    const __m256d y_half = _mm256_add_pd(y, hc), x_half = _mm256_add_pd(x, hs);
    const __m128i value = Sampler::Combine4(
        sample.template Sample4<kChecked>(y, x), sample.template Sample4<kChecked>(y_half, x_half),
        sample.template Sample4<kChecked>(_mm256_add_pd(y, pc), _mm256_add_pd(x, ps)),
        sample.template Sample4<kChecked>(_mm256_add_pd(y_half, pc), _mm256_add_pd(x_half, ps)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), value);
    column = _mm256_add_pd(column, _mm256_set1_pd(4));
  }
  return j;
}

// As TurnSpan, four columns at a time, without tests over the covered columns.
template <typename Sampler>
NERAV_AVX2 void TurnSpanAvx2(const Sampler& sample, const SamplingGrid& g, const RowFrame& f,
                             std::int32_t j0, std::int32_t j1, Pixel* out) {
  const std::int32_t covered_begin = std::clamp(f.first_covered, j0, j1);
  const std::int32_t covered_end = std::clamp(f.last_covered, covered_begin, j1);
  auto checked = [&](std::int32_t from, std::int32_t to) NERAV_AVX2 {
    TurnSpan(sample, g, f, TurnGroupsAvx2<true>(sample, g, f, from, to, out), to, out);
  };
  checked(j0, covered_begin);
  checked(TurnGroupsAvx2<false>(sample, g, f, covered_begin, covered_end, out), covered_end);
  checked(covered_end, j1);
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
  const double cy = height / 2.0;
  const double cx = width / 2.0;
  std::vector<RowFrame> rows(static_cast<std::size_t>(height));
  for (std::int32_t i = 0; i < height; ++i) rows[i] = {cy, cx, cy - i, 0, 0};
  auto span = &TurnSpan<Sampler>;
#ifdef NERAV_ROTATE_AVX2
  // The vector path indexes pixels with 32-bit integers.
  if (__builtin_cpu_supports("avx2") &&
      turned.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    span = &TurnSpanAvx2<Sampler>;
    for (RowFrame& f : rows) FindCoveredColumns(sample, g, width, f);
  }
#endif
  for (std::int32_t i0 = 0; i0 < height; i0 += kTileRows) {
    if (InterruptRequested()) return {};
    const std::int32_t i1 = std::min(height, i0 + kTileRows);
    for (std::int32_t j0 = 0; j0 < width; j0 += kTileCols) {
      const std::int32_t j1 = std::min(width, j0 + kTileCols);
      for (std::int32_t i = i0; i < i1; ++i) {
        Pixel* out = turned.data() + static_cast<std::size_t>(height - 1 - i) * width;
        span(sample, g, rows[i], j0, j1, out);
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
  PixelStore turned = TurnByGrid(sampler, height_, width_, MakeGrid(angle, 1.0));
  if (!turned.empty()) AdoptPixels(std::move(turned), height_, width_);  // else interrupted
}

void Bitmap::RotateZoom(double angle, double zoom, std::int32_t background) {
  if (IsEmpty()) {
    SetSize(1, 1);
    return;
  }
  const RoundingSampler sampler{pixels_.data(), static_cast<double>(height_),
                                static_cast<double>(width_), static_cast<std::size_t>(width_),
                                static_cast<Pixel>(background)};
  PixelStore turned = TurnByGrid(sampler, height_, width_, MakeGrid(angle, zoom));
  if (!turned.empty()) AdoptPixels(std::move(turned), height_, width_);  // else interrupted
}

}  // namespace nerav
