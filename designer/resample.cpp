// Resizing through libswscale: the packed pixels read as RGB0 (a Bitmap) or BGR24 (rows of a
// BMP) and written as planar RGB, so that no colour conversion touches them (swscale scales
// planar RGB channel by channel).
#include "designer/resample.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <climits>
#include <memory>
#include <utility>

#include "platform/memory.h"

namespace nerav::designer {
namespace {

struct ContextDeleter {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};

// Scales `height` rows of `format` pixels from `top`, `stride` bytes apart, into `result`.
bool Scale(AVPixelFormat format, const std::uint8_t* top, std::ptrdiff_t stride,
           std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t height,
           std::int32_t width, ResampleFilter filter, Bitmap& result) {
  if (height < 1 || width < 1 || std::int64_t{height} * width > kMaxPixels || sourceWidth < 1 ||
      sourceHeight < 1 || top == nullptr || stride > INT_MAX || stride < -INT_MAX) {
    return false;
  }
  const int flags = (filter == ResampleFilter::kLanczos ? SWS_LANCZOS : SWS_AREA) |
                    SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
  std::unique_ptr<SwsContext, ContextDeleter> context(
      sws_getContext(sourceWidth, sourceHeight, format, width, height, AV_PIX_FMT_GBRP, flags,
                     nullptr, nullptr, nullptr));
  if (!context) return false;

  // The result's planes in GBRP's order (green, blue, red), on huge pages like pixel stores.
  const auto size = static_cast<std::size_t>(height) * static_cast<std::size_t>(width);
  std::array<platform::Bytes, 3> planes{platform::Bytes(size), platform::Bytes(size),
                                        platform::Bytes(size)};
  const std::array<const std::uint8_t*, 4> from{top, nullptr, nullptr, nullptr};
  const std::array<int, 4> fromStrides{static_cast<int>(stride), 0, 0, 0};
  const std::array<std::uint8_t*, 4> to{planes[0].data(), planes[1].data(), planes[2].data(),
                                        nullptr};
  const std::array<int, 4> toStrides{width, width, width, 0};
  if (sws_scale(context.get(), from.data(), fromStrides.data(), 0, sourceHeight, to.data(),
                toStrides.data()) != height) {
    return false;
  }
  result.SetSize(height, width);
  const std::span<Pixel> pixels = result.Pixels();
  const std::uint8_t* green = planes[0].data();
  const std::uint8_t* blue = planes[1].data();
  const std::uint8_t* red = planes[2].data();
  for (std::size_t i = 0; i < size; ++i) {
    pixels[i] = Pixel{red[i]} | Pixel{green[i]} << 8 | Pixel{blue[i]} << 16;
  }
  return true;
}

}  // namespace

bool Resample(Bitmap& picture, std::int32_t height, std::int32_t width, ResampleFilter filter) {
  const std::int32_t sourceWidth = picture.GetWidth();
  if (picture.IsEmpty() || std::int64_t{sourceWidth} * 4 > INT32_MAX) return false;
  // A pixel is red, green, blue and an unused byte in memory order: RGB0.
  return Scale(AV_PIX_FMT_RGB0,
               reinterpret_cast<const std::uint8_t*>(std::as_const(picture).Pixels().data()),
               std::ptrdiff_t{4} * sourceWidth, sourceWidth, picture.GetHeight(), height, width,
               filter, picture);
}

bool ResampleBgr(const BgrRows& source, std::int32_t height, std::int32_t width,
                 ResampleFilter filter, Bitmap& result) {
  if (std::int64_t{source.width} * 3 > INT32_MAX) return false;
  return Scale(AV_PIX_FMT_BGR24, source.top, source.stride, source.width, source.height, height,
               width, filter, result);
}

}  // namespace nerav::designer
