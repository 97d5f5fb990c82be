// Sampling a picture for the rotations: the turned grid, the two samplers (truncating and
// rounding coordinates) and the scalar path; the AVX2 path lives in rotate_avx2.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/pixel_math.h"

#if defined(__x86_64__)
#define NERAV_ROTATE_AVX2 1
#endif

namespace nerav::rotate {

// The turned axes of the sampling grid: a step along an output row moves by (c, -s) in
// (column, row), and the three further samples lie half a pixel away along both turned axes.
struct SamplingGrid {
  double s, c, hs, hc, ps, pc;
};

// Round half to even for |x| < 2^51, as the processor rounds by default. Larger values may
// come back changed, but never as a position inside a picture.
constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 * 2^52
inline double RoundHalfEven(double x) {
  return (x + kRoundingShift) - kRoundingShift;
}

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
};

// One output row: i = cy - dy; the columns [first_covered, last_covered) whose four samples
// are known to lie inside the picture, and those before blank_before and from blank_after on
// whose four lie outside, which all come out as `blank` (none of either when not worked out).
struct RowFrame {
  double cy, cx, dy;
  std::int32_t first_covered, last_covered;
  std::int32_t blank_before, blank_after;
  Pixel blank;
};

// The four sample points of output pixel (H - i, j + 1), as (row, column) pairs; the
// coordinates are computed term by term in the order written, so results are exact.
struct SamplePoints {
  double y0, x0, y1, x1, y2, x2, y3, x3;
};

inline SamplePoints PointsOf(const SamplingGrid& g, const RowFrame& f, std::int32_t j) {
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
// The AVX2 path (rotate_avx2.cpp), for processors that have it: columns [j0, j1) of one output
// row, as TurnSpan gives them; and the columns of a row whose four samples all lie inside.
void TurnSpanAvx2(const TruncatingSampler& sample, const SamplingGrid& g, const RowFrame& f,
                  std::int32_t j0, std::int32_t j1, Pixel* out);
void TurnSpanAvx2(const RoundingSampler& sample, const SamplingGrid& g, const RowFrame& f,
                  std::int32_t j0, std::int32_t j1, Pixel* out);
void FindCoveredColumns(const TruncatingSampler& sample, const SamplingGrid& g, std::int32_t width,
                        RowFrame& f);
void FindCoveredColumns(const RoundingSampler& sample, const SamplingGrid& g, std::int32_t width,
                        RowFrame& f);
#endif

}  // namespace nerav::rotate
