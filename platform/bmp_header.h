// The one BMP header parser and writer of the program: the 54-byte header's fields, row
// lengths, palette indexes, the 24-bit header the program writes, the pixel limit.
// The Bitmap reader, the converter's BMP decoder (which adds its other kinds), the picture's
// fast path and the resampling from BMP bytes all read through this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::bmp {

inline constexpr int kFileHeaderSize = 14;
inline constexpr int kInfoHeaderSize = 40;
inline constexpr int kHeaderSize = kFileHeaderSize + kInfoHeaderSize;  // 54

// Pictures with more pixels than this are refused before anything is allocated, by every
// reader and operation. Fuzzing builds keep to smaller pictures so that each run stays fast;
// the limit itself is tested normally.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 22;
#else
inline constexpr std::int64_t kMaxPixels = 100'000'000;
#endif

inline void Put16(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}
inline void Put32(std::uint8_t* at, std::uint32_t value) {
  Put16(at, value);
  Put16(at + 2, value >> 16);
}
inline std::int32_t Get32(const std::uint8_t* at) {
  return static_cast<std::int32_t>(std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 |
                                   std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24);
}

// Bytes of one 24-bit row: three per pixel, padded to a multiple of four.
inline std::size_t RowBytes24(std::int64_t width) {
  return static_cast<std::size_t>((3 * width + 3) & ~std::int64_t{3});
}

// The fields of the 54-byte header (file header and 40-byte information header) as they stand;
// bytes past the end of a shorter file read as 0. What they mean is the reader's judgement.
struct Header {
  bool signature = false;         // "BM" at 0
  std::uint32_t dataOffset = 0;   // 10: where the pixel rows start
  std::uint32_t infoSize = 0;     // 14: 12 (OS/2 core), 40, 108, 124 …
  std::int32_t width = 0;         // 18
  std::int32_t height = 0;        // 22: negative for top-down rows
  std::uint16_t planes = 0;       // 26
  std::uint16_t depth = 0;        // 28: bits per pixel
  std::uint32_t compression = 0;  // 30: 0 uncompressed
  std::uint32_t coloursUsed = 0;  // 46: palette entries, 0 for all 2^depth

  // The 32-bit value at 28: the bit count with the low half of the compression field, which
  // equals the bit count only for uncompressed files.
  std::int32_t Depth32() const {
    return static_cast<std::int32_t>(depth | (compression & 0xFFFFU) << 16);
  }
};
Header ReadHeader(std::span<const std::uint8_t> bytes);

// Bytes of one row of `depth` bits per pixel, padded to a multiple of four (truncated toward
// zero for a negative width).
inline std::int64_t RowBytes(std::int64_t width, std::int64_t depth) {
  return (width * depth + 31) / 32 * 4;
}

// The palette index of pixel x (from 0) of a row of 1, 2, 4 or 8 bits per pixel: the field
// starting at bit x × depth, counted from each byte's most significant bit.
inline unsigned PaletteIndex(const std::uint8_t* row, std::size_t x, unsigned depth) {
  const std::size_t bit = x * depth;
  const unsigned shift = 8 - depth - static_cast<unsigned>(bit % 8);
  return (row[bit / 8] >> shift) & ((1U << depth) - 1);
}

// Writes the 54 header bytes of a 24-bit, bottom-up, uncompressed file of that size.
void WriteHeader24(std::uint8_t* out, std::int32_t height, std::int32_t width);

}  // namespace platform::bmp
