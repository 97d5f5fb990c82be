// Smooth resizing of a picture with libswscale: Lanczos for the package picture, area
// averaging for the small preview, never nearest-neighbour.
#pragma once

#include <cstdint>

#include "bitmap/bitmap.h"

namespace nerav::designer {

enum class ResampleFilter { kLanczos, kArea };

// Resizes the picture to height x width (both at least 1, at most kMaxPixels together); false,
// leaving it unchanged, when the sizes are refused or the library fails.
bool Resample(Bitmap& picture, std::int32_t height, std::int32_t width, ResampleFilter filter);

}  // namespace nerav::designer
