// Huge-page-aware allocation for large buffers.
#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace platform {
namespace {
// The huge-page size, 2 MiB; large blocks are aligned to it and sized in whole multiples of it,
// and it is also the size from which a block counts as large.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kLargeThreshold = kHugePage;

// Rounds up to whole huge pages: 3 MiB gives (3 MiB + 2 MiB − 1) / 2 MiB = 2 pages, so 4 MiB.
std::size_t RoundUp(std::size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// The one large block kept for reuse, by its rounded size.
struct Recycler {
  std::mutex mutex;
  void* block = nullptr;
  std::size_t rounded = 0;
};
Recycler& TheRecycler() {
  // Never destroyed: containers in static storage may free into it at exit.
  static auto* recycler = new Recycler;
  return *recycler;
}
}  // namespace

// Blocks under 2 MiB come from malloc, with a request of 0 made 1 byte so that a null return means
// failure. Larger ones are 2 MiB-aligned and rounded up, and the madvise result is ignored.
void* AllocateLarge(std::size_t bytes) {
  if (bytes < kLargeThreshold) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) throw std::bad_alloc();
    return block;
  }
  void* block = std::aligned_alloc(kHugePage, RoundUp(bytes));
  if (block == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(block, RoundUp(bytes), MADV_HUGEPAGE);
#endif
  return block;
}

void FreeLarge(void* block, std::size_t /*bytes*/) noexcept {
  std::free(block);
}

// The kept block is reused only when its rounded size matches: requests of 3 MiB and 4 MiB both
// round to 4 MiB and so can share it. Taking it under the lock gives it to one caller only.
void* AllocateRecycled(std::size_t bytes) {
  if (bytes >= kLargeThreshold) {
    Recycler& recycler = TheRecycler();
    const std::lock_guard lock(recycler.mutex);
    if (recycler.block != nullptr && recycler.rounded == RoundUp(bytes)) {
      return std::exchange(recycler.block, nullptr);
    }
  }
  return AllocateLarge(bytes);
}

// Null and small blocks go straight to free. A large block becomes the kept one, and the block it
// displaces is freed after the lock is released.
void FreeRecycled(void* block, std::size_t bytes) noexcept {
  if (block == nullptr || bytes < kLargeThreshold) {
    FreeLarge(block, bytes);
    return;
  }
#ifdef MADV_FREE
  madvise(block, RoundUp(bytes), MADV_FREE);
#endif
  Recycler& recycler = TheRecycler();
  void* older = nullptr;
  {
    const std::lock_guard lock(recycler.mutex);
    older = std::exchange(recycler.block, block);
    recycler.rounded = RoundUp(bytes);
  }
  FreeLarge(older, 0);
}

}  // namespace platform
