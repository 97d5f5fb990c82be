// JPEG sources through libjpeg-turbo: baseline, progressive, grey, CMYK; the EXIF orientation
// is applied so that the picture comes out upright.
#include <vector>

#include "platform/convert/decoders.h"
#include "platform/convert/exif.h"
#include "platform/convert/jpeg_errors.h"

namespace platform::convert {
namespace {

// APP1 is the segment that carries EXIF data.
constexpr int kApp1 = JPEG_APP0 + 1;
// A marker segment's length field is 16 bits, so this limit keeps every APP1 segment whole in
// marker_list.
constexpr unsigned kMaxSavedMarker = 0xFFFF;
// Progress goes to rowsDone in batches of this many rows, plus one final shorter batch.
constexpr int kRowsPerReport = 64;

// Walks the saved APP1 segments in file order and returns the first orientation other than 1, so a
// segment that yields 1 does not end the search; 1 when no segment gives another value.
int OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
    if (marker->marker != kApp1) continue;
    const int orientation = ExifOrientation({marker->data, marker->data_length});
    if (orientation != 1) return orientation;
  }
  return 1;
}

// CMYK rows to blue, green, red. Adobe's writers store the inks inverted (0 full ink).
void CmykRowToBgr(const JSAMPLE* cmyk, int width, bool inverted, std::uint8_t* bgr) {
  // Each output channel is the light its ink lets through, scaled by the light K lets through. For
  // example, Adobe-inverted C=255 (no cyan) with K=128 gives red (255·128+127)/255 = 128.
  for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
    for (int c = 0; c < 3; ++c) {
      const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
      // Cyan, magenta and yellow (c = 0, 1, 2) govern red, green and blue, which sit at offsets 2,
      // 1 and 0 of a BGR triple.
      bgr[2 - c] = static_cast<std::uint8_t>((ink * k + 127) / 255);
    }
  }
}

}  // namespace

std::optional<DecodedPicture> DecodeJpeg(Data data, const RowsDone& rowsDone) {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  std::optional<DecodedPicture> picture;
  std::vector<JSAMPLE> cmykRow;
  info.err = UseJpegErrors(errors);
  // A nonzero return means a jump came back to errors.jump from inside a libjpeg call; the
  // decompressor is released and nothing is returned.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  // This must be called before jpeg_read_header, which fills marker_list with the saved segments.
  jpeg_save_markers(&info, kApp1, kMaxSavedMarker);
  jpeg_read_header(&info, TRUE);
  // YCCK and CMYK are both requested as plain CMYK and converted by CmykRowToBgr. Every other
  // space is asked for as 3-byte BGR, which matches the picture's row layout.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  // The size is checked here so that a refusal can still release the decompressor before any
  // picture memory is taken.
  if (!SizeAccepted(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  picture = DecodedPicture::Create(info.image_width, info.image_height);
  const int orientation = OrientationOf(info);
  // Rows are final as they come only when the picture needs no turning.
  const bool reportRows = rowsDone && orientation == 1;
  // Rows [0, reported) have already been passed to rowsDone.
  int reported = 0;
  jpeg_start_decompress(&info);
  if (cmyk) cmykRow.resize(4 * static_cast<std::size_t>(info.output_width));
  while (info.output_scanline < info.output_height) {
    const auto top = static_cast<int>(info.output_scanline);
    // Non-CMYK scanlines decode straight into the picture row; output_scanline is the top-based
    // index of the row being read.
    JSAMPROW row = cmyk ? cmykRow.data() : picture->Row(top);
    jpeg_read_scanlines(&info, &row, 1);
    if (cmyk)
      CmykRowToBgr(cmykRow.data(), picture->Width(), info.saw_Adobe_marker, picture->Row(top));
    const int done = static_cast<int>(info.output_scanline);
    // With a height of 150, the calls are (0, 64), (64, 64) and (128, 22).
    if (reportRows && (done - reported >= kRowsPerReport || done == picture->Height())) {
      rowsDone(*picture, reported, done - reported);
      reported = done;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // For orientation 1, Orient hands the picture back unchanged.
  return Orient(std::move(*picture), orientation);
}

}  // namespace platform::convert
