// Reading the 54-byte BMP header, and writing that of the 24-bit files the program makes.
#include "platform/bmp_header.h"

#include <algorithm>
#include <cstring>

namespace platform::bmp {

Header ReadHeader(std::span<const std::uint8_t> bytes) {
  std::uint8_t raw[kHeaderSize] = {};
  if (!bytes.empty()) {
    std::memcpy(raw, bytes.data(), std::min<std::size_t>(bytes.size(), kHeaderSize));
  }
  auto get16 = [&raw](int at) { return static_cast<std::uint16_t>(raw[at] | raw[at + 1] << 8); };
  auto get32 = [&](int at) {
    return static_cast<std::uint32_t>(get16(at)) | static_cast<std::uint32_t>(get16(at + 2)) << 16;
  };
  return {.signature = raw[0] == 'B' && raw[1] == 'M',
          .dataOffset = get32(10),
          .infoSize = get32(14),
          .width = static_cast<std::int32_t>(get32(18)),
          .height = static_cast<std::int32_t>(get32(22)),
          .planes = get16(26),
          .depth = get16(28),
          .compression = get32(30),
          .coloursUsed = get32(46)};
}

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
