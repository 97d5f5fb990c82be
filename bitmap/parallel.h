// Work split into bands and shared between the calling thread and one more, for operations whose
// bands are independent (each writes only its own rows of a new store).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

#include "bitmap/interrupt.h"
#include "platform/threads.h"

namespace nerav {

// Below this many pixels a second thread costs more than it saves.
inline constexpr std::int64_t kParallelPixels = std::int64_t{1} << 20;

// Rows 0..height - 1 cut into bands of equal height, the last one shorter.
class RowBands {
 public:
  // Bands of `rows` rows each.
  RowBands(std::int32_t height, std::int32_t rows)
      : height_(height), rows_(std::max<std::int32_t>(1, rows)) {}
  // At most `wanted` bands.
  static RowBands AtMost(std::int32_t height, std::int32_t wanted) {
    return {height, (height + wanted - 1) / wanted};
  }
  std::int32_t Count() const { return (height_ + rows_ - 1) / rows_; }
  std::int32_t First(std::int32_t band) const { return band * rows_; }
  std::int32_t End(std::int32_t band) const { return std::min(height_, (band + 1) * rows_); }

 private:
  std::int32_t height_, rows_;
};

// Whether an interruption stops the bands not yet begun: not for work that must be finished
// once begun, such as writing a result over the picture.
enum class Interruptible { kYes, kNo };

// Calls work(band) once for each band 0..count-1, each thread taking the next band not yet
// taken, on two threads when the processor has two and the picture has `pixels` >=
// kParallelPixels (on one when no second thread can start). An interruption stops both at their
// next band when interruptible; false then.
template <typename Work>
bool ForEachBand(std::int32_t count, std::int64_t pixels, const Work& work,
                 Interruptible interruptible = Interruptible::kYes) {
  std::atomic<std::int32_t> next{0};
  std::atomic<bool> interrupted{false};
  const auto take_bands = [&] {
    for (std::int32_t band = next++; band < count; band = next++) {
      if (interruptible == Interruptible::kYes && InterruptRequested()) {
        interrupted = true;
        return;
      }
      work(band);
    }
  };
  if (pixels >= kParallelPixels && count > 1 && std::thread::hardware_concurrency() > 1) {
    platform::RunSideBySide(take_bands, take_bands);
  } else {
    take_bands();
  }
  return !interrupted;
}

}  // namespace nerav
