// Resizing through libswscale, on planar RGB so that no colour conversion touches the pixels.
#include "designer/resample.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace nerav::designer {
namespace {

struct ContextDeleter {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};

// Three planes of one channel each, in the order libswscale's GBRP format wants: G, B, R.
struct Planes {
  std::array<std::vector<std::uint8_t>, 3> data;
  Planes(std::size_t pixels) {
    for (auto& plane : data) plane.resize(pixels);
  }
};

constexpr std::array<int, 3> kShifts{8, 16, 0};  // G, B, R within a pixel

}  // namespace

bool Resample(Bitmap& picture, std::int32_t height, std::int32_t width, ResampleFilter filter) {
  const std::int32_t sourceHeight = picture.GetHeight();
  const std::int32_t sourceWidth = picture.GetWidth();
  if (height < 1 || width < 1 || std::int64_t{height} * width > kMaxPixels || picture.IsEmpty()) {
    return false;
  }
  const int flags = (filter == ResampleFilter::kLanczos ? SWS_LANCZOS : SWS_AREA) |
                    SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
  std::unique_ptr<SwsContext, ContextDeleter> context(
      sws_getContext(sourceWidth, sourceHeight, AV_PIX_FMT_GBRP, width, height, AV_PIX_FMT_GBRP,
                     flags, nullptr, nullptr, nullptr));
  if (!context) return false;

  Planes source(static_cast<std::size_t>(sourceHeight) * static_cast<std::size_t>(sourceWidth));
  const std::span<const Pixel> pixels = std::as_const(picture).Pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    for (std::size_t p = 0; p < 3; ++p) {
      source.data[p][i] = static_cast<std::uint8_t>(pixels[i] >> kShifts[p]);
    }
  }
  Planes target(static_cast<std::size_t>(height) * static_cast<std::size_t>(width));
  const std::array<const std::uint8_t*, 4> from{source.data[0].data(), source.data[1].data(),
                                                source.data[2].data(), nullptr};
  const std::array<std::uint8_t*, 4> to{target.data[0].data(), target.data[1].data(),
                                        target.data[2].data(), nullptr};
  const std::array<int, 4> fromStrides{sourceWidth, sourceWidth, sourceWidth, 0};
  const std::array<int, 4> toStrides{width, width, width, 0};
  if (sws_scale(context.get(), from.data(), fromStrides.data(), 0, sourceHeight, to.data(),
                toStrides.data()) != height) {
    return false;
  }
  picture.SetSize(height, width);
  const std::span<Pixel> result = picture.Pixels();
  for (std::size_t i = 0; i < result.size(); ++i) {
    result[i] = Pixel{target.data[0][i]} << 8 | Pixel{target.data[1][i]} << 16 | target.data[2][i];
  }
  return true;
}

}  // namespace nerav::designer
