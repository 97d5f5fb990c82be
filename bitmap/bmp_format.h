// The 24-bit BMP file layout: header fields, row length, pixel byte order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "platform/bmp_header.h"

namespace nerav::bmp {

inline constexpr std::int64_t kSignatureOffset = 0;
inline constexpr std::int64_t kDataOffsetField = 10;
inline constexpr std::int64_t kInfoSizeField = 14;
inline constexpr std::int64_t kWidthField = 18;
inline constexpr std::int64_t kHeightField = 22;
inline constexpr std::int64_t kDepthField = 28;
inline constexpr std::int64_t kColoursUsedField = 46;

using platform::bmp::Get32;
using platform::bmp::Put16;
using platform::bmp::Put32;
using platform::bmp::RowBytes24;

// Bytes of one palette row of the given depth (1, 4 or 8), padded to a multiple of four.
inline std::size_t RowBytesPalette(std::int64_t width, std::int64_t depth) {
  return static_cast<std::size_t>((width * depth + 31) / 32 * 4);
}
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
