// Scaling, cropping, halving and resampling from BMP bytes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/bmp_format.h"
#include "bitmap/pixel_math.h"

namespace nerav {
namespace {

// Source index of output position i (1-based) at the given ratio: trunc(i * ratio); 1, the
// nearest source position, when that falls before the first (enlarging), and 0 (outside) when
// it falls past the last.
std::vector<std::int32_t> SourceIndices(std::int32_t outputs, double ratio, std::int32_t size) {
  std::vector<std::int32_t> indices(static_cast<std::size_t>(outputs) + 1, 0);
  for (std::int32_t i = 1; i <= outputs; ++i) {
    const double position = std::max(1.0, std::trunc(static_cast<double>(i) * ratio));
    indices[static_cast<std::size_t>(i)] =
        position <= size ? static_cast<std::int32_t>(position) : 0;
  }
  return indices;
}

}  // namespace

bool Bitmap::Scale(std::int32_t newHeight, std::int32_t newWidth) {
  // Output rows and columns whose product i x ratio falls below 1 (the first ones when
  // enlarging) take the nearest source row or column, the first.
  const double ry = static_cast<double>(height_) / newHeight;
  const double rx = static_cast<double>(width_) / newWidth;
  const auto rows = SourceIndices(newHeight, ry, height_);
  const auto cols = SourceIndices(newWidth, rx, width_);
  PixelStore scaled(static_cast<std::size_t>(newHeight) * static_cast<std::size_t>(newWidth), 0);
  for (std::int32_t i = 1; i <= newHeight; ++i) {
    const std::int32_t source = rows[static_cast<std::size_t>(i)];
    if (source == 0) continue;
    const Pixel* from = pixels_.data() + static_cast<std::size_t>(source - 1) * width_;
    Pixel* to = scaled.data() + static_cast<std::size_t>(i - 1) * newWidth;
    for (std::int32_t j = 1; j <= newWidth; ++j) {
      const std::int32_t c = cols[static_cast<std::size_t>(j)];
      to[j - 1] = c == 0 ? 0 : from[c - 1];
    }
  }
  AdoptPixels(std::move(scaled), newHeight, newWidth);
  return true;
}

bool Bitmap::Crop(std::int32_t top, std::int32_t bottom, std::int32_t left, std::int32_t right) {
  const std::int64_t newWidth = std::int64_t{width_} - left - right;
  const std::int64_t newHeight = std::int64_t{height_} - top - bottom;
  if (newWidth < 1 || newHeight < 1 || newWidth * newHeight > kMaxPixels) return false;
  // Output pixels whose source lies outside the picture (negative margins) are black.
  PixelStore cropped(static_cast<std::size_t>(newWidth * newHeight), 0);
  const std::int64_t firstCol = std::max<std::int64_t>(1, std::int64_t{left} + 1);
  const std::int64_t lastCol = std::min<std::int64_t>(width_, left + newWidth);
  for (std::int64_t i = 1; i <= newHeight; ++i) {
    const std::int64_t sourceRow = top + i;
    if (sourceRow < 1 || sourceRow > height_ || firstCol > lastCol) continue;
    const Pixel* from = pixels_.data() + (sourceRow - 1) * width_;
    Pixel* to = cropped.data() + (i - 1) * newWidth;
    std::copy(from + firstCol - 1, from + lastCol, to + (firstCol - left - 1));
  }
  AdoptPixels(std::move(cropped), static_cast<std::int32_t>(newHeight),
              static_cast<std::int32_t>(newWidth));
  return true;
}

bool Bitmap::HalveSize() {
  const std::int32_t h2 = height_ / 2;
  const std::int32_t w2 = width_ / 2;
  if (h2 == 0 || w2 == 0) return false;
  PixelStore halved(static_cast<std::size_t>(h2) * w2);
  for (std::int32_t i = 0; i < h2; ++i) {
    const Pixel* upper = pixels_.data() + static_cast<std::size_t>(2 * i) * width_;
    const Pixel* lower = upper + width_;
    Pixel* to = halved.data() + static_cast<std::size_t>(i) * w2;
    for (std::int32_t j = 0; j < w2; ++j) {
      to[j] = SumOfQuarters(upper[2 * j], lower[2 * j], upper[2 * j + 1], lower[2 * j + 1]);
    }
  }
  AdoptPixels(std::move(halved), h2, w2);
  return true;
}

bool Bitmap::ScaleFromBmpBytes(std::span<const std::uint8_t> bytes) {
  auto byteAt = [&](double offset) -> Pixel {
    return offset >= 0 && offset < static_cast<double>(bytes.size())
               ? bytes[static_cast<std::size_t>(offset)]
               : 0;
  };
  const platform::bmp::Header header = platform::bmp::ReadHeader(bytes);
  if (header.depth != 24) return false;
  const double ry = static_cast<double>(header.height) / height_;
  const double rx = static_cast<double>(header.width) / width_;
  const auto rowBytes = static_cast<double>(platform::bmp::RowBytes(header.width, 24));
  // Bytes that the string does not hold read as 0, whatever the size fields say.
  auto sample = [&](double y, double x) {
    const double offset = kBmpHeaderSize + rowBytes * y + 3 * x;
    return byteAt(offset) | byteAt(offset + 1) << 8 | byteAt(offset + 2) << 16;
  };
  for (std::int32_t i = 0; i < height_; ++i) {
    const double y0 = std::trunc(i * ry);
    const double y1 = std::trunc((i + 0.5) * ry);
    for (std::int32_t j = 0; j < width_; ++j) {
      const double x0 = std::trunc(j * rx);
      const double x1 = std::trunc((j + 0.5) * rx);
      const Pixel sum =
          SumOfQuarters(sample(y0, x0), sample(y0, x1), sample(y1, x0), sample(y1, x1));
      SetPixel(height_ - i, j + 1,
               ((sum << 16) & 0xFF0000U) | (sum & 0xFF00U) | ((sum >> 16) & 0xFFU));
    }
  }
  return true;
}

}  // namespace nerav
