// The parts of a PNG file around its compressed rows.
#include "platform/convert/png_chunks.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace platform::convert::png {
namespace {

constexpr std::uint8_t kSignature[kSignatureBytes] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kColourTypeRgb = 2;

}  // namespace

void Put32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

std::uint8_t* CloseChunk(std::uint8_t* start, const char* type, std::size_t bodyBytes) {
  Put32(start, static_cast<std::uint32_t>(bodyBytes));
  std::memcpy(start + 4, type, 4);
  const std::uint32_t crc = libdeflate_crc32(0, start + 4, 4 + bodyBytes);
  Put32(start + kChunkHeadBytes + bodyBytes, crc);
  return start + kChunkOverhead + bodyBytes;
}

std::uint8_t* WriteHead(std::uint8_t* at, int width, int height) {
  at = std::copy(std::begin(kSignature), std::end(kSignature), at);
  std::uint8_t* ihdr = at + kChunkHeadBytes;
  Put32(ihdr, static_cast<std::uint32_t>(width));
  Put32(ihdr + 4, static_cast<std::uint32_t>(height));
  ihdr[8] = 8;  // bits per sample
  ihdr[9] = kColourTypeRgb;
  ihdr[10] = ihdr[11] = ihdr[12] = 0;  // Deflate, adaptive filtering, not interlaced
  return CloseChunk(at, "IHDR", kIhdrBytes);
}

std::uint8_t* WriteZlibHeader(std::uint8_t* at) {
  at[0] = 0x78;  // Deflate with a 32 KiB window
  at[1] = 0x01;  // fastest compression; the two bytes are a multiple of 31
  return at + kZlibHeaderBytes;
}

std::uint8_t* WriteTail(std::uint8_t* at, std::uint32_t adler) {
  Put32(at + kChunkHeadBytes, adler);
  at = CloseChunk(at, "IDAT", kAdlerBytes);
  return CloseChunk(at, "IEND", 0);
}

}  // namespace platform::convert::png
