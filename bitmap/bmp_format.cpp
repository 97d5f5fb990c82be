// Encoding of the 24-bit BMP header and pixel rows.
#include "bitmap/bmp_format.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace nerav::bmp {

// The 54 bytes come from the platform header writer; the picture's size is its only input, so the
// header must be rebuilt whenever height or width change.
Bytes BuildHeader(std::int32_t height, std::int32_t width) {
  Bytes header(kBmpHeaderSize);
  platform::bmp::WriteHeader24(header.data(), height, width);
  return header;
}

namespace {

// A pixel keeps red in its low byte, while a file stores blue first, so byte 0 takes bits 16-23;
// for example, 0x00302010 becomes 30 20 10, and the top byte is dropped.
void PackBgrScalar(const Pixel* pixels, std::int32_t width, std::uint8_t* bgr) {
  for (std::int32_t j = 0; j < width; ++j, bgr += 3) {
    const Pixel p = pixels[j];
    bgr[0] = static_cast<std::uint8_t>(p >> 16);
    bgr[1] = static_cast<std::uint8_t>(p >> 8);
    bgr[2] = static_cast<std::uint8_t>(p);
  }
}

void UnpackBgrScalar(const std::uint8_t* bgr, std::int32_t width, Pixel* pixels) {
  for (std::int32_t j = 0; j < width; ++j, bgr += 3) pixels[j] = FromBgr(bgr);
}

#if defined(__x86_64__)
// Four pixels at a time with one byte shuffle each way. Reads and writes stay inside the
// 3 * width bytes of the row: the last group of four is left to the scalar loop.
__attribute__((target("ssse3"))) void PackBgrSsse3(const Pixel* pixels, std::int32_t width,
                                                   std::uint8_t* bgr) {
  // Each four-byte pixel, low byte first in memory, gives its bytes 2, 1, 0 (blue, green, red);
  // lanes marked -1 become zero, so only 12 of the 16 shuffled bytes matter.
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  std::int32_t j = 0;
  for (; j + 4 <= width; j += 4, bgr += 12) {
    const __m128i packed =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + j)), order);
    // Eight bytes are stored and then four more through memcpy, so exactly 12 bytes are written
    // per group and nothing past them is touched.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(bgr), packed);
    const std::int32_t last = _mm_cvtsi128_si32(_mm_srli_si128(packed, 8));
    std::memcpy(bgr + 8, &last, 4);
  }
  PackBgrScalar(pixels + j, width - j, bgr);
}

__attribute__((target("ssse3"))) void UnpackBgrSsse3(const std::uint8_t* bgr, std::int32_t width,
                                                     Pixel* pixels) {
  // The reverse shuffle puts file bytes 2, 1, 0 of each triple into a pixel's low three bytes and
  // zeroes its top byte, as FromBgr does.
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  std::int32_t j = 0;
  // A load at byte 3j needs 3j + 16 <= 3 * width, which holds for whole j when j + 6 <= width; for
  // width 8, only j = 0 runs, and pixels 4-7 go to the scalar loop.
  for (; j + 6 <= width; j += 4, bgr += 12) {  // 16 bytes loaded: two pixels of slack
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + j), _mm_shuffle_epi8(source, order));
  }
  UnpackBgrScalar(bgr, width - j, pixels + j);
}

// The processor is probed once during static initialisation, and every later call branches on the
// stored answer.
const bool kHaveSsse3 = __builtin_cpu_supports("ssse3");
#endif

}  // namespace

void PackBgr(const Pixel* pixels, std::int32_t width, std::uint8_t* bgr) {
#if defined(__x86_64__)
  if (kHaveSsse3) return PackBgrSsse3(pixels, width, bgr);
#endif
  PackBgrScalar(pixels, width, bgr);
}

void UnpackBgr(const std::uint8_t* bgr, std::int32_t width, Pixel* pixels) {
#if defined(__x86_64__)
  if (kHaveSsse3) return UnpackBgrSsse3(bgr, width, pixels);
#endif
  UnpackBgrScalar(bgr, width, pixels);
}

// The last picture row is packed first because file rows run bottom-up; the gap between the 3 *
// width pixel bytes and RowBytes24 is zeroed so no stale buffer bytes reach the file.
void EncodeRows(const Pixel* top, std::int32_t rows, std::int32_t width, std::uint8_t* out) {
  const std::size_t rowBytes = RowBytes24(width);
  const std::size_t pixelBytes = 3 * static_cast<std::size_t>(width);
  for (std::int32_t r = rows - 1; r >= 0; --r) {
    PackBgr(top + static_cast<std::size_t>(r) * static_cast<std::size_t>(width), width, out);
    std::memset(out + pixelBytes, 0, rowBytes - pixelBytes);
    out += rowBytes;
  }
}

}  // namespace nerav::bmp
