// A fast road from the bytes of an uncompressed 24-bit BMP (the form the designer hands its
// pictures in) to a QImage, with the pixel memory on huge pages.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <span>

namespace platform {

// The picture as Format_RGB32, or a null image when the bytes are anything but a complete
// uncompressed 24-bit BMP with a 40-byte or longer information header, or hold more than
// maxPixels pixels (other files are left to QImageReader).
QImage ReadBmp24Image(std::span<const std::uint8_t> bytes, std::int64_t maxPixels);

// The size of the picture ReadBmp24Image reads from the bytes, without reading a pixel; an
// empty size when it reads none.
QSize Bmp24ImageSize(std::span<const std::uint8_t> bytes, std::int64_t maxPixels);

// Only the pixels of `part` (in the picture's own coordinates, clipped to it) as Format_RGB32:
// a null image when ReadBmp24Image reads none or nothing of the picture lies in `part`.
QImage ReadBmp24ImagePart(std::span<const std::uint8_t> bytes, std::int64_t maxPixels, QRect part);

// The pixels of `part` of a picture shifted left by `firstColumn` columns: part's column x shows
// the picture's column x + firstColumn, black beyond the picture's columns; part's rows must lie
// in the picture. A null image when ReadBmp24Image reads none or `part` is empty.
QImage ReadBmp24ImageShifted(std::span<const std::uint8_t> bytes, std::int64_t maxPixels,
                             std::int64_t firstColumn, QRect part);

}  // namespace platform
