// The picture converter: a picture in memory (a BMP image, or any format it reads) to PNG or JPEG.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Result codes of the conversions.
inline constexpr int kConvertOk = 1;
inline constexpr int kConvertCannotRead = -1;   // the source is missing, unreadable or corrupt
inline constexpr int kConvertCannotWrite = -4;  // the destination cannot be written
inline constexpr int kConvertBadArgument = -7;  // an argument is out of range; nothing touched

// Sources are recognised by their content, not their name: BMP of every common kind, JPEG (the
// EXIF orientation applied), PNG, TIFF, GIF (first frame; without colours, a grey ramp), WebP
// (of an animation, the first frame), HEIC and AVIF (orientation applied, deeper samples
// reduced to 8 bits). Transparent pixels are laid over white. Pictures of more than 100,000,000
// pixels cannot be read. These conversions decode in this process, so they take the program's
// own pictures: pictures from outside enter through ReadPictureFile (platform/picture_file.h),
// which decodes behind the fence, since the system's HEIF and AV1 decoders let a damaged file
// claim gigabytes of memory. The destination is replaced only when the whole file is written.

// Writes the picture as a PNG with 8-bit RGB samples.
int ConvertMemoryToPng(std::span<const std::uint8_t> source, const std::string& destination);
// Writes the picture as a baseline JPEG: quality 1..100, smoothing 0..100.
int ConvertMemoryToJpeg(std::span<const std::uint8_t> source, const std::string& destination,
                        bool grey, int quality, bool optimise, int smoothing);

}  // namespace platform
