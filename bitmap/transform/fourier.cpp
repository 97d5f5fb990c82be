// Two-dimensional Fourier transform of the three colour channels and back, and the shown
// spectrum; the spectrum arrays' accessors are in spectrum_access.cpp.
//
// Spectrum channel k (0 blue, 1 green, 2 red) is kept as a real and an imaginary array of
// height x width doubles. After ForwardFourier the arrays hold the spectrum transposed: element
// (a, b) is X(u = b - 1, v = a - 1), u the vertical and v the horizontal frequency, unscaled.
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bitmap/available_memory.h"
#include "bitmap/bitmap.h"
#include "bitmap/interrupt.h"
#include "bitmap/parallel.h"
#include "bitmap/transform/fft_plans.h"

namespace nerav {
namespace {

constexpr std::size_t kSpectrumChannels = 3;

// Pixel bits that spectrum channel k is loaded from and rendered to.
constexpr unsigned ChannelShift(std::size_t k) {
  return 16U - 8U * static_cast<unsigned>(k);
}

bool IsPowerOfTwo(std::int32_t n) {
  return (n & (n - 1)) == 0;
}

// One row of the arrays into the interleaved block row, and back with a factor.
void GatherRow(const double* re, const double* im, std::size_t length, double* to) {
  for (std::size_t n = 0; n < length; ++n) {
    to[2 * n] = re[n];
    to[2 * n + 1] = im[n];
  }
}

void ScatterRow(const double* from, std::size_t length, double factor, double* re, double* im) {
  for (std::size_t n = 0; n < length; ++n) {
    re[n] = from[2 * n] * factor;
    im[n] = from[2 * n + 1] * factor;
  }
}

// Both stop early when interrupted, leaving the rows half done.
//
// Runs rows 0 .. rows - 1 of the given length through the forward or the inverse (e^(+...),
// unscaled) transform, a block of rows at a time: `fill(row, to)` supplies the interleaved
// input of a row, `store(first, block)` takes the transformed rows from `first` on.
template <typename Fill, typename Store>
void TransformRows(std::size_t rows, std::size_t length, bool inverse, Fill&& fill, Store&& store) {
  if (rows == 0 || length == 0) return;
  fft::RowBlockLease block(length, rows);
  for (std::size_t first = 0; first < rows && !InterruptRequested(); first += block->rows()) {
    const std::size_t count = std::min(block->rows(), rows - first);
    for (std::size_t r = 0; r < count; ++r) fill(first + r, block->Row(r));
    if (inverse) {
      block->Backward();
    } else {
      block->Forward();
    }
    store(first, count, *block);
  }
}

// The same for real rows: `fill(row, to)` supplies `length` real values, `store` takes the
// coefficients 0 .. length / 2 of each transformed row, interleaved, from RealRow.
template <typename Fill, typename Store>
void TransformRealRows(std::size_t rows, std::size_t length, Fill&& fill, Store&& store) {
  if (rows == 0 || length == 0) return;
  fft::RowBlockLease block(length, rows);
  for (std::size_t first = 0; first < rows && !InterruptRequested(); first += block->rows()) {
    const std::size_t count = std::min(block->rows(), rows - first);
    for (std::size_t r = 0; r < count; ++r) fill(first + r, block->RealRow(r));
    block->ForwardReal();
    store(first, count, *block);
  }
}

// The row transform of the platform's math library: every row of a rows x length pair in
// place, forward unscaled, inverse with e^(+...) and 1/length.
void TransformRows(double* re, double* im, std::size_t rows, std::size_t length, bool inverse) {
  // Every spectrum the forward transform makes has a power-of-two side: dividing by it is
  // exact there, so scaling after the transform equals dividing each value before it.
  const double factor = inverse ? 1.0 / static_cast<double>(length) : 1.0;
  TransformRows(
      rows, length, inverse,
      [&](std::size_t row, double* to) {
        GatherRow(re + row * length, im + row * length, length, to);
      },
      [&](std::size_t first, std::size_t count, fft::RowBlock& block) {
        for (std::size_t r = 0; r < count; ++r) {
          ScatterRow(block.Row(r), length, factor, re + (first + r) * length,
                     im + (first + r) * length);
        }
      });
}

// The inverse transform (with 1/side) of every column of a square pair, each result column
// stored as a row: the transposition between the passes and the second pass in one, in place.
//
// Columns go a block at a time, in order. At the step of block c (columns and rows c0 .. c1 - 1)
// the block's columns are gathered: rows from c1 on, and the diagonal tile, from where they
// always were; rows before c0 from row block c, where earlier steps left them transposed. The
// part of row block c right of the diagonal tile, still needed by later steps, is set aside;
// the transformed columns then fill row block c, and what was set aside goes transposed into
// column block c below the diagonal tile, which the gathering has just read.
void InverseColumnsTransposed(double* re, double* im, std::size_t side, double factor) {
  if (side == 0) return;
  fft::RowBlockLease block(side, side);
  const std::size_t step = block->rows();
  double* asideRe = block->Aside();
  double* asideIm = asideRe + step * side;
  for (std::size_t c0 = 0; c0 < side && !InterruptRequested(); c0 += step) {
    const std::size_t n = std::min(step, side - c0);
    const std::size_t c1 = c0 + n;
    for (std::size_t k = 0; k < n; ++k) {
      double* to = block->Row(k);
      const double* fromRe = re + (c0 + k) * side;
      const double* fromIm = im + (c0 + k) * side;
      for (std::size_t i = 0; i < c0; ++i) {
        to[2 * i] = fromRe[i];
        to[2 * i + 1] = fromIm[i];
      }
    }
    for (std::size_t i = c0; i < side; ++i) {
      const double* fromRe = re + i * side + c0;
      const double* fromIm = im + i * side + c0;
      for (std::size_t k = 0; k < n; ++k) {
        block->Row(k)[2 * i] = fromRe[k];
        block->Row(k)[2 * i + 1] = fromIm[k];
      }
    }
    for (std::size_t k = 0; k < n; ++k) {
      std::copy(re + (c0 + k) * side + c1, re + (c0 + k + 1) * side, asideRe + k * side + c1);
      std::copy(im + (c0 + k) * side + c1, im + (c0 + k + 1) * side, asideIm + k * side + c1);
    }
    block->Backward();
    for (std::size_t k = 0; k < n; ++k) {
      ScatterRow(block->Row(k), side, factor, re + (c0 + k) * side, im + (c0 + k) * side);
    }
    for (std::size_t i = c1; i < side; ++i) {
      double* toRe = re + i * side + c0;
      double* toIm = im + i * side + c0;
      for (std::size_t k = 0; k < n; ++k) {
        toRe[k] = asideRe[k * side + i];
        toIm[k] = asideIm[k * side + i];
      }
    }
  }
}

// Channel value of a restored or shown pixel: the magnitude scaled and limited to 0..255.
// Shown spectra truncate the magnitude to a 32-bit integer before scaling; restored pictures
// round to the nearest level.
Pixel ChannelLevel(double re, double im, double scale, bool round) {
  const double magnitude = std::sqrt(re * re + im * im);
  if (!(magnitude >= 0)) return 0;  // not a number
  if (round) {
    const double level = magnitude * scale + 0.5;
    return level < 256 ? static_cast<Pixel>(level) : 255U;
  }
  if (!(magnitude < 2147483648.0)) return 255;  // beyond 32 bits: the largest level
  const double level = static_cast<double>(static_cast<std::int32_t>(magnitude)) * scale;
  return level < 256 ? static_cast<Pixel>(level) : 255U;
}

// A fresh block for `count` values, advised as huge pages before its first touch: touching
// fresh 4 KiB pages would cost more than the transform of a large picture.
std::vector<double> FreshArray(std::size_t count) {
  std::vector<double> fresh;
  fresh.reserve(count);
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(fresh.data());
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (begin + count * sizeof(double)) & ~(kHugePage - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  return fresh;
}

using SpectrumParts = std::array<std::vector<double>, kSpectrumChannels>;

// The level of a restored channel, as ChannelLevel rounds it, without branches.
std::int32_t RoundedLevel(double re, double im, double scale) {
  double level = std::sqrt(re * re + im * im) * scale + 0.5;
  level = level >= 0 ? level : 0.0;  // not a number
  level = level < 256 ? level : 255.0;
  return static_cast<std::int32_t>(level);
}

#if defined(__SSE2__)
// The same for two values at once: the square root instruction rounds as std::sqrt does.
__m128i RoundedLevels(const double* re, const double* im, __m128d scale) {
  const __m128d r = _mm_loadu_pd(re);
  const __m128d i = _mm_loadu_pd(im);
  __m128d level =
      _mm_add_pd(_mm_mul_pd(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(r, r), _mm_mul_pd(i, i))), scale),
                 _mm_set1_pd(0.5));
  level = _mm_and_pd(level, _mm_cmpge_pd(level, _mm_setzero_pd()));  // not a number: 0
  const __m128d below = _mm_cmplt_pd(level, _mm_set1_pd(256));
  level = _mm_or_pd(_mm_and_pd(below, level), _mm_andnot_pd(below, _mm_set1_pd(255)));
  return _mm_cvttpd_epi32(level);  // two levels in the low lanes
}
#endif

// Every pixel from the magnitudes of the three channel pairs at its position.
void RenderLevels(const SpectrumParts& re, const SpectrumParts& im, double scale, bool round,
                  std::span<Pixel> pixels) {
  if (round) {
    const double *re0 = re[0].data(), *re1 = re[1].data(), *re2 = re[2].data();
    const double *im0 = im[0].data(), *im1 = im[1].data(), *im2 = im[2].data();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128d factor = _mm_set1_pd(scale);
    for (; i + 2 <= pixels.size(); i += 2) {
      const __m128i p = _mm_or_si128(
          _mm_or_si128(_mm_slli_epi32(RoundedLevels(re0 + i, im0 + i, factor), ChannelShift(0)),
                       _mm_slli_epi32(RoundedLevels(re1 + i, im1 + i, factor), ChannelShift(1))),
          RoundedLevels(re2 + i, im2 + i, factor));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels.data() + i), p);
    }
#endif
    for (; i < pixels.size(); ++i) {
      pixels[i] = static_cast<Pixel>(RoundedLevel(re0[i], im0[i], scale) << ChannelShift(0) |
                                     RoundedLevel(re1[i], im1[i], scale) << ChannelShift(1) |
                                     RoundedLevel(re2[i], im2[i], scale) << ChannelShift(2));
    }
    return;
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    Pixel p = 0;
    for (std::size_t k = 0; k < kSpectrumChannels; ++k) {
      p |= ChannelLevel(re[k][i], im[k][i], scale, round) << ChannelShift(k);
    }
    pixels[i] = p;
  }
}

// Bytes that sizing the six arrays for `count` values each would newly take.
std::uint64_t GrowthBytes(const SpectrumParts& re, const SpectrumParts& im, std::size_t count) {
  std::uint64_t bytes = 0;
  for (const SpectrumParts* parts : {&re, &im}) {
    for (const auto& part : *parts) {
      if (part.capacity() < count) bytes += std::uint64_t{count} * sizeof(double);
    }
  }
  return bytes;
}

// Gives `part` `count` values: sizing zero-fills gigabytes for a large picture, so it goes in
// slices, watching for an interruption; false when interrupted (the array then matches no size,
// which every reader of the spectrum checks).
bool ResizeInSlices(std::vector<double>& part, std::size_t count) {
  constexpr std::size_t kSlice = std::size_t{1} << 22;
  if (part.size() > count) part.resize(count);
  while (part.size() < count) {
    if (InterruptRequested()) return false;
    part.resize(std::min(count, part.size() + kSlice));
  }
  return true;
}

// Whether the arrays are given their size at once, or each channel's by the thread that fills
// it: the size zeroes fresh memory, its first touch, which the two threads then share.
enum class Sizing { kNow, kInChannelThreads };

// Sizes the six arrays for `count` values each (or only makes room, kInChannelThreads); false,
// with the arrays unchanged, when the memory is not there.
bool SizeSpectrum(SpectrumParts& re, SpectrumParts& im, std::size_t count,
                  Sizing sizing = Sizing::kNow) {
  if (GrowthBytes(re, im, count) > AvailableMemory()) return false;
  std::array<std::vector<double>, 2 * kSpectrumChannels> fresh;
  try {
    for (std::size_t k = 0; k < kSpectrumChannels; ++k) {
      if (re[k].capacity() < count) fresh[2 * k] = FreshArray(count);
      if (im[k].capacity() < count) fresh[2 * k + 1] = FreshArray(count);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (std::size_t k = 0; k < kSpectrumChannels; ++k) {
    if (re[k].capacity() < count) re[k].swap(fresh[2 * k]);
    if (im[k].capacity() < count) im[k].swap(fresh[2 * k + 1]);
    if (sizing == Sizing::kNow && !(ResizeInSlices(re[k], count) && ResizeInSlices(im[k], count))) {
      return false;
    }
  }
  return true;
}

// Fills rows half .. side - 1 of a transposed spectrum of real input from rows 1 .. half - 2:
// X(-u, -v) is the conjugate of X(u, v), so element (v, u) is the conjugate of element
// (side - v, (side - u) mod side).
void FillConjugateRows(double* re, double* im, std::size_t side) {
  for (std::size_t v = side / 2 + 1; v < side; ++v) {
    const double* fromRe = re + (side - v) * side;
    const double* fromIm = im + (side - v) * side;
    double* toRe = re + v * side;
    double* toIm = im + v * side;
    toRe[0] = fromRe[0];
    toIm[0] = -fromIm[0];
    for (std::size_t u = 1; u < side; ++u) {
      toRe[u] = fromRe[side - u];
      toIm[u] = -fromIm[side - u];
    }
  }
}

// While the arrays hold a spectrum a rendering is unscaled; otherwise it is scaled by
// 1/sqrt(height x width), which is what a shown spectrum gets before the flag turns.
double RenderScale(bool holdsSpectrum, std::int32_t height, std::int32_t width) {
  return holdsSpectrum ? 1.0 : 1.0 / std::sqrt(static_cast<double>(height) * width);
}

}  // namespace

bool Bitmap::SpectrumFitsInMemory() const {
  const std::size_t count = pixels_.size();
  return GrowthBytes(spectrumReal_, spectrumImag_, count) <= AvailableMemory();
}

bool Bitmap::ToggleSpectrum() {
  return holdsSpectrum_ ? InverseFourier() : ForwardFourier();
}

bool Bitmap::ForwardFourier(bool show) {
  if (width_ != 0 && (height_ != width_ || !IsPowerOfTwo(width_))) return false;
  const auto side = static_cast<std::size_t>(width_);
  if (!SizeSpectrum(spectrumReal_, spectrumImag_, side * side, Sizing::kInChannelThreads)) {
    return false;
  }
  // The channels are real: each row is transformed as real input, which gives the
  // coefficients 0 .. side / 2 of its row; the first pass writes them transposed into rows
  // 0 .. side / 2 of the arrays, the second pass transforms only those rows, and the other
  // rows are their conjugates. Loading the arrays is folded into the first pass.
  const std::size_t half = side / 2 + 1;
  // The channels are independent: two threads take them in turn, each with its own row block.
  ForEachBand(kSpectrumChannels, std::int64_t{height_} * width_, [&](std::int32_t channel) {
    const auto k = static_cast<std::size_t>(channel);
    if (!ResizeInSlices(spectrumReal_[k], side * side) ||
        !ResizeInSlices(spectrumImag_[k], side * side)) {
      return;
    }
    double* re = spectrumReal_[k].data();
    double* im = spectrumImag_[k].data();
    const unsigned shift = ChannelShift(k);
    TransformRealRows(
        side, side,
        [&](std::size_t row, double* to) {
          const Pixel* from = pixels_.data() + row * side;
          for (std::size_t n = 0; n < side; ++n) {
            to[n] = static_cast<double>((from[n] >> shift) & 255U);
          }
        },
        [&](std::size_t first, std::size_t count, fft::RowBlock& block) {
          for (std::size_t n = 0; n < half; ++n) {
            double* reColumn = re + n * side + first;
            double* imColumn = im + n * side + first;
            for (std::size_t r = 0; r < count; ++r) {
              reColumn[r] = block.RealRow(r)[2 * n];
              imColumn[r] = block.RealRow(r)[2 * n + 1];
            }
          }
        });
    TransformRows(re, im, std::min(half, side), side, false);
    FillConjugateRows(re, im, side);
  });
  // Interrupted: the arrays are half done or of no size, the pixels and the flag as they were.
  if (InterruptRequested()) return false;
  if (show) {
    RenderSpectrum(true);
    Transpose();
  }
  holdsSpectrum_ = !holdsSpectrum_;
  return true;
}

bool Bitmap::InverseFourier() {
  // The arrays must hold a square of the picture's size.
  if (!SpectrumMatchesSize() || (height_ != width_ && !IsEmpty())) return false;
  const std::size_t side = IsEmpty() ? 0 : static_cast<std::size_t>(width_);
  ForEachBand(kSpectrumChannels, std::int64_t{height_} * width_, [&](std::int32_t channel) {
    double* re = spectrumReal_[static_cast<std::size_t>(channel)].data();
    double* im = spectrumImag_[static_cast<std::size_t>(channel)].data();
    TransformRows(re, im, side, side, true);
    InverseColumnsTransposed(re, im, side, side == 0 ? 1.0 : 1.0 / static_cast<double>(side));
  });
  if (InterruptRequested()) return false;  // the pixels and the flag as they were
  // Restored values are rounded: a channel computed as 99.9999999 comes back as 100.
  RenderLevels(spectrumReal_, spectrumImag_, RenderScale(holdsSpectrum_, height_, width_), true,
               Pixels());
  holdsSpectrum_ = !holdsSpectrum_;
  return true;
}

void Bitmap::RenderSpectrum(bool centre) {
  if (!SpectrumMatchesSize()) return;
  RenderLevels(spectrumReal_, spectrumImag_, RenderScale(holdsSpectrum_, height_, width_), false,
               Pixels());
  if (centre) SwapQuadrants();
}

void Bitmap::LoadSpectrum() {
  const std::size_t count = pixels_.size();
  if (!SizeSpectrum(spectrumReal_, spectrumImag_, count)) return;
  for (std::size_t k = 0; k < kSpectrumChannels; ++k) {
    auto& re = spectrumReal_[k];
    auto& im = spectrumImag_[k];
    const unsigned shift = ChannelShift(k);
    for (std::size_t i = 0; i < count; ++i)
      re[i] = static_cast<double>((pixels_[i] >> shift) & 255U);
    std::fill(im.begin(), im.end(), 0.0);
  }
}

}  // namespace nerav
