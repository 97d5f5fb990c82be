// The picture converter: any common picture to a 24-bit BMP, and BMP to PNG or JPEG.
#pragma once

#include <string>

namespace platform {

// Result codes of the three conversions.
inline constexpr int kConvertOk = 1;
inline constexpr int kConvertCannotRead = -1;    // the source is missing, unreadable or corrupt
inline constexpr int kConvertCannotWrite = -4;   // the destination cannot be written
inline constexpr int kConvertBadArgument = -7;   // an argument is out of range; nothing touched

// Writes any picture the converter reads as an uncompressed 24-bit bottom-up BMP.
int ConvertToBmp(const std::string& source, const std::string& destination);
// Writes the picture as a PNG with 8-bit RGB samples; bitDepth must be 24.
int ConvertToPng(const std::string& source, const std::string& destination, int bitDepth = 24);
// Writes the picture as a baseline JPEG: quality 1..100, smoothing 0..100.
int ConvertToJpeg(const std::string& source, const std::string& destination, bool grey,
                  int quality, bool optimise, int smoothing);

}  // namespace platform
