// JPEG writing through libjpeg-turbo: baseline, quality, optimised Huffman tables, smoothing,
// colour or grey.
#include <cstdlib>

#include "platform/convert/encoders.h"
#include "platform/convert/jpeg_errors.h"

namespace platform::convert {

std::optional<Bytes> EncodeJpeg(const DecodedPicture& picture, const JpegSettings& settings) {
  jpeg_compress_struct info{};
  JpegErrors errors;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = UseJpegErrors(errors);
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return std::nullopt;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  if (settings.grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  jpeg_set_quality(&info, settings.quality, TRUE);  // baseline quantisation tables
  info.optimize_coding = settings.optimise ? TRUE : FALSE;
  info.smoothing_factor = settings.smoothing;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The library only reads the row.
    auto* row = const_cast<JSAMPLE*>(picture.Row(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes jpeg(buffer, buffer + size);
  std::free(buffer);
  return jpeg;
}

}  // namespace platform::convert
