// Encoding of the 24-bit BMP header and pixel rows.
#include "bitmap/bmp_format.h"

#include <cstring>

namespace nerav::bmp {

Bytes BuildHeader(std::int32_t height, std::int32_t width) {
  const auto imageSize = static_cast<std::uint32_t>(RowBytes24(width) * static_cast<std::size_t>(height));
  Bytes header(kBmpHeaderSize, 0);
  std::uint8_t* h = header.data();
  h[0] = 'B';
  h[1] = 'M';
  Put32(h + 2, imageSize + kBmpHeaderSize);  // file size
  Put32(h + 10, kBmpHeaderSize);             // offset of the pixel data
  Put32(h + 14, kInfoHeaderSize);
  Put32(h + 18, static_cast<std::uint32_t>(width));
  Put32(h + 22, static_cast<std::uint32_t>(height));  // positive: rows bottom-up
  Put16(h + 26, 1);                                   // planes
  Put16(h + 28, 24);                                  // bits per pixel
  Put32(h + 34, imageSize);  // compression, resolutions and colour counts stay 0
  return header;
}

void EncodeRows(const Pixel* top, std::int32_t rows, std::int32_t width, std::uint8_t* out) {
  const std::size_t rowBytes = RowBytes24(width);
  const std::size_t pixelBytes = 3 * static_cast<std::size_t>(width);
  for (std::int32_t r = rows - 1; r >= 0; --r) {
    const Pixel* source = top + static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
    std::uint8_t* row = out;
    for (std::int32_t c = 0; c < width; ++c) {
      const Pixel p = source[c];
      row[0] = static_cast<std::uint8_t>(p >> 16);
      row[1] = static_cast<std::uint8_t>(p >> 8);
      row[2] = static_cast<std::uint8_t>(p);
      row += 3;
    }
    std::memset(out + pixelBytes, 0, rowBytes - pixelBytes);
    out += rowBytes;
  }
}

}  // namespace nerav::bmp
