// BMP files built field by field, for the tests of both BMP readers (Bitmap's and the converter's).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nerav::test {

struct BmpFields {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;
  std::uint32_t infoSize = 40;         // 12: the old core header with 16-bit sizes
  std::vector<std::uint32_t> masks;    // after a 40-byte info header, or inside a larger one
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB; three bytes each after a 12-byte header
  std::uint32_t coloursUsed = 0;
  std::vector<std::uint8_t> rows;  // the pixel data as stored: bottom row first, padded (or RLE)
  std::int64_t dataOffset = -1;    // -1: right after the palette and the gap
  std::size_t gap = 0;             // bytes of 0xEE between the palette and the rows
};

// The file: the 14-byte file header, the info header, masks, palette, gap and rows; the file
// size, data offset and image size fields agree with what was built.
std::vector<std::uint8_t> BuildBmp(const BmpFields& fields);

}  // namespace nerav::test
