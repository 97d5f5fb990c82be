// FFTW plans for row transforms, made once per row length and kept for the process.
//
// Plans are made with FFTW_ESTIMATE. Along contiguous rows an estimated plan runs within about
// 1.2-1.7 times a measured one, while measuring costs 0.2-0.4 s per length, more than a whole
// transform of a 1024 x 1024 picture; a command-line run transforms one size once or twice.
#include "bitmap/transform/fft_plans.h"

#include <fftw3.h>

#include <algorithm>
#include <map>
#include <memory>

namespace nerav::fft {
namespace {

// About 128 KiB of complex values per block, so that the block stays in the second-level
// cache, but at least 8 rows: a block written into columns then fills whole cache lines.
constexpr std::size_t kBlockValues = 8192;
constexpr std::size_t kMinimumRows = 8;

std::mutex& PlannerMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

RowBlock::RowBlock(std::size_t length)
    : length_(length),
      rows_(std::max(kMinimumRows, kBlockValues / length)),
      buffer_(static_cast<double*>(fftw_malloc(2 * sizeof(double) * rows_ * length_))) {
  std::fill(buffer_, buffer_ + 2 * rows_ * length_, 0.0);
  const int n = static_cast<int>(length_);
  const int howMany = static_cast<int>(rows_);
  auto* data = reinterpret_cast<fftw_complex*>(buffer_);
  forward_ = fftw_plan_many_dft(1, &n, howMany, data, nullptr, 1, n, data, nullptr, 1, n,
                                FFTW_FORWARD, FFTW_ESTIMATE);
  backward_ = fftw_plan_many_dft(1, &n, howMany, data, nullptr, 1, n, data, nullptr, 1, n,
                                 FFTW_BACKWARD, FFTW_ESTIMATE);
}

RowBlock::~RowBlock() {
  fftw_destroy_plan(static_cast<fftw_plan>(forward_));
  fftw_destroy_plan(static_cast<fftw_plan>(backward_));
  fftw_free(buffer_);
}

void RowBlock::Forward() {
  fftw_execute(static_cast<fftw_plan>(forward_));
}
void RowBlock::Backward() {
  fftw_execute(static_cast<fftw_plan>(backward_));
}

RowBlockLease::RowBlockLease(std::size_t length) : lock_(PlannerMutex()) {
  static std::map<std::size_t, std::unique_ptr<RowBlock>> blocks;
  auto& block = blocks[length];
  if (!block) block.reset(new RowBlock(length));
  block_ = block.get();
}

}  // namespace nerav::fft
