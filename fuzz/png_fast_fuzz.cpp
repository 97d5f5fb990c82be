// Fuzz target: a picture of any size and content from the bytes through the fast PNG writer,
// and the file back through the converter's PNG reader, which must give the same pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"

namespace {
// Up to 2048 columns or rows; the content repeats the bytes after the size, or runs of one
// value when the first of them says so, so that both kinds of block are reached.
constexpr int kLongestSide = 2048;
constexpr std::int64_t kMostPixels = std::int64_t{1} << 18;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const int width = 1 + ((data[0] | (data[1] << 8)) % kLongestSide);
  const int height = 1 + ((data[2] | (data[3] << 8)) % kLongestSide);
  if (std::int64_t{width} * height > kMostPixels) return 0;
  const std::uint8_t* content = data + 4;
  const std::size_t length = size - 4;
  std::optional<platform::convert::DecodedPicture> picture =
      platform::convert::DecodedPicture::Create(width, height);
  if (!picture) return 0;
  const bool runs = content[0] % 2 == 1;
  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = picture->Row(y);
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(width); ++i, ++at) {
      row[i] = runs ? content[(at / 61) % length] : content[at % length];
    }
  }
  const std::optional<platform::Bytes> png = platform::convert::EncodePngFast(*picture);
  if (!png) std::abort();
  const std::optional<platform::convert::DecodedPicture> back = platform::convert::DecodePng(*png);
  if (!back || back->Width() != width || back->Height() != height) std::abort();
  for (int y = 0; y < height; ++y) {
    if (std::memcmp(back->Row(y), picture->Row(y), 3 * static_cast<std::size_t>(width)) != 0) {
      std::abort();
    }
  }
  return 0;
}
