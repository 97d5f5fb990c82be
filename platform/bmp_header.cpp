// The header of the 24-bit BMP files the program writes.
#include "platform/bmp_header.h"

#include <cstring>

namespace platform::bmp {

void WriteHeader24(std::uint8_t* out, std::int32_t height, std::int32_t width) {
  const auto imageSize =
      static_cast<std::uint32_t>(RowBytes24(width) * static_cast<std::size_t>(height));
  std::memset(out, 0, kHeaderSize);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out + 2, imageSize + kHeaderSize);  // file size
  Put32(out + 10, kHeaderSize);             // offset of the pixel rows
  Put32(out + 14, kInfoHeaderSize);
  Put32(out + 18, static_cast<std::uint32_t>(width));
  Put32(out + 22, static_cast<std::uint32_t>(height));  // positive: rows bottom-up
  Put16(out + 26, 1);                                   // planes
  Put16(out + 28, 24);                                  // bits per pixel
  Put32(out + 34, imageSize);  // compression, resolutions and colour counts stay 0
}

}  // namespace platform::bmp
