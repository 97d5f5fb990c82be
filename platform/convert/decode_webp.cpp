// WebP sources through libwebp: lossy or lossless, alpha flattened onto the background.
#include <webp/decode.h>

#include <memory>

#include "platform/convert/decoders.h"

namespace platform::convert {

std::optional<Canvas> DecodeWebp(Data data) {
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0 ||
      WebPGetFeatures(data.data(), data.size(), &config.input) != VP8_STATUS_OK) {
    return std::nullopt;
  }
  const int width = config.input.width;
  const int height = config.input.height;
  std::optional<Canvas> picture = Canvas::Create(width, height);
  if (!picture) return std::nullopt;
  const bool alpha = config.input.has_alpha != 0;
  std::unique_ptr<std::uint8_t[]> rgba;  // every sample is written by the library
  WebPRGBABuffer& out = config.output.u.RGBA;
  config.output.is_external_memory = 1;
  if (alpha) {
    const std::size_t size = 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    rgba = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    config.output.colorspace = MODE_RGBA;
    out.rgba = rgba.get();
    out.stride = 4 * width;
    out.size = size;
  } else {
    // The rows go straight into the picture, whose rows are stored bottom-up.
    config.output.colorspace = MODE_BGR;
    config.options.flip = 1;
    out.rgba = picture->Row(height - 1);
    out.stride = static_cast<int>(picture->RowBytes());
    out.size = picture->RowBytes() * static_cast<std::size_t>(height);
  }
  if (WebPDecode(data.data(), data.size(), &config) != VP8_STATUS_OK) return std::nullopt;
  if (alpha) {
    for (int y = 0; y < height; ++y) {
      FlattenRgbaRow(rgba.get() + 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(y),
                     width, picture->Row(y));
    }
  }
  return picture;
}

}  // namespace platform::convert
