// Huge-page-aware allocation for large buffers.
#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {
namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kLargeThreshold = kHugePage;

std::size_t RoundUp(std::size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}
}  // namespace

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

}  // namespace platform
