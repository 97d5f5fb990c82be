// The parts of a PNG file around its compressed rows: signature, IHDR, chunk frames, IEND.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::convert::png {

inline constexpr std::size_t kChunkHeadBytes = 8;  // length, type
inline constexpr std::size_t kChunkTailBytes = 4;  // CRC
inline constexpr std::size_t kChunkOverhead = kChunkHeadBytes + kChunkTailBytes;
inline constexpr std::size_t kSignatureBytes = 8;
inline constexpr std::size_t kIhdrBytes = 13;
// The signature and the IHDR chunk.
inline constexpr std::size_t kHeadBytes = kSignatureBytes + kChunkOverhead + kIhdrBytes;
inline constexpr std::size_t kZlibHeaderBytes = 2;
inline constexpr std::size_t kAdlerBytes = 4;

void Put32(std::uint8_t* at, std::uint32_t value);

// Writes a chunk's length and type before the `bodyBytes` at start + kChunkHeadBytes and its
// CRC after them; returns the end.
std::uint8_t* CloseChunk(std::uint8_t* start, const char* type, std::size_t bodyBytes);

// The signature and the IHDR of an 8-bit RGB picture, not interlaced; returns the end.
std::uint8_t* WriteHead(std::uint8_t* at, int width, int height);

// A zlib header (Deflate, 32 KiB window, fastest compression); returns the end.
std::uint8_t* WriteZlibHeader(std::uint8_t* at);

// An IDAT chunk holding the zlib stream's Adler-32 and the IEND chunk; returns the end.
std::uint8_t* WriteTail(std::uint8_t* at, std::uint32_t adler);

}  // namespace platform::convert::png
