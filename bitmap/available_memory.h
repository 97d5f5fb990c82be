// How much memory the process can still take, to refuse work that would not fit before it starts.
#pragma once

#include <cstdint>

namespace nerav {

// Bytes that new allocations can take now: the kernel's estimate of memory available without
// swapping, within the process's address-space limit when one is set.
std::uint64_t AvailableMemory();

}  // namespace nerav
