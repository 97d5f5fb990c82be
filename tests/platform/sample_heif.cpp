// HEIC and AVIF sample files, written by libheif's encoders.
#include <libheif/heif.h>

#include <algorithm>
#include <vector>

#include "tests/platform/sample_files.h"

namespace nerav::test {

FileBytes HeifFile(const Rgba& stored, const HeifOptions& options) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  // The encoder chosen here decides whether the file is HEIC or AVIF; quality is fixed at 90, so
  // decoded pixels only approximate `stored`.
  heif_context_get_encoder_for_format(
      context, options.avif ? heif_compression_AV1 : heif_compression_HEVC, &encoder);
  heif_encoder_set_lossy_quality(encoder, 90);
  heif_image* image = nullptr;
  // The image is 8-bit interleaved RGB; only the first three samples of each pixel are copied, so
  // alpha is dropped.
  heif_image_create(stored.width, stored.height, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                    &image);
  heif_image_add_plane(image, heif_channel_interleaved, stored.width, stored.height, 8);
  int stride = 0;
  std::uint8_t* rows = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < stored.height; ++y) {
    for (int x = 0; x < stored.width; ++x) {
      // Rows are addressed through libheif's stride, which may be larger than 3 * width.
      std::copy_n(stored.At(x, y), 3, rows + static_cast<std::ptrdiff_t>(y) * stride + 3 * x);
    }
  }
  heif_encoding_options* encoding = heif_encoding_options_alloc();
  // The EXIF-style number is cast to libheif's orientation; the pixels are encoded as stored, and
  // the orientation goes into the file's transform boxes.
  encoding->image_orientation = static_cast<heif_orientation>(options.orientation);
  heif_context_encode_image(context, image, encoder, encoding, nullptr);
  FileBytes bytes;
  // The writer appends the whole file to `bytes`, which is passed as the user pointer, and reports
  // success.
  heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* out) {
                       auto* file = static_cast<FileBytes*>(out);
                       const auto* start = static_cast<const std::uint8_t*>(data);
                       file->insert(file->end(), start, start + size);
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                     }};
  heif_context_write(context, &writer, &bytes);
  // Resources are released only after the file has been written.
  heif_encoding_options_free(encoding);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}

}  // namespace nerav::test
