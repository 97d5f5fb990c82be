// Large containers: a freed block comes back for the next one of its size, cleared as new.
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace nerav::test {
namespace {

using Store = std::vector<std::uint32_t, platform::HugePageAllocator<std::uint32_t>>;

TEST(Memory, ALargeFreedBlockIsReusedAndComesBackCleared) {
  constexpr std::size_t kCount = std::size_t{3} << 20;  // 12 MiB
  const void* first = nullptr;
  {
    Store store(kCount, 0xDEADBEEF);
    first = store.data();
  }
  Store again(kCount);
  EXPECT_EQ(again.data(), first);
  EXPECT_TRUE(std::all_of(again.begin(), again.end(), [](std::uint32_t v) { return v == 0; }));
  // Another size, while the block is held, gets its own memory.
  Store other(kCount / 2, 7);
  EXPECT_NE(other.data(), again.data());
  EXPECT_EQ(other.back(), 7U);
}

}  // namespace
}  // namespace nerav::test
