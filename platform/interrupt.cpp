// The process-wide interruption request: one lock-free atomic flag.
#include "platform/interrupt.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets the flag");

}  // namespace

void RequestInterrupt() {
  requested.store(true, std::memory_order_relaxed);
}

void ClearInterrupt() {
  requested.store(false, std::memory_order_relaxed);
}

bool InterruptRequested() {
  return requested.load(std::memory_order_relaxed);
}

}  // namespace platform
