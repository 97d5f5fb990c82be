// Picture files of every source format, made with each format's own library from known pixels,
// and a reader of the converter's 24-bit BMP output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nerav::test {

// Pixels as red, green, blue, alpha bytes, top row first.
struct Rgba {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> samples;

  std::uint8_t* At(int x, int y) {
    return samples.data() + 4 * (static_cast<std::size_t>(y) * width + x);
  }
  const std::uint8_t* At(int x, int y) const {
    return samples.data() + 4 * (static_cast<std::size_t>(y) * width + x);
  }
};

using FileBytes = std::vector<std::uint8_t>;

// Smooth colour ramps with a few hard edges, opaque; `alpha` makes opacity vary across columns.
Rgba MakeSample(int width, int height, bool alpha = false);
// The picture laid over a white background, as the converter flattens transparency.
Rgba OverWhite(const Rgba& picture);

enum class PngKind { kRgb8, kRgba8, kGrey1, kGrey16, kGreyAlpha8, kRgb16, kPalette4Transparent };
FileBytes PngFile(const Rgba& picture, PngKind kind, bool interlaced = false);

struct JpegOptions {
  int quality = 95;
  bool progressive = false;
  bool grey = false;
  bool cmykAdobe = false;  // four components, inks stored inverted, with the Adobe marker
  int orientation = 0;     // an EXIF orientation tag when 1..8
};
FileBytes JpegFile(const Rgba& picture, const JpegOptions& options);

FileBytes TiffFile(const Rgba& picture, bool alpha);
// A GIF whose logical screen is larger than its one frame (placed at `left`, `top`); colour
// index 0 is transparent and pixels of red 0 use it.
FileBytes GifFile(const Rgba& frame, int screenWidth, int screenHeight, int left, int top,
                  bool interlaced);
FileBytes WebpLosslessFile(const Rgba& picture, bool alpha);
// A HEIC (HEVC) or AVIF (AV1) at quality 90 through libheif's encoder, opaque; an orientation
// 2..8 is written as irot/imir boxes that turn the stored picture as that EXIF tag would.
struct HeifOptions {
  bool avif = false;
  int orientation = 1;
};
FileBytes HeifFile(const Rgba& stored, const HeifOptions& options);
// The pixels of a file in exactly the converter's BMP format (signature, 40-byte info header,
// 24 bits, no compression, bottom-up rows at offset 54, sizes consistent); nullopt otherwise.
std::optional<Rgba> ReadConvertedBmp(const FileBytes& bmp);
// The picture the converter decodes from a file's bytes (recognised by their content), read
// back through ReadConvertedBmp; nullopt when the converter refuses the file.
std::optional<Rgba> DecodeWithConverter(const FileBytes& file);

// The largest difference of any colour sample, and the mean difference of all of them; alpha is
// ignored. Pictures of different sizes differ by 256.
int MaxDifference(const Rgba& a, const Rgba& b);
double MeanDifference(const Rgba& a, const Rgba& b);

FileBytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const FileBytes& bytes);

}  // namespace nerav::test
