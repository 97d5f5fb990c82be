// Cutting columns off BMP bytes row by row.
#include "designer/strip_cut.h"

#include <algorithm>
#include <cstring>

#include "platform/bmp_header.h"

namespace nerav::designer {

platform::Bytes CutColumns(std::span<const std::uint8_t> picture, std::int32_t left,
                           std::int32_t right) {
  namespace bmp = platform::bmp;
  const bmp::Header header = bmp::ReadHeader(picture);
  const std::int64_t width = header.width;
  const std::int64_t height = header.height;
  if (!header.signature || header.depth != 24 || header.compression != 0 || width < 1 ||
      height < 1 || width * height > bmp::kMaxPixels || header.dataOffset < bmp::kHeaderSize) {
    return {};
  }
  const auto stride = static_cast<std::size_t>(bmp::RowBytes(width, 24));
  if (picture.size() < header.dataOffset ||
      (picture.size() - header.dataOffset) / stride < static_cast<std::size_t>(height)) {
    return {};
  }
  std::int64_t newWidth = width - left - right;
  if (newWidth < 1 || newWidth * height > bmp::kMaxPixels) {
    left = 0;
    newWidth = width;
  }
  const auto newStride = static_cast<std::size_t>(bmp::RowBytes(newWidth, 24));
  platform::Bytes strip(bmp::kHeaderSize + newStride * static_cast<std::size_t>(height));
  bmp::WriteHeader24(strip.data(), static_cast<std::int32_t>(height),
                     static_cast<std::int32_t>(newWidth));
  // Output column c shows source column c + left where that lies in the picture; the rest of
  // the row (and its padding) stays zero, that is black.
  const std::int64_t first = std::max<std::int64_t>(0, left);
  const std::int64_t last = std::min<std::int64_t>(width, left + newWidth);
  if (first >= last) return strip;
  const auto bytes = static_cast<std::size_t>(3 * (last - first));
  const auto to = static_cast<std::size_t>(3 * (first - left));
  const std::uint8_t* from = picture.data() + header.dataOffset + 3 * first;
  std::uint8_t* out = strip.data() + bmp::kHeaderSize + to;
  for (std::int64_t row = 0; row < height; ++row, from += stride, out += newStride) {
    std::memcpy(out, from, bytes);
  }
  return strip;
}

}  // namespace nerav::designer
