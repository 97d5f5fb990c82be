// WebP sources through libwebp: lossy or lossless, alpha flattened onto the background; of an
// animation, the first frame as it is shown.
#include <webp/decode.h>
#include <webp/demux.h>

#include <memory>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

// This owns the animation decoder, and with it the canvas that WebPAnimDecoderGetNext returns.
struct DeleteAnimDecoder {
  void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

// The first frame laid on the animation's canvas (transparent where the frame does not reach).
std::optional<DecodedPicture> FirstFrame(Data data, DecodedPicture picture) {
  // Init fails on a libwebp ABI mismatch, which is treated as unreadable data.
  WebPAnimDecoderOptions options;
  if (WebPAnimDecoderOptionsInit(&options) == 0) return std::nullopt;
  options.color_mode = MODE_RGBA;
  // This decodes on the calling thread.
  options.use_threads = 0;
  const WebPData webp{data.data(), data.size()};
  const std::unique_ptr<WebPAnimDecoder, DeleteAnimDecoder> decoder(
      WebPAnimDecoderNew(&webp, &options));
  WebPAnimInfo info;
  // The canvas must match the size that WebPGetFeatures reported and the picture was made with,
  // because rows are copied using the picture's width.
  if (!decoder || WebPAnimDecoderGetInfo(decoder.get(), &info) == 0 ||
      info.canvas_width != static_cast<std::uint32_t>(picture.Width()) ||
      info.canvas_height != static_cast<std::uint32_t>(picture.Height())) {
    return std::nullopt;
  }
  std::uint8_t* rgba = nullptr;
  int timestamp = 0;
  // The first call composites frame one onto a canvas owned by the decoder. That canvas stays
  // valid until the decoder is deleted on return, after the copy below.
  if (WebPAnimDecoderGetNext(decoder.get(), &rgba, &timestamp) == 0) return std::nullopt;
  // The canvas is packed RGBA with no padding, so one row is 4·width bytes.
  const std::size_t stride = 4 * static_cast<std::size_t>(picture.Width());
  for (int y = 0; y < picture.Height(); ++y) {
    if (FlattenRgbaRow(rgba + stride * static_cast<std::size_t>(y), picture.Width(),
                       picture.Row(y))) {
      picture.MarkFlattened();
    }
  }
  return picture;
}

}  // namespace

// WebPGetFeatures reads only the headers. Animations go to FirstFrame; still images are decoded
// once into buffers supplied here.
std::optional<DecodedPicture> DecodeWebp(Data data) {
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0 ||
      WebPGetFeatures(data.data(), data.size(), &config.input) != VP8_STATUS_OK) {
    return std::nullopt;
  }
  const int width = config.input.width;
  const int height = config.input.height;
  std::optional<DecodedPicture> picture = DecodedPicture::Create(width, height);
  if (!picture) return std::nullopt;
  // The picture is moved in, so FirstFrame fills it and returns it or nullopt.
  if (config.input.has_animation != 0) return FirstFrame(data, std::move(*picture));
  const bool alpha = config.input.has_alpha != 0;
  std::unique_ptr<std::uint8_t[]> rgba;  // every sample is written by the library
  WebPRGBABuffer& out = config.output.u.RGBA;
  // libwebp writes into out.rgba instead of allocating its own output.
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
    // With flip, the image's top row goes to the last buffer row. The buffer starts at
    // Row(height-1), the lowest address of a bottom-up file, so the top row lands in Row(0).
    config.options.flip = 1;
    out.rgba = picture->Row(height - 1);
    // The stride includes the row padding, so libwebp writes only the pixel bytes and leaves the
    // padding Create zeroed.
    out.stride = static_cast<int>(picture->RowBytes());
    out.size = picture->RowBytes() * static_cast<std::size_t>(height);
  }
  if (WebPDecode(data.data(), data.size(), &config) != VP8_STATUS_OK) return std::nullopt;
  // Only RGBA output needs a second pass to flatten it onto the background and set the flattened
  // mark.
  if (alpha) {
    for (int y = 0; y < height; ++y) {
      if (FlattenRgbaRow(
              rgba.get() + 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(y), width,
              picture->Row(y))) {
        picture->MarkFlattened();
      }
    }
  }
  return picture;
}

}  // namespace platform::convert
