// Arithmetic on whole pixel values shared by the resampling operations.
#pragma once

#include "bitmap/bitmap.h"

namespace nerav {

// Each colour channel divided by 4 (truncated); bits 24-31 dropped.
inline Pixel Quartered(Pixel p) {
  return (p >> 2) & 0x3F3F3FU;
}

// The four-sample average of the resamplers: every sample quartered before adding, so no
// channel can carry into the next. Low by up to 3 per channel against the exact mean.
inline Pixel SumOfQuarters(Pixel a, Pixel b, Pixel c, Pixel d) {
  return Quartered(a) + Quartered(b) + Quartered(c) + Quartered(d);
}

}  // namespace nerav
