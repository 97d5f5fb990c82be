// HEIC and AVIF sources through libheif: the primary image, turned and cropped as its file
// says, alpha flattened onto the background.
#include <libheif/heif.h>

#include <memory>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

struct FreeContext {
  void operator()(heif_context* context) const { heif_context_free(context); }
};
struct ReleaseHandle {
  void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ReleaseImage {
  void operator()(heif_image* image) const { heif_image_release(image); }
};

constexpr int kMaxSide = 65535;

}  // namespace

std::optional<Canvas> DecodeHeif(Data data) {
  const std::unique_ptr<heif_context, FreeContext> context(heif_context_alloc());
  if (!context) return std::nullopt;
  heif_context_set_maximum_image_size_limit(context.get(), kMaxSide);
  if (heif_context_read_from_memory_without_copy(context.get(), data.data(), data.size(), nullptr)
          .code != heif_error_Ok) {
    return std::nullopt;
  }
  heif_image_handle* rawHandle = nullptr;
  if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image_handle, ReleaseHandle> handle(rawHandle);
  if (!SizeAccepted(heif_image_handle_get_width(handle.get()),
                    heif_image_handle_get_height(handle.get()))) {
    return std::nullopt;
  }
  const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
  heif_image* rawImage = nullptr;
  if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
          .code != heif_error_Ok) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image, ReleaseImage> image(rawImage);
  const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
  const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
  int stride = 0;
  const std::uint8_t* samples =
      heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
  const int pixelBytes = alpha ? 4 : 3;
  if (samples == nullptr || stride < pixelBytes * width) return std::nullopt;
  std::optional<Canvas> picture = Canvas::Create(width, height);
  if (!picture) return std::nullopt;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = samples + static_cast<std::ptrdiff_t>(stride) * y;
    if (alpha)
      FlattenRgbaRow(row, width, picture->Row(y));
    else
      RgbRowToBgr(row, width, picture->Row(y));
  }
  return picture;
}

}  // namespace platform::convert
