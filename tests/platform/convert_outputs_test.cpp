// The converter's PNG and JPEG outputs of a picture in memory, its result codes, and that a
// failed conversion leaves the destination as it was.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "platform/convert.h"
#include "platform/convert/encoders.h"
#include "tests/platform/sample_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

// Each colour byte comes from a Mersenne Twister seeded with 7, so every call with the same size
// gives the same picture. The fourth byte of each pixel is set to 255, which keeps the picture
// opaque.
Rgba Noise(int width, int height) {
  Rgba picture{width, height,
               std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
  std::mt19937 random(7);
  for (std::size_t i = 0; i < picture.samples.size(); ++i) {
    picture.samples[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(random() % 256);
  }
  return picture;
}

// A smooth picture with noise in one corner: every PNG filter wins somewhere.
Rgba Mixed(int width, int height) {
  // The sample's alpha stays, because only the first three bytes of each pixel are copied from the
  // noise. The noise covers the top-left block of width/3 by height/3. For the 1 x 1 case that
  // block is 0 x 0, so the picture is the plain sample.
  Rgba picture = MakeSample(width, height);
  const Rgba noise = Noise(width, height);
  for (int y = 0; y < height / 3; ++y) {
    for (int x = 0; x < width / 3; ++x) std::memcpy(picture.At(x, y), noise.At(x, y), 3);
  }
  return picture;
}

// The file is read with libpng's simplified API. Format is set to PNG_FORMAT_RGBA after the header
// is read, so libpng converts any colour type and depth to 8-bit RGBA. That lets the result
// compare byte for byte with Rgba samples. A stride of 0 means rows packed at the image width.
// Returns nullopt if either the header read or the pixel read fails.
std::optional<Rgba> ReadPngWithLibpng(const FileBytes& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Rgba picture{static_cast<int>(image.width), static_cast<int>(image.height),
               std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, picture.samples.data(), 0, nullptr) == 0)
    return std::nullopt;
  return picture;
}

// Records what a JPEG decode shows besides its pixels. This is the component count, whether the
// scans are progressive or arithmetic-coded, and the 64 entries of quantisation table slot 0.
struct JpegFacts {
  Rgba pixels;
  int components = 0;
  bool progressive = false;
  bool arithmetic = false;
  std::vector<int> lumaTable;
};

// With libjpeg's standard error manager, a decode error ends the program instead of returning.
// Callers therefore pass only files the converter reported as written. The facts are taken right
// after jpeg_read_header, because that call fills the components, coding modes and quantisation
// tables.
JpegFacts ReadJpegWithLibjpeg(const FileBytes& file) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&info, TRUE);
  JpegFacts facts;
  facts.components = info.num_components;
  facts.progressive = info.progressive_mode != 0;
  facts.arithmetic = info.arith_code != 0;
  for (int i = 0; i < DCTSIZE2; ++i) facts.lumaTable.push_back(info.quant_tbl_ptrs[0]->quantval[i]);
  // JCS_EXT_RGBX makes libjpeg-turbo write 4 bytes per pixel, for grey files as well. Each
  // scanline then lands straight in an Rgba row, and a grey pixel has equal first three bytes.
  info.out_color_space = JCS_EXT_RGBX;
  jpeg_start_decompress(&info);
  facts.pixels =
      Rgba{static_cast<int>(info.output_width), static_cast<int>(info.output_height),
           std::vector<std::uint8_t>(4 * std::size_t{info.output_width} * info.output_height)};
  // One scanline is read per call into the row at output_scanline, which the library advances by
  // the number of lines read.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = facts.pixels.At(0, static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // The X byte of RGBX is filler. Each fourth byte is set to 255 here so that comparisons with
  // opaque Rgba pictures hold whatever the filler was.
  for (std::size_t i = 3; i < facts.pixels.samples.size(); i += 4) facts.pixels.samples[i] = 255;
  return facts;
}

// Each test gets a fresh TempDir, and Destination names a path inside it. That lets the failure
// test count every file left in the folder.
class ConverterOutput : public testing::Test {
 protected:
  // The picture as the bytes of a PNG file: what ConvertMemoryToPng and ConvertMemoryToJpeg
  // read, like the BMP images the command line and the window give them.
  static FileBytes Source(const Rgba& picture) { return PngFile(picture, PngKind::kRgb8); }
  std::string Destination(const char* name) const { return dir_.File(name); }

  TempDir dir_;
};

// The sizes cover an odd width of 301 with few rows, a single pixel, and a taller picture of 97 x
// 131.
TEST_F(ConverterOutput, PngHoldsTheExactPixelsAsEightBitRgb) {
  for (const auto& [width, height] : {std::pair{301, 7}, {1, 1}, {97, 131}}) {
    const Rgba picture = Mixed(width, height);
    ASSERT_EQ(platform::ConvertMemoryToPng(Source(picture), Destination("out.png")),
              platform::kConvertOk);
    const FileBytes png = ReadFileBytes(Destination("out.png"));
    // The 8 signature bytes plus the 25-byte IHDR chunk (length, type, 13 data bytes, CRC) make 33
    // bytes. Bit depth sits at 8+4+4+4+4 = 24 and colour type at 25.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[24], 8) << "bits per sample";
    EXPECT_EQ(png[25], 2) << "colour type RGB";
    const std::optional<Rgba> decoded = ReadPngWithLibpng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples, picture.samples) << width << " x " << height;
  }
}

// Work given to run beside the compression has run when the PNG is returned, and the PNG is the
// one made without it: a picture large enough for two filtering threads, and a small one.
TEST(EncodePng, RunsWorkBesideCompressionAndMakesTheSameFile) {
  // Each size is encoded twice: once with a callback that sets ran, and once without. The test
  // requires that the callback ran and that both files are byte-identical.
  for (const auto& [width, height] : {std::pair{700, 600}, {3, 2}}) {
    std::optional<platform::convert::DecodedPicture> canvas =
        platform::convert::DecodedPicture::Create(width, height);
    ASSERT_TRUE(canvas);
    std::mt19937 random(3);
    for (int y = 0; y < height; ++y) {
      for (int i = 0; i < 3 * width; ++i) {
        // Row(y) holds 3 bytes per pixel. The values rise with position and add 0 to 7 of noise,
        // and at most 199 + 7 = 206 they fit a byte.
        canvas->Row(y)[i] = static_cast<std::uint8_t>((i + y) % 200 + random() % 8);
      }
    }
    bool ran = false;
    const auto beside = platform::convert::EncodePng(*canvas, 1, [&ran] { ran = true; });
    const auto alone = platform::convert::EncodePng(*canvas, 1);
    // Both encodes must succeed before they are dereferenced and compared.
    ASSERT_TRUE(beside && alone);
    EXPECT_TRUE(ran) << width << " x " << height;
    EXPECT_EQ(*beside, *alone) << width << " x " << height;
  }
}

// From the calls in this file, the arguments after the destination are: grey, quality, optimised
// tables, and smoothing.
TEST_F(ConverterOutput, JpegIsBaselineAtTheQualityAsked) {
  const Rgba picture = MakeSample(67, 41);
  ASSERT_EQ(
      platform::ConvertMemoryToJpeg(Source(picture), Destination("q100.jpg"), false, 100, true, 0),
      platform::kConvertOk);
  const JpegFacts q100 = ReadJpegWithLibjpeg(ReadFileBytes(Destination("q100.jpg")));
  EXPECT_EQ(q100.components, 3);
  EXPECT_FALSE(q100.progressive);
  EXPECT_FALSE(q100.arithmetic);
  // At quality 100, libjpeg's quality scaling turns the factor to 0, so every quantisation entry
  // is clamped to 1.
  EXPECT_EQ(q100.lumaTable, std::vector<int>(DCTSIZE2, 1));
  EXPECT_LE(MeanDifference(q100.pixels, picture), 2);

  ASSERT_EQ(
      platform::ConvertMemoryToJpeg(Source(picture), Destination("q50.jpg"), false, 50, true, 0),
      platform::kConvertOk);
  const JpegFacts q50 = ReadJpegWithLibjpeg(ReadFileBytes(Destination("q50.jpg")));
  // At quality 50 the scaling is 100%, so entry 0 keeps the standard luminance table's value of
  // 16.
  EXPECT_EQ(q50.lumaTable[0], 16) << "the standard table's first entry at quality 50";
}

// The third argument true asks for grey output, and the file must then have a single component.
TEST_F(ConverterOutput, JpegGreyHasOneComponent) {
  const Rgba picture = MakeSample(40, 30);
  ASSERT_EQ(
      platform::ConvertMemoryToJpeg(Source(picture), Destination("grey.jpg"), true, 100, false, 0),
      platform::kConvertOk);
  const JpegFacts grey = ReadJpegWithLibjpeg(ReadFileBytes(Destination("grey.jpg")));
  EXPECT_EQ(grey.components, 1);
  const std::uint8_t* p = picture.At(20, 15);
  // The weights 0.299, 0.587 and 0.114 are the luma weights of JPEG's RGB to YCbCr conversion. The
  // decoded grey pixel at (20, 15) must be within 3 of that value.
  const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
  EXPECT_NEAR(grey.pixels.At(20, 15)[0], luma, 3);
}

// Optimised tables change only the entropy coding. So from the same 64 x 64 noise at quality 90,
// the decoded pixels must be identical while the file shrinks.
TEST_F(ConverterOutput, OptimisedTablesAreSmallerAndLossless) {
  const Rgba picture = Noise(64, 64);
  const FileBytes source = Source(picture);
  ASSERT_EQ(platform::ConvertMemoryToJpeg(source, Destination("plain.jpg"), false, 90, false, 0),
            1);
  ASSERT_EQ(platform::ConvertMemoryToJpeg(source, Destination("optimised.jpg"), false, 90, true, 0),
            1);
  const FileBytes plain = ReadFileBytes(Destination("plain.jpg"));
  const FileBytes optimised = ReadFileBytes(Destination("optimised.jpg"));
  EXPECT_LT(optimised.size(), plain.size());
  EXPECT_EQ(ReadJpegWithLibjpeg(optimised).pixels.samples,
            ReadJpegWithLibjpeg(plain).pixels.samples);
}

// The same noise is encoded at quality 100 twice, with smoothing 0 and with smoothing 100 as the
// last argument.
TEST_F(ConverterOutput, SmoothingSoftensNoise) {
  const Rgba picture = Noise(64, 64);
  const FileBytes source = Source(picture);
  ASSERT_EQ(platform::ConvertMemoryToJpeg(source, Destination("sharp.jpg"), false, 100, false, 0),
            1);
  ASSERT_EQ(
      platform::ConvertMemoryToJpeg(source, Destination("smooth.jpg"), false, 100, false, 100), 1);
  // Sums the absolute differences of the green byte between horizontal neighbours. That gives 64
  // rows of 63 pairs for these pictures.
  auto roughness = [](const Rgba& p) {
    long sum = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 1; x < p.width; ++x) sum += std::abs(p.At(x, y)[1] - p.At(x - 1, y)[1]);
    }
    return sum;
  };
  const long sharp = roughness(ReadJpegWithLibjpeg(ReadFileBytes(Destination("sharp.jpg"))).pixels);
  const long smooth =
      roughness(ReadJpegWithLibjpeg(ReadFileBytes(Destination("smooth.jpg"))).pixels);
  // Smoothing must remove more than a quarter of that roughness.
  EXPECT_LT(smooth, sharp * 3 / 4);
}

// Every failing call leaves the old destination as it was and no other file behind.
TEST_F(ConverterOutput, FailuresReturnTheirCodeAndTouchNothing) {
  const FileBytes source = Source(MakeSample(5, 4));
  // Starts with the 8-byte PNG signature but ends two bytes later, before any chunk.
  const FileBytes corrupt = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0};
  const std::string old = Destination("old.out");
  const FileBytes oldContent = {'o', 'l', 'd'};
  const std::string noFolder = dir_.File("no/such/folder/out.png");
  struct Case {
    const char* name;
    std::function<int()> run;
    int expected;
  };
  // Quality 0 and 101, and smoothing -1 and 101, lie just outside the values the passing calls
  // use. The quality-101 case hands over the corrupt source, so the bad argument must be reported
  // ahead of the unreadable source. "Over a folder" uses the temp folder itself as the
  // destination.
  const Case cases[] = {
      {"quality 0", [&] { return platform::ConvertMemoryToJpeg(source, old, false, 0, true, 5); },
       platform::kConvertBadArgument},
      {"quality 101",
       [&] { return platform::ConvertMemoryToJpeg(corrupt, old, false, 101, true, 5); },
       platform::kConvertBadArgument},
      {"smoothing -1",
       [&] { return platform::ConvertMemoryToJpeg(source, old, false, 100, true, -1); },
       platform::kConvertBadArgument},
      {"smoothing 101",
       [&] { return platform::ConvertMemoryToJpeg(source, old, false, 100, true, 101); },
       platform::kConvertBadArgument},
      {"png of corrupt", [&] { return platform::ConvertMemoryToPng(corrupt, old); },
       platform::kConvertCannotRead},
      {"png of nothing", [&] { return platform::ConvertMemoryToPng({}, old); },
       platform::kConvertCannotRead},
      {"jpeg of corrupt",
       [&] { return platform::ConvertMemoryToJpeg(corrupt, old, false, 100, true, 5); },
       platform::kConvertCannotRead},
      {"into a missing folder", [&] { return platform::ConvertMemoryToPng(source, noFolder); },
       platform::kConvertCannotWrite},
      {"over a folder", [&] { return platform::ConvertMemoryToPng(source, dir_.path().string()); },
       platform::kConvertCannotWrite},
  };
  for (const Case& c : cases) {
    // The old content is rewritten before every case, so one case's outcome cannot carry into the
    // next check.
    WriteFileBytes(old, oldContent);
    EXPECT_EQ(c.run(), c.expected) << c.name;
    EXPECT_EQ(ReadFileBytes(old), oldContent) << c.name;
    int files = 0;
    // Only the top level of the folder is listed. Exactly one regular file, old.out, must remain
    // after each case.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      files += entry.is_regular_file();
    EXPECT_EQ(files, 1) << c.name << ": the old destination only";
  }
}

// The destination exists as a 3-byte file before the call and must end up holding the decoded
// picture.
TEST_F(ConverterOutput, SuccessReplacesTheDestination) {
  const Rgba picture = MakeSample(6, 5);
  const std::string out = Destination("out.png");
  WriteFileBytes(out, {'o', 'l', 'd'});
  ASSERT_EQ(platform::ConvertMemoryToPng(Source(picture), out), platform::kConvertOk);
  const std::optional<Rgba> converted = ReadPngWithLibpng(ReadFileBytes(out));
  ASSERT_TRUE(converted);
  EXPECT_EQ(converted->samples, picture.samples);
}

}  // namespace
}  // namespace nerav::test
