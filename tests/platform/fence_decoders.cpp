// Test-only decoders that misbehave in each way the fence must contain.
#include "tests/platform/fence_decoders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace nerav::test {
namespace {

bool Is(platform::convert::Data data, std::string_view signature) {
  return data.size() >= signature.size() &&
         std::memcmp(data.data(), signature.data(), signature.size()) == 0;
}

std::optional<platform::convert::Canvas> Inspect() {
  int writable = 0;
  for (int fd = 0; fd < 1024; ++fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY) ++writable;
  }
  const int opened = open("/etc/hostname", O_RDONLY | O_CLOEXEC);
  std::optional<platform::convert::Canvas> picture = platform::convert::Canvas::Create(1, 1);
  picture->Row(0)[2] = static_cast<std::uint8_t>(writable);
  picture->Row(0)[1] = static_cast<std::uint8_t>(opened < 0 ? 1 : 0);
  picture->Row(0)[0] = 0;
  return picture;
}

}  // namespace

std::optional<platform::convert::Canvas> DecodeWithTestFormats(platform::convert::Data data) {
  if (Is(data, kAbortingFormat)) std::abort();
  if (Is(data, kHoggingFormat)) {
    std::vector<std::vector<char>> blocks;
    for (;;) blocks.emplace_back(std::size_t{64} << 20, 'x');
  }
  if (Is(data, kSpinningFormat)) {
    for (volatile unsigned spin = 0;;) spin = spin + 1;
  }
  if (Is(data, kSleepingFormat)) {
    for (;;) sleep(1000);
  }
  if (Is(data, kInspectingFormat)) return Inspect();
  return platform::convert::DecodePicture(data);
}

}  // namespace nerav::test
