// Test-only decoders that misbehave in each way the fence must contain.
#include "tests/platform/fence_decoders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace nerav::test {
namespace {

// Prefix test: data shorter than the signature never matches.
bool Is(platform::convert::Data data, std::string_view signature) {
  return data.size() >= signature.size() &&
         std::memcmp(data.data(), signature.data(), signature.size()) == 0;
}

// fcntl fails on a closed descriptor, so only the open ones among 0 to 1023 are counted, and only
// when write-only or read-write. Byte 2 of the row carries that count (wrapping above 255). Byte 1
// carries 1 when opening a file for reading failed.
std::optional<platform::convert::DecodedPicture> Inspect() {
  int writable = 0;
  for (int fd = 0; fd < 1024; ++fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY) ++writable;
  }
  const int opened = open("/etc/hostname", O_RDONLY | O_CLOEXEC);
  std::optional<platform::convert::DecodedPicture> picture =
      platform::convert::DecodedPicture::Create(1, 1);
  picture->Row(0)[2] = static_cast<std::uint8_t>(writable);
  picture->Row(0)[1] = static_cast<std::uint8_t>(opened < 0 ? 1 : 0);
  picture->Row(0)[0] = 0;
  return picture;
}

// The reports name another canvas, 301 rows of a 300-row picture, and a count of -3. They also
// name rows 50 to 99 while rows 0 to 49 are never told. Rows 100 to 299 are filled after the last
// report, so only the returned picture holds every row. The fence test checks each of its samples
// against StraySample.
std::optional<platform::convert::DecodedPicture> StrayRows(
    const platform::convert::RowsDone& rowsDone) {
  using platform::convert::DecodedPicture;
  std::optional<DecodedPicture> picture = DecodedPicture::Create(kStrayWidth, kStrayHeight);
  std::optional<DecodedPicture> other = DecodedPicture::Create(kStrayWidth, kStrayHeight / 2);
  const auto fill = [&](int first, int count) {
    for (int y = first; y < first + count; ++y) {
      for (int x = 0; x < 3 * kStrayWidth; ++x) picture->Row(y)[x] = StraySample(x, y);
    }
  };
  const auto tell = [&](const DecodedPicture& canvas, int first, int count) {
    if (rowsDone) rowsDone(canvas, first, count);
  };
  fill(0, 100);
  tell(*other, 0, 100);
  tell(*picture, 0, kStrayHeight + 1);
  tell(*picture, 0, -3);
  tell(*picture, 50, 50);  // rows 0 to 49 never told
  fill(100, kStrayHeight - 100);
  return picture;
}

}  // namespace

// Signatures are checked in order, and anything else goes to the converter's DecodePicture with
// the same rowsDone. The hog fills each 64 MiB block so its pages are used. The volatile counter
// keeps the spin from being optimised away.
std::optional<platform::convert::DecodedPicture> DecodeWithTestFormats(
    platform::convert::Data data, const platform::convert::RowsDone& rowsDone) {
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
  if (Is(data, kStrayRowsFormat)) return StrayRows(rowsDone);
  return platform::convert::DecodePicture(data, rowsDone);
}

}  // namespace nerav::test
