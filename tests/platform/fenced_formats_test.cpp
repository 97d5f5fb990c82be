// The formats read only since the fence: HEIC and AVIF (with their orientation), the first
// frame of an animated WebP, a GIF without colours; each read in process and behind the fence,
// in this program and in the decoding helper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/convert/decoded_picture.h"
#include "platform/decode_fence.h"
#include "platform/picture_file.h"
#include "tests/platform/sample_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

using platform::PictureRead;
using platform::PictureReadStatus;
using platform::convert::DecodedPicture;

// HEVC and AV1 at quality 90 keep each sample of these smooth ramps within a few levels on
// average; a wrong turn or a red/blue swap is off by far more.
constexpr double kCodecMeanTolerance = 4.0;

// Reads the file in process, behind the fence in this program, and in the decoding helper that
// nerav uses (built beside nerav); all must agree.
std::vector<PictureRead> ReadEachWay(const std::string& path) {
  std::vector<PictureRead> reads;
  for (const platform::DecodeFence& fence :
       {platform::DecodeFence{}, platform::DecodeFence{.enabled = true},
        platform::DecodeFence{.enabled = true, .program = NERAV_DECODE_HELPER}}) {
    platform::SetDecodeFence(fence);
    reads.push_back(platform::ReadPictureFile(path));
  }
  platform::SetDecodeFence({});
  return reads;
}

Rgba PixelsOf(const DecodedPicture& picture) {
  const auto bytes = picture.FileBytes();
  return ReadConvertedBmp(FileBytes(bytes.begin(), bytes.end())).value_or(Rgba{});
}

void RunCommand(const std::string& command) {
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(FencedFormats, HeicAndAvifMadeByHeifEncReadWithinTheCodecsTolerance) {
  const TempDir dir;
  const Rgba sample = MakeSample(64, 48);
  WriteFileBytes(dir.File("in8.png"), PngFile(sample, PngKind::kRgb8));
  WriteFileBytes(dir.File("in16.png"), PngFile(sample, PngKind::kRgb16));
  struct Case {
    const char* format;
    const char* options;
    const char* source;
  };
  // 10-bit samples are reduced to 8 (aom in Debian 12 cannot write a 10-bit AVIF from RGB).
  for (const Case& c : {Case{"HEIC", "", "in8.png"}, Case{"AVIF", "-A", "in8.png"},
                        Case{"HEIC", "-b 10", "in16.png"}}) {
    const std::string out = dir.File("out");
    std::filesystem::remove(out);
    RunCommand("heif-enc -q 90 " + std::string(c.options) + " -o '" + out + "' '" +
               dir.File(c.source) + "' >/dev/null");
    for (const PictureRead& read : ReadEachWay(out)) {
      ASSERT_EQ(read.status, PictureReadStatus::kOk) << c.format << ' ' << c.options;
      EXPECT_EQ(platform::DescribePicture(read), std::string(c.format) + " 64 × 48");
      EXPECT_LT(MeanDifference(PixelsOf(*read.picture), sample), kCodecMeanTolerance)
          << c.format << ' ' << c.options;
    }
  }
}

// The irot/imir boxes are written through libheif's encoder: heif-enc writes none.
TEST(FencedFormats, HeicOrientationIsApplied) {
  const TempDir dir;
  const Rgba stored = MakeSample(48, 32);
  std::optional<DecodedPicture> storedCanvas = DecodedPicture::Create(stored.width, stored.height);
  for (int y = 0; y < stored.height; ++y) {
    for (int x = 0; x < stored.width; ++x) {
      for (int k = 0; k < 3; ++k) storedCanvas->Row(y)[3 * x + k] = stored.At(x, y)[2 - k];
    }
  }
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const std::string path = dir.File("turned.heic");
    WriteFileBytes(path, HeifFile(stored, {.orientation = orientation}));
    const std::optional<DecodedPicture> upright =
        platform::convert::Orient(*storedCanvas, orientation);
    for (const PictureRead& read : ReadEachWay(path)) {
      ASSERT_EQ(read.status, PictureReadStatus::kOk) << orientation;
      EXPECT_LT(MeanDifference(PixelsOf(*read.picture), PixelsOf(*upright)), kCodecMeanTolerance)
          << "orientation " << orientation;
    }
  }
}

TEST(FencedFormats, AnimatedWebpGivesItsFirstFrame) {
  const TempDir dir;
  const Rgba first = MakeSample(30, 20);
  Rgba second = first;
  for (std::size_t i = 0; i < second.samples.size(); i += 4) {
    for (int k = 0; k < 3; ++k)
      second.samples[i + k] = static_cast<std::uint8_t>(255 - first.samples[i + k]);
  }
  WriteFileBytes(dir.File("1.png"), PngFile(first, PngKind::kRgb8));
  WriteFileBytes(dir.File("2.png"), PngFile(second, PngKind::kRgb8));
  const std::string out = dir.File("anim.webp");
  RunCommand("img2webp -loop 0 -lossless -d 100 '" + dir.File("1.png") + "' '" + dir.File("2.png") +
             "' -o '" + out + "' >/dev/null 2>&1");
  for (const PictureRead& read : ReadEachWay(out)) {
    ASSERT_EQ(read.status, PictureReadStatus::kOk);
    EXPECT_EQ(read.format, "WebP");
    EXPECT_EQ(MaxDifference(PixelsOf(*read.picture), first), 0);
  }
}

// A 4 × 2 GIF with neither a global nor a local colour map, its indices coded as 9-bit LZW
// literals (few enough that the code width never grows).
FileBytes GifWithoutColours(const std::vector<std::uint8_t>& indices, int width, int height) {
  FileBytes gif = {'G',
                   'I',
                   'F',
                   '8',
                   '9',
                   'a',
                   static_cast<std::uint8_t>(width),
                   0,
                   static_cast<std::uint8_t>(height),
                   0,
                   0x00,
                   0,
                   0};
  gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, static_cast<std::uint8_t>(width), 0,
                         static_cast<std::uint8_t>(height), 0, 0x00, 8});
  std::vector<unsigned> codes = {256};
  codes.insert(codes.end(), indices.begin(), indices.end());
  codes.push_back(257);
  FileBytes packed;
  unsigned long bits = 0;
  int count = 0;
  for (const unsigned code : codes) {
    bits |= static_cast<unsigned long>(code) << count;
    for (count += 9; count >= 8; count -= 8, bits >>= 8) packed.push_back(bits & 0xFF);
  }
  if (count > 0) packed.push_back(bits & 0xFF);
  gif.push_back(static_cast<std::uint8_t>(packed.size()));
  gif.insert(gif.end(), packed.begin(), packed.end());
  gif.insert(gif.end(), {0, 0x3B});
  return gif;
}

TEST(FencedFormats, GifWithoutColourMapShowsAGreyRamp) {
  const TempDir dir;
  const std::vector<std::uint8_t> indices = {0, 85, 170, 255, 7, 64, 128, 200};
  WriteFileBytes(dir.File("grey.gif"), GifWithoutColours(indices, 4, 2));
  for (const PictureRead& read : ReadEachWay(dir.File("grey.gif"))) {
    ASSERT_EQ(read.status, PictureReadStatus::kOk);
    const Rgba pixels = PixelsOf(*read.picture);
    ASSERT_EQ(pixels.width, 4);
    ASSERT_EQ(pixels.height, 2);
    for (int i = 0; i < 8; ++i) {
      const std::uint8_t* p = pixels.At(i % 4, i / 4);
      EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), std::vector<int>(3, indices[i])) << i;
    }
  }
}

}  // namespace
}  // namespace nerav::test
