// Seed files for the converter's fuzz targets, made with each format's own library.
#include "fuzz/convert_seeds.h"

#include <string>

#include "tests/platform/damaged_heif.h"
#include "tests/platform/sample_files.h"

namespace {

namespace fs = std::filesystem;
using nerav::test::FileBytes;
using nerav::test::MakeSample;
using nerav::test::PngKind;

// Makes the folder and any missing parents before each file, so every seed lands in place however
// fresh the root is; create_directories does nothing to a folder that exists already.
void Write(const fs::path& dir, const std::string& name, const FileBytes& bytes) {
  fs::create_directories(dir);
  nerav::test::WriteFileBytes((dir / name).string(), bytes);
}

}  // namespace

// Each decoder's seeds go under root in a folder named decode_<format>. The two shared samples are
// made once and reused, so the same pixels reach the decoders in several encodings; the one made
// with the third argument set feeds the RGBA PNG, RGBA TIFF and alpha WebP seeds.
void WriteConverterSeeds(const fs::path& root) {
  const auto opaque = MakeSample(13, 7);
  const auto translucent = MakeSample(9, 6, true);
  Write(root / "decode_png", "rgb.png", PngFile(opaque, PngKind::kRgb8));
  Write(root / "decode_png", "rgba-interlaced.png", PngFile(translucent, PngKind::kRgba8, true));
  Write(root / "decode_png", "grey16.png", PngFile(opaque, PngKind::kGrey16));
  Write(root / "decode_png", "grey1.png", PngFile(opaque, PngKind::kGrey1));
  // JpegFile takes its options as designated fields; {} keeps every default, and each seed after
  // it changes one option.
  Write(root / "decode_jpeg", "baseline.jpg", JpegFile(opaque, {}));
  Write(root / "decode_jpeg", "progressive.jpg", JpegFile(opaque, {.progressive = true}));
  Write(root / "decode_jpeg", "grey.jpg", JpegFile(opaque, {.grey = true}));
  Write(root / "decode_jpeg", "cmyk.jpg", JpegFile(opaque, {.cmykAdobe = true}));
  Write(root / "decode_jpeg", "turned.jpg", JpegFile(opaque, {.orientation = 6}));
  Write(root / "decode_tiff", "rgb.tif", TiffFile(opaque, false));
  Write(root / "decode_tiff", "rgba.tif", TiffFile(translucent, true));
  Write(root / "decode_gif", "frame.gif", GifFile(opaque, 16, 9, 2, 1, false));
  Write(root / "decode_gif", "interlaced.gif", GifFile(opaque, 13, 7, 0, 0, true));
  Write(root / "decode_webp", "lossless.webp", WebpLosslessFile(opaque, false));
  Write(root / "decode_webp", "alpha.webp", WebpLosslessFile(translucent, true));
  Write(root / "decode_heif", "plain.heic", HeifFile(MakeSample(16, 8), {}));
  Write(root / "decode_heif", "turned.heic", HeifFile(MakeSample(16, 8), {.orientation = 6}));
  Write(root / "decode_heif", "plain.avif", HeifFile(MakeSample(16, 8), {.avif = true}));
  // A grid whose canvas is far larger than its declared size, so that every run meets one.
  if (const auto grid = nerav::test::GridAvif(30000, 30000)) {
    // GridAvif gives an optional, so when it yields nothing this seed is left out and the others
    // are still written.
    Write(root / "decode_heif", "huge-grid.avif", *grid);
  }
}
