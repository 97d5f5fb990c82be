// FFTW plans for row transforms, made once per row length and kept for the process.
//
// A length is first planned with FFTW_ESTIMATE and planned again with FFTW_MEASURE once it has
// come back many times. Measuring the three row plans of length 1024 costs about 0.7 s of
// processor time here and then saves about 8 ms per forward and inverse cycle of a 1024 x 1024
// picture (0.091 s instead of 0.099 s): a command-line run, which transforms a size once or a
// few times (forward-fourier and inverse-fourier, a low-pass filter or two), would only lose
// by it, so it stays estimated. A length is measured once it has transformed the rows of eight
// such cycles (about 10.5 x length rows each), as in a window or a batch that filters picture
// after picture of one size. FFTW keeps the wisdom for the process, so a length is never
// measured twice.
//
// With a wisdom store that can save (KeepWisdom), measuring is paid once per length on this
// machine instead: a new length is measured at once and the wisdom saved, and later runs plan
// it from the wisdom in microseconds. Wisdom that FFTW does not accept (damaged, or from
// another FFTW or precision) is forgotten, and replaced at the next save.
#include "bitmap/transform/fft_plans.h"

#include <fftw3.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace nerav::fft {
namespace {

// About 128 KiB of complex values per block, so that the block stays in the second-level
// cache, but at least 8 rows: a block written into columns then fills whole cache lines.
constexpr std::size_t kBlockValues = 8192;
constexpr std::size_t kMinimumRows = 8;
// Rows per unit of length after which a length is measured: eight cycles.
constexpr std::size_t kMeasureAfterRows = 84;

std::mutex& PlannerMutex() {
  static std::mutex mutex;
  return mutex;
}

// The wisdom store and whether it was read; guarded by the planner's mutex.
struct Wisdom {
  WisdomStore store;
  bool read = false;
  bool keeping = false;
};

Wisdom& KeptWisdom() {
  static Wisdom wisdom;
  return wisdom;
}

// Reads the store's wisdom once; answers whether new wisdom can be kept.
bool ReadWisdomOnce() {
  Wisdom& wisdom = KeptWisdom();
  if (!wisdom.read) {
    wisdom.read = true;
    const std::optional<std::string> text = wisdom.store.load ? wisdom.store.load() : std::nullopt;
    if (text && fftw_import_wisdom_from_string(text->c_str()) == 0) fftw_forget_wisdom();
    wisdom.keeping = wisdom.store.canSave && wisdom.store.save && wisdom.store.canSave();
  }
  return wisdom.keeping;
}

void SaveWisdom() {
  char* text = fftw_export_wisdom_to_string();
  if (text == nullptr) return;
  KeptWisdom().store.save(text);
  std::free(text);  // NOLINT: FFTW's string comes from malloc
}

}  // namespace

void KeepWisdom(WisdomStore store) {
  const std::lock_guard lock(PlannerMutex());
  KeptWisdom() = {.store = std::move(store)};
}

RowBlock::RowBlock(std::size_t length)
    : length_(length),
      rows_(std::max(kMinimumRows, kBlockValues / length)),
      buffer_(static_cast<double*>(fftw_malloc(2 * sizeof(double) * rows_ * length_))),
      aside_(static_cast<double*>(fftw_malloc(2 * sizeof(double) * rows_ * length_))) {
  if (!ReadWisdomOnce()) {
    Plan(FFTW_ESTIMATE);
  } else if (Plan(FFTW_MEASURE | FFTW_WISDOM_ONLY)) {
    measured_ = true;
  } else {
    Plan(FFTW_MEASURE);
    measured_ = true;
    SaveWisdom();
  }
}

bool RowBlock::Plan(unsigned flags) {
  DestroyPlans();
  const int n = static_cast<int>(length_);
  const int howMany = static_cast<int>(rows_);
  auto* data = reinterpret_cast<fftw_complex*>(buffer_);
  forward_ = fftw_plan_many_dft(1, &n, howMany, data, nullptr, 1, n, data, nullptr, 1, n,
                                FFTW_FORWARD, flags);
  backward_ = fftw_plan_many_dft(1, &n, howMany, data, nullptr, 1, n, data, nullptr, 1, n,
                                 FFTW_BACKWARD, flags);
  const int halfPlusOne = n / 2 + 1;
  const int realStride = 2 * halfPlusOne;
  forwardReal_ = fftw_plan_many_dft_r2c(1, &n, howMany, buffer_, &realStride, 1, realStride, data,
                                        &halfPlusOne, 1, halfPlusOne, flags);
  // Measuring runs the transforms on the buffer: leave it in a defined state.
  std::fill(buffer_, buffer_ + 2 * rows_ * length_, 0.0);
  if (forward_ != nullptr && backward_ != nullptr && forwardReal_ != nullptr) return true;
  DestroyPlans();
  return false;
}

void RowBlock::DestroyPlans() {
  for (void* plan : {forward_, backward_, forwardReal_}) {
    if (plan != nullptr) fftw_destroy_plan(static_cast<fftw_plan>(plan));
  }
  forward_ = backward_ = forwardReal_ = nullptr;
}

RowBlock::~RowBlock() {
  DestroyPlans();
  fftw_free(buffer_);
  fftw_free(aside_);
}

void RowBlock::Forward() {
  fftw_execute(static_cast<fftw_plan>(forward_));
}
void RowBlock::Backward() {
  fftw_execute(static_cast<fftw_plan>(backward_));
}
void RowBlock::ForwardReal() {
  fftw_execute(static_cast<fftw_plan>(forwardReal_));
}

RowBlockLease::RowBlockLease(std::size_t length, std::size_t rows) {
  // The blocks of one length, and the rows they have transformed between them.
  struct Length {
    std::vector<std::unique_ptr<RowBlock>> blocks;
    std::size_t rowsDone = 0;
  };
  static std::map<std::size_t, Length> lengths;
  // Planning is not thread-safe in FFTW; executing plans is.
  const std::lock_guard lock(PlannerMutex());
  Length& of = lengths[length];
  auto free = std::find_if(of.blocks.begin(), of.blocks.end(),
                           [](const auto& block) { return !block->leased_; });
  if (free == of.blocks.end()) {
    of.blocks.emplace_back(new RowBlock(length));
    free = std::prev(of.blocks.end());
  }
  RowBlock& block = **free;
  if (!block.measured_ && of.rowsDone > kMeasureAfterRows * length) {
    block.Plan(FFTW_MEASURE);  // the second block of a length finds the first one's wisdom
    block.measured_ = true;
  }
  of.rowsDone += rows;
  block.leased_ = true;
  block_ = &block;
}

RowBlockLease::~RowBlockLease() {
  const std::lock_guard lock(PlannerMutex());
  block_->leased_ = false;
}

}  // namespace nerav::fft
