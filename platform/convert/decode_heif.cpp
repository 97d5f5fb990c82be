// HEIC and AVIF sources through libheif: the primary image with its rotation, mirroring and
// cropping applied by the library, deeper samples reduced to 8 bits, alpha flattened.
#include <libheif/heif.h>

#include <memory>
#include <new>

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
struct FreeOptions {
  void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

// Any failure, a memory limit of the library's own included, means the data cannot be read.
bool Succeeded(const heif_error& error) {
  return error.code == heif_error_Ok;
}

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// Fuzzing calls this decoder in process, without the address-space bound that the decoding
// child takes from the declared size. A grid may ask for a canvas far larger than its declared
// size, and libheif allocates it before it notices; a side limit that holds a square of the
// largest picture keeps those canvases small there.
constexpr int kFuzzingSideLimit = 2048;
static_assert(std::int64_t{kFuzzingSideLimit} * kFuzzingSideLimit == kMaxPixels);
#endif

}  // namespace

std::optional<DecodedPicture> DecodeHeif(Data data) {
  const std::unique_ptr<heif_context, FreeContext> context(heif_context_alloc());
  if (!context) return std::nullopt;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  heif_context_set_maximum_image_size_limit(context.get(), kFuzzingSideLimit);
#endif
  if (!Succeeded(heif_context_read_from_memory_without_copy(context.get(), data.data(), data.size(),
                                                            nullptr))) {
    return std::nullopt;
  }
  heif_image_handle* primary = nullptr;
  if (!Succeeded(heif_context_get_primary_image_handle(context.get(), &primary))) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image_handle, ReleaseHandle> handle(primary);
  // The picture is made before decoding: its declared size is what the decoding may take.
  std::optional<DecodedPicture> picture = DecodedPicture::Create(
      heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
  if (!picture) return std::nullopt;

  const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
  const std::unique_ptr<heif_decoding_options, FreeOptions> options(heif_decoding_options_alloc());
  if (!options) throw std::bad_alloc();
  options->convert_hdr_to_8bit = 1;
  heif_image* decoded = nullptr;
  if (!Succeeded(heif_decode_image(
          handle.get(), &decoded, heif_colorspace_RGB,
          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()))) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image, ReleaseImage> image(decoded);
  int stride = 0;
  const std::uint8_t* samples =
      heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
  if (samples == nullptr || stride < 0 ||
      heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8 ||
      heif_image_get_width(image.get(), heif_channel_interleaved) != picture->Width() ||
      heif_image_get_height(image.get(), heif_channel_interleaved) != picture->Height()) {
    return std::nullopt;
  }
  for (int y = 0; y < picture->Height(); ++y) {
    const std::uint8_t* row =
        samples + static_cast<std::size_t>(stride) * static_cast<std::size_t>(y);
    if (alpha) {
      if (FlattenRgbaRow(row, picture->Width(), picture->Row(y))) picture->MarkFlattened();
    } else {
      RgbRowToBgr(row, picture->Width(), picture->Row(y));
    }
  }
  return picture;
}

}  // namespace platform::convert
