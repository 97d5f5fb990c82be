// 24-bit BMP bytes to a QImage: every header field checked, rows converted straight into a
// huge-page buffer (the first touch of fresh memory costs more than the conversion itself).
#include "platform/qt/bmp_image.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bmp_header.h"
#include "platform/memory.h"

namespace platform {
namespace {

// Opaque black in Format_RGB32. It fills columns outside the picture and serves as the base into
// which the channels are ORed.
constexpr QRgb kBlack = 0xFF000000U;

// The pixel buffer of one image, released by QImage through FreeBuffer.
struct Buffer {
  // The block from AllocateLarge and its byte count, kept together so that FreeBuffer can hand
  // both back.
  void* block;
  std::size_t bytes;
};

// QImage calls this when the last image sharing these pixels is released; it frees the pixels and
// then the Buffer itself.
void FreeBuffer(void* info) {
  auto* buffer = static_cast<Buffer*>(info);
  FreeLarge(buffer->block, buffer->bytes);
  delete buffer;
}

// Where the rows of a checked BMP lie.
struct Rows {
  std::int32_t width = 0;
  std::int64_t height = 0;  // 0 when the bytes are not read
  bool topDown = false;
  std::size_t stride = 0;
  std::uint32_t dataOffset = 0;
};

// Any failed check gives a default Rows, whose height is 0, and callers treat that as "not read".
// The header is read first, and the size check comes before any field is trusted.
Rows CheckBmp24(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  const bmp::Header header = bmp::ReadHeader(bytes);
  const std::uint32_t dataOffset = header.dataOffset;
  const std::uint32_t infoSize = header.infoSize;
  const std::int32_t width = header.width;
  const std::int32_t signedHeight = header.height;
  if (bytes.size() < bmp::kHeaderSize || !header.signature || infoSize < bmp::kInfoHeaderSize ||
      header.planes != 1 || header.depth != 24 || header.compression != 0 || width <= 0 ||
      signedHeight == 0 || signedHeight == INT32_MIN) {
    return {};
  }
  const std::int64_t height = std::abs(std::int64_t{signedHeight});
  // The product is taken in 64 bits. Width 10000 and height 10001 give 100,010,000 pixels, which
  // is over a limit of 100,000,000.
  if (std::int64_t{width} * height > maxPixels) return {};
  const auto stride = static_cast<std::size_t>(bmp::RowBytes(width, 24));
  // The pixel data must start after both headers and lie inside the bytes, and the rest must hold
  // `height` whole rows. Dividing the bytes left by the stride keeps the check free of a product
  // that could overflow.
  if (dataOffset < bmp::kFileHeaderSize + std::uint64_t{infoSize} || dataOffset > bytes.size() ||
      (bytes.size() - dataOffset) / stride < static_cast<std::size_t>(height)) {
    return {};
  }
  // A negative stored height marks rows stored top row first.
  return {width, height, signedHeight < 0, stride, dataOffset};
}

}  // namespace

QSize Bmp24ImageSize(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  const Rows rows = CheckBmp24(bytes, maxPixels);
  return rows.height == 0 ? QSize() : QSize(rows.width, static_cast<int>(rows.height));
}

QImage ReadBmp24ImageShifted(std::span<const std::uint8_t> bytes, std::int64_t maxPixels,
                             std::int64_t firstColumn, QRect part) {
  const Rows rows = CheckBmp24(bytes, maxPixels);
  // Rows must lie wholly in the picture, while columns may lie anywhere; those outside come out
  // black.
  if (rows.height == 0 || part.isEmpty() || part.top() < 0 || part.bottom() >= rows.height) {
    return {};
  }
  const int width = part.width();
  const int height = part.height();
  // Four bytes per pixel. From here on the QImage owns the Buffer and releases it through
  // FreeBuffer.
  auto* buffer =
      new Buffer{nullptr, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4};
  buffer->block = AllocateLarge(buffer->bytes);
  QImage image(static_cast<uchar*>(buffer->block), width, height, static_cast<qsizetype>(width) * 4,
               QImage::Format_RGB32, FreeBuffer, buffer);
  // The part's columns that lie in the picture, counted from the part's left edge.
  const std::int64_t left = firstColumn + part.left();
  // Worked case: firstColumn 0, part.left −3, part width 10, picture width 5. Then left = −3,
  // first = 3 and last = clamp(8, 3, 10) = 8, so columns 0..2 and 8..9 are black and 3..7 show
  // picture columns 0..4.
  const std::int64_t first = std::clamp<std::int64_t>(-left, 0, width);
  const std::int64_t last = std::clamp<std::int64_t>(rows.width - left, first, width);
  for (int y = 0; y < height; ++y) {
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(to, to + first, kBlack);
    std::fill(to + last, to + width, kBlack);
    // When no column of the part lies in the picture, the row stays all black and no file byte is
    // read.
    if (first == last) continue;
    const std::int64_t row = part.top() + y;
    // Bottom-up files store the picture's last row first: in a picture 4 rows high, row 0 is file
    // row 3.
    const std::int64_t fileRow = rows.topDown ? row : rows.height - 1 - row;
    const std::uint8_t* from = bytes.data() + rows.dataOffset +
                               static_cast<std::size_t>(fileRow) * rows.stride +
                               static_cast<std::size_t>(left + first) * 3;
    for (std::int64_t x = first; x < last; ++x, from += 3) {
      // BMP stores blue, green, red; these are packed as 0xFFRRGGBB.
      to[x] = kBlack | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 | from[0];
    }
  }
  return image;
}

QImage ReadBmp24ImagePart(std::span<const std::uint8_t> bytes, std::int64_t maxPixels, QRect part) {
  const QSize size = Bmp24ImageSize(bytes, maxPixels);
  // Clipping to the picture turns a part that lies wholly outside it into an empty rectangle,
  // which gives a null image.
  return ReadBmp24ImageShifted(bytes, maxPixels, 0, part & QRect(QPoint(0, 0), size));
}

QImage ReadBmp24Image(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  // A part as large as int allows, once clipped, is the whole picture.
  return ReadBmp24ImagePart(bytes, maxPixels, QRect(0, 0, INT32_MAX, INT32_MAX));
}

}  // namespace platform
