// 24-bit BMP bytes to a QImage: every header field checked, rows converted straight into a
// huge-page buffer (the first touch of fresh memory costs more than the conversion itself).
#include "platform/qt/bmp_image.h"

#include <cstdlib>

#include "platform/memory.h"

namespace platform {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The pixel buffer of one image, released by QImage through FreeBuffer.
struct Buffer {
  void* block;
  std::size_t bytes;
};

void FreeBuffer(void* info) {
  auto* buffer = static_cast<Buffer*>(info);
  FreeLarge(buffer->block, buffer->bytes);
  delete buffer;
}

}  // namespace

QImage ReadBmp24Image(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return {};
  }
  const std::uint32_t dataOffset = Read32(bytes, 10);
  const std::uint32_t infoSize = Read32(bytes, 14);
  const auto width = static_cast<std::int32_t>(Read32(bytes, 18));
  const auto signedHeight = static_cast<std::int32_t>(Read32(bytes, 22));
  if (infoSize < kInfoHeaderSize || Read16(bytes, 26) != 1 || Read16(bytes, 28) != 24 ||
      Read32(bytes, 30) != 0 || width <= 0 || signedHeight == 0 || signedHeight == INT32_MIN) {
    return {};
  }
  const bool topDown = signedHeight < 0;
  const std::int64_t height = std::abs(std::int64_t{signedHeight});
  if (std::int64_t{width} * height > maxPixels) return {};
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (dataOffset < kFileHeaderSize + infoSize || dataOffset > bytes.size() ||
      (bytes.size() - dataOffset) / stride < static_cast<std::size_t>(height)) {
    return {};
  }

  auto* buffer =
      new Buffer{nullptr, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4};
  buffer->block = AllocateLarge(buffer->bytes);
  QImage image(static_cast<uchar*>(buffer->block), width, static_cast<int>(height),
               static_cast<qsizetype>(width) * 4, QImage::Format_RGB32, FreeBuffer, buffer);
  for (std::int64_t y = 0; y < height; ++y) {
    const std::int64_t fileRow = topDown ? y : height - 1 - y;
    const std::uint8_t* from =
        bytes.data() + dataOffset + static_cast<std::size_t>(fileRow) * stride;
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (std::int32_t x = 0; x < width; ++x, from += 3) {
      to[x] = 0xFF000000U | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 | from[0];
    }
  }
  return image;
}

}  // namespace platform
