// The header of the 24-bit BMP files the program writes, and the little-endian fields of BMP.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::bmp {

inline constexpr int kHeaderSize = 54;  // file header and 40-byte information header
inline constexpr int kInfoHeaderSize = 40;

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

// Writes the 54 header bytes of a 24-bit, bottom-up, uncompressed file of that size.
void WriteHeader24(std::uint8_t* out, std::int32_t height, std::int32_t width);

}  // namespace platform::bmp
