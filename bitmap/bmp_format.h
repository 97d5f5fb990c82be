// The 24-bit BMP file layout as the Bitmap writes it: row length, pixel byte order (the header
// fields are read by platform/bmp_header.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "platform/bmp_header.h"

namespace nerav::bmp {

using platform::bmp::Get32;
using platform::bmp::Put16;
using platform::bmp::Put32;
using platform::bmp::RowBytes24;

inline std::size_t FileSize(std::int32_t height, std::int32_t width) {
  return RowBytes24(width) * static_cast<std::size_t>(height) + kBmpHeaderSize;
}

// The 54-byte header of a 24-bit, bottom-up, uncompressed file with a 40-byte info header.
Bytes BuildHeader(std::int32_t height, std::int32_t width);

// Writes `rows` picture rows starting at `top` (row-major pixels) as file rows, bottom row
// first, each as blue, green, red and zero padding.
void EncodeRows(const Pixel* top, std::int32_t rows, std::int32_t width, std::uint8_t* out);

// A pixel value from a file's blue, green, red bytes.
inline Pixel FromBgr(const std::uint8_t* bgr) {
  return Pixel{bgr[2]} | Pixel{bgr[1]} << 8 | Pixel{bgr[0]} << 16;
}

// One row of pixels to blue, green, red bytes (3 * width of them), and back.
void PackBgr(const Pixel* pixels, std::int32_t width, std::uint8_t* bgr);
void UnpackBgr(const std::uint8_t* bgr, std::int32_t width, Pixel* pixels);

}  // namespace nerav::bmp
