// JPEG sample files (baseline or progressive, grey, CMYK, with an EXIF orientation), written by
// libjpeg.
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it
#include <jpeglib.h>
// clang-format on

#include <cstdlib>
#include <vector>

#include "tests/platform/sample_files.h"

namespace nerav::test {

namespace {

// The EXIF block of an APP1 marker holding only the orientation tag, little-endian.
FileBytes ExifWithOrientation(int orientation) {
  return {'E',  'x',  'i', 'f', 0, 0, 'I', 'I', 42,
          0,    8,    0,   0,   0,  // TIFF header, IFD0 at 8
          1,    0,                  // one entry
          0x12, 0x01, 3,   0,   1, 0, 0,   0,   static_cast<std::uint8_t>(orientation),
          0,    0,    0,   0,   0, 0, 0};  // no next IFD
}

}  // namespace

FileBytes JpegFile(const Rgba& picture, const JpegOptions& options) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = options.cmykAdobe ? 4 : 3;
  info.in_color_space = options.cmykAdobe ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  if (options.grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  if (options.cmykAdobe) jpeg_set_colorspace(&info, JCS_CMYK);
  jpeg_set_quality(&info, options.quality, TRUE);
  if (options.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  if (options.orientation >= 1) {
    const FileBytes exif = ExifWithOrientation(options.orientation);
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  }
  std::vector<JSAMPLE> row(static_cast<std::size_t>(info.input_components) * picture.width);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      JSAMPLE* out = row.data() + static_cast<std::size_t>(info.input_components) * x;
      out[0] = p[0];
      out[1] = p[1];
      out[2] = p[2];
      if (options.cmykAdobe) out[3] = 255;  // inverted inks: 255 is no black ink
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  FileBytes bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace nerav::test
