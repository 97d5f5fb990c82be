// What a decoding child tells its parent: one message, with the picture's shared memory
// attached when it was read.
#pragma once

#include <cstdint>

namespace platform::fence {

enum class Outcome : std::uint32_t { kOk = 1, kUnreadable = 2, kTooDemanding = 3 };

struct Reply {
  Outcome outcome = Outcome::kTooDemanding;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint64_t bytes = 0;  // the size of the BMP byte image in the attached memory
};

// The child's descriptors: the picture on standard input, the reply socket here.
inline constexpr int kReplyFd = 3;

}  // namespace platform::fence
