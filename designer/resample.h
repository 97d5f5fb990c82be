// Smooth resizing of a picture with libswscale: Lanczos for the package picture, area
// averaging for the small preview, never nearest-neighbour.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"

namespace nerav::designer {

enum class ResampleFilter { kLanczos, kArea };

// Resizes the picture to height x width (both at least 1, at most kMaxPixels together); false,
// leaving it unchanged, when the sizes are refused or the library fails.
bool Resample(Bitmap& picture, std::int32_t height, std::int32_t width, ResampleFilter filter);

// A picture held as rows of blue, green, red bytes: its top row, the distance in bytes from a
// row to the one below it (negative when the rows are stored bottom-up, as in a BMP) and its size.
struct BgrRows {
  const std::uint8_t* top = nullptr;
  std::ptrdiff_t stride = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Resizes the rows to height x width into `result`, with the same pixels as Resample gives for
// the same picture held in a Bitmap, without making that Bitmap; false, leaving `result`
// unchanged, when the sizes are refused or the library fails.
bool ResampleBgr(const BgrRows& source, std::int32_t height, std::int32_t width,
                 ResampleFilter filter, Bitmap& result);

}  // namespace nerav::designer
