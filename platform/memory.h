// Allocation of large pixel stores and byte strings on transparent huge pages.
//
// The first touch of fresh memory costs far more than the work done on it with ordinary 4 KiB
// pages; large blocks are therefore allocated 2 MiB-aligned and advised as huge pages (best
// effort). Small blocks come from the ordinary heap.
//
// Containers (pixel stores, byte strings) also recycle: the last large block they free is kept
// for the next one of the same size. An operation that replaces a picture's store with a new one
// (rotation, transposition, the filters) then writes into memory that is already mapped, instead
// of paying the first touch again at every call. The kept block is handed to the kernel as
// freeable (MADV_FREE), so it costs nothing when memory runs short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <vector>

namespace platform {

void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes) noexcept;
// As AllocateLarge and FreeLarge, through the one-block recycler.
void* AllocateRecycled(std::size_t bytes);
void FreeRecycled(void* block, std::size_t bytes) noexcept;

template <class T>
struct HugePageAllocator {
  using value_type = T;
  HugePageAllocator() noexcept = default;
  template <class U>
  HugePageAllocator(const HugePageAllocator<U>& /*unused*/) noexcept {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateRecycled(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept { FreeRecycled(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const HugePageAllocator<U>& /*unused*/) const noexcept {
    return true;
  }
};

// Length-carrying byte string: file contents, BMP images.
using Bytes = std::vector<std::uint8_t, HugePageAllocator<std::uint8_t>>;

// A copy made with one memcpy: copying a vector with this allocator would otherwise go item by
// item through the allocator.
template <class T>
std::vector<T, HugePageAllocator<T>> CopyOf(std::span<const T> items) {
  std::vector<T, HugePageAllocator<T>> copy(items.size());
  if (!items.empty()) std::memcpy(copy.data(), items.data(), items.size_bytes());
  return copy;
}

}  // namespace platform
