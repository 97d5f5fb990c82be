// Fuzz target: any bytes through the BMP readers and the BMP-bytes resampler.
#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "platform/file.h"

namespace {
// Sizes up to the readers' limit are legal but make each run take a second; the size checks
// themselves are covered by the tests, so the fuzzer keeps to small pictures.
bool ClaimsHugePicture(const std::uint8_t* data, std::size_t size) {
  if (size < 26) return false;
  auto field = [&](std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 |
                                     std::uint32_t{data[at + 2]} << 16 |
                                     std::uint32_t{data[at + 3]} << 24);
  };
  const std::int64_t pixels = std::int64_t{field(18)} * field(22);
  return pixels > (std::int64_t{1} << 16) || pixels < -(std::int64_t{1} << 16);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (ClaimsHugePicture(data, size)) return 0;
  const std::span<const std::uint8_t> bytes(data, size);
  nerav::Bitmap picture;
  platform::File file = platform::File::InMemory(nerav::Bytes(bytes.begin(), bytes.end()));
  if (picture.ReadBmp(file)) picture.ToBmpBytes();

  nerav::Bitmap fromBytes;
  fromBytes.LoadBmpBytes(bytes);

  nerav::Bitmap small;
  small.SetSize(7, 5);
  small.ScaleFromBmpBytes(bytes);
  return 0;
}
