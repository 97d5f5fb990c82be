// Cutting columns off BMP bytes row by row.
#include "designer/strip_cut.h"

#include <algorithm>
#include <cstring>

#include "platform/bmp_header.h"

namespace nerav::designer {

// Accepts only an uncompressed 24-bit BMP with every row present; past that, a cut that leaves no
// column or too many pixels gives the whole picture instead. Width 100, left 10, right 20 gives
// {10, 70, height}; left 60, right 50 gives {0, 100, height}. Negative sides widen the window past
// the picture's edges.
std::optional<ColumnWindow> StripColumns(std::span<const std::uint8_t> picture, std::int32_t left,
                                         std::int32_t right) {
  namespace bmp = platform::bmp;
  const bmp::Header header = bmp::ReadHeader(picture);
  const std::int64_t width = header.width;
  const std::int64_t height = header.height;
  // width and height are 64-bit, so their product cannot overflow before the kMaxPixels check.
  if (!header.signature || header.depth != 24 || header.compression != 0 || width < 1 ||
      height < 1 || width * height > bmp::kMaxPixels || header.dataOffset < bmp::kHeaderSize) {
    return std::nullopt;
  }
  const auto stride = static_cast<std::size_t>(bmp::RowBytes(width, 24));
  // Dividing instead of multiplying stride by height: the bytes after the data offset must hold at
  // least height whole rows.
  if (picture.size() < header.dataOffset ||
      (picture.size() - header.dataOffset) / stride < static_cast<std::size_t>(height)) {
    return std::nullopt;
  }
  const std::int64_t newWidth = width - left - right;
  if (newWidth < 1 || newWidth * height > bmp::kMaxPixels) return ColumnWindow{0, width, height};
  return ColumnWindow{left, newWidth, height};
}

platform::Bytes CutColumns(std::span<const std::uint8_t> picture, std::int32_t left,
                           std::int32_t right) {
  namespace bmp = platform::bmp;
  // The same checks as StripColumns; empty Bytes when the picture is refused.
  const std::optional<ColumnWindow> window = StripColumns(picture, left, right);
  if (!window) return {};
  const bmp::Header header = bmp::ReadHeader(picture);
  const std::size_t stride = bmp::RowBytes24(header.width);
  const std::size_t newStride = bmp::RowBytes24(window->width);
  platform::Bytes strip(bmp::kHeaderSize + newStride * static_cast<std::size_t>(window->height));
  bmp::WriteHeader24(strip.data(), static_cast<std::int32_t>(window->height),
                     static_cast<std::int32_t>(window->width));
  // The columns that lie in the picture; the rest of each row (and its padding) stays zero, that
  // is black.
  const std::int64_t first = std::max<std::int64_t>(0, window->firstColumn);
  // Only the source columns that fall inside the window are copied.
  const std::int64_t last =
      std::min<std::int64_t>(header.width, window->firstColumn + window->width);
  if (first >= last) return strip;
  // Three bytes a pixel; `to` is where the first copied column lands in the new row: with
  // firstColumn -5, first is 0 and `to` is 15, leaving five black pixels in front.
  const auto bytes = static_cast<std::size_t>(3 * (last - first));
  const auto to = static_cast<std::size_t>(3 * (first - window->firstColumn));
  const std::uint8_t* from = picture.data() + header.dataOffset + 3 * first;
  std::uint8_t* out = strip.data() + bmp::kHeaderSize + to;
  // Rows are copied in the order they are stored, so the strip keeps the source's row order.
  for (std::int64_t row = 0; row < window->height; ++row, from += stride, out += newStride) {
    std::memcpy(out, from, bytes);
  }
  return strip;
}

}  // namespace nerav::designer
