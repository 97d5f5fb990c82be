// The orientation tag of a JPEG's EXIF data.
#pragma once

#include <cstdint>
#include <span>

namespace platform::convert {

// The Orientation value (1..8) of IFD0 in an APP1 marker's contents ("Exif\0\0" and a TIFF
// structure), or 1 when there is none or the data is malformed.
int ExifOrientation(std::span<const std::uint8_t> app1);

}  // namespace platform::convert
