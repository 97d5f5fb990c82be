// RecursiveBlur: two cascaded recursive smoothers run in four directions.
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/interrupt.h"

namespace nerav {
namespace {

// The two accumulators, carried across every pass and channel of one call.
class RecursiveSmoother {
 public:
  explicit RecursiveSmoother(double strength)
      : scale_(strength / 4), decay_(1 - 1 / (scale_ + 1)) {}

  // Feeds one channel value and answers the output, truncated toward zero.
  std::int32_t Feed(std::uint32_t value) {
    fast_ = (fast_ + value) * decay_;
    slow_ = (slow_ + fast_ / scale_) * decay_;
    const double output = slow_ / scale_;
    // Outputs stay within 0..255; the guard only keeps the conversion defined.
    return output > -2147483649.0 && output < 2147483648.0 ? static_cast<std::int32_t>(output) : 0;
  }

  // Feeds `count` pixels of channel `shift` from `first`, `step` apart; when `write`, each
  // pixel's channel takes the output at once and its top byte is cleared.
  void FeedLine(Pixel* first, std::int64_t count, std::ptrdiff_t step, unsigned shift, bool write) {
    Pixel* p = first;
    for (std::int64_t i = 0; i < count; ++i, p += step) {
      const std::int32_t output = Feed((*p >> shift) & 255U);
      if (write) {
        *p = (*p & ~(Pixel{255} << shift) & 0xFFFFFFU) |
             ((static_cast<Pixel>(output) & 255U) << shift);
      }
    }
  }

 private:
  double scale_;
  double decay_;
  double fast_ = 0;  // D
  double slow_ = 0;  // S
};

}  // namespace

void Bitmap::RecursiveBlur(double strength) {
  if (!(strength > 1e-7) || IsEmpty()) return;
  RecursiveSmoother smoother(strength);
  const std::ptrdiff_t w = width_;
  const std::int64_t h = height_;
  Pixel* store = pixels_.data();
  Pixel* last = store + pixels_.size() - 1;
  // The smoother runs through the rows as one line; it is fed a row at a time only so that an
  // interruption is seen between rows (and between columns).
  for (unsigned shift = 0; shift <= 16; shift += 8) {
    smoother.FeedLine(store + (h - 1) * w, w, 1, shift, false);      // prime with the last row
    for (std::int64_t r = 0; r < h && !InterruptRequested(); ++r) {  // rows, forwards
      smoother.FeedLine(store + r * w, w, 1, shift, true);
    }
    smoother.FeedLine(store + w - 1, w, -1, shift, false);           // prime with the first row
    for (std::int64_t r = 0; r < h && !InterruptRequested(); ++r) {  // rows, backwards
      smoother.FeedLine(last - r * w, w, -1, shift, true);
    }
    smoother.FeedLine(store + w - 1, h, w, shift, false);  // prime with the last column
    for (std::ptrdiff_t c = 0; c < w && !InterruptRequested(); ++c) {
      smoother.FeedLine(store + c, h, w, shift, true);
    }
    smoother.FeedLine(last, h, -w, shift, false);  // the last column, upwards
    for (std::ptrdiff_t c = w; c-- > 0 && !InterruptRequested();)
      smoother.FeedLine(store + (h - 1) * w + c, h, -w, shift, true);
  }
}

}  // namespace nerav
