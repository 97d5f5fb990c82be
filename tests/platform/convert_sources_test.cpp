// The converter reads every source format by its content: pixels compared with what each
// format's own encoder was given, transparency laid over white, JPEG orientation applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/convert/decoders.h"
#include "tests/platform/sample_files.h"

namespace nerav::test {
namespace {

// Copies the red byte into green and blue, and leaves alpha as it was. With blackWhite, red is
// thresholded first, so 127 becomes 0 and 128 becomes 255. That makes a 1-bit grey PNG reproduce
// it exactly.
Rgba Grey(Rgba picture, bool blackWhite = false) {
  for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
    std::uint8_t v = picture.samples[i];
    if (blackWhite) v = v >= 128 ? 255 : 0;
    picture.samples[i + 1] = picture.samples[i + 2] = picture.samples[i] = v;
  }
  return picture;
}

// At most 16 colours, some transparent, some half transparent.
Rgba FewColours() {
  // MakeSample only sets the 13 x 9 size, since every pixel is overwritten. k = (x/2 + y) % 6
  // picks one of six colours. For example, x = 5 and y = 3 give k = 5, which is (250, 55, 200,
  // 255). k = 0 is fully transparent and k = 1 has alpha 128.
  Rgba picture = MakeSample(13, 9);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int k = (x / 2 + y) % 6;
      std::uint8_t* p = picture.At(x, y);
      p[0] = static_cast<std::uint8_t>(k * 50);
      p[1] = static_cast<std::uint8_t>(255 - k * 40);
      p[2] = static_cast<std::uint8_t>(k % 2 * 200);
      p[3] = k == 0 ? 0 : k == 1 ? 128 : 255;
    }
  }
  return picture;
}

// Each case names the test, builds the picture, and turns it into a file with the format's own
// encoder.
struct SourceCase {
  const char* name;
  std::function<Rgba()> picture;  // what the encoder is given
  std::function<FileBytes(const Rgba&)> encode;
  double meanTolerance;  // below 0 for lossless formats: exact
};

class SourceFormat : public testing::TestWithParam<SourceCase> {};

// The converter's result is compared with the encoded picture laid over white. A negative
// meanTolerance requires every sample to match; otherwise the mean difference must stay within it.
TEST_P(SourceFormat, DecodesToTheEncodedPixelsOverWhite) {
  const SourceCase& c = GetParam();
  const Rgba picture = c.picture();
  const FileBytes file = c.encode(picture);
  ASSERT_FALSE(file.empty());
  const std::optional<Rgba> converted = DecodeWithConverter(file);
  ASSERT_TRUE(converted);
  if (c.meanTolerance < 0)
    EXPECT_EQ(MaxDifference(*converted, OverWhite(picture)), 0);
  else
    EXPECT_LE(MeanDifference(*converted, OverWhite(picture)), c.meanTolerance);
}

// Half a file must be refused outright rather than decoded in part.
TEST_P(SourceFormat, TruncatedFileCannotBeRead) {
  const SourceCase& c = GetParam();
  FileBytes file = c.encode(c.picture());
  file.resize(file.size() / 2);
  EXPECT_FALSE(DecodeWithConverter(file));
}

// 37 x 23 is not a multiple of 8 or 16, so JPEG's blocks end part-way at the right and bottom
// edges.
Rgba Opaque() {
  return MakeSample(37, 23);
}
Rgba Translucent() {
  return MakeSample(37, 23, true);
}
// Lossy formats are compared by the mean difference, which their quantisation keeps small.
constexpr double kJpegTolerance = 3;
// Any negative value selects the exact comparison in DecodesToTheEncodedPixelsOverWhite.
constexpr double kExact = -1;

// The name lambda turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Converter, SourceFormat,
    testing::Values(
        SourceCase{"PngRgb", Opaque, [](const Rgba& p) { return PngFile(p, PngKind::kRgb8); },
                   kExact},
        SourceCase{"PngRgbaInterlaced", Translucent,
                   [](const Rgba& p) { return PngFile(p, PngKind::kRgba8, true); }, kExact},
        SourceCase{"PngGrey1", [] { return Grey(Opaque(), true); },
                   [](const Rgba& p) { return PngFile(p, PngKind::kGrey1); }, kExact},
        SourceCase{"PngGrey16", [] { return Grey(Opaque()); },
                   [](const Rgba& p) { return PngFile(p, PngKind::kGrey16); }, kExact},
        SourceCase{"PngGreyAlpha", [] { return Grey(Translucent()); },
                   [](const Rgba& p) { return PngFile(p, PngKind::kGreyAlpha8); }, kExact},
        SourceCase{"PngRgb16", Opaque, [](const Rgba& p) { return PngFile(p, PngKind::kRgb16); },
                   kExact},
        SourceCase{"PngPaletteTransparent", FewColours,
                   [](const Rgba& p) { return PngFile(p, PngKind::kPalette4Transparent); }, kExact},
        SourceCase{"JpegBaseline", Opaque, [](const Rgba& p) { return JpegFile(p, {}); },
                   kJpegTolerance},
        SourceCase{"JpegProgressive", Opaque,
                   [](const Rgba& p) { return JpegFile(p, {.progressive = true}); },
                   kJpegTolerance},
        SourceCase{"JpegGrey", [] { return Grey(Opaque()); },
                   [](const Rgba& p) { return JpegFile(p, {.grey = true}); }, kJpegTolerance},
        SourceCase{"JpegCmykAdobe", Opaque,
                   [](const Rgba& p) { return JpegFile(p, {.cmykAdobe = true}); }, kJpegTolerance},
        SourceCase{"TiffRgb", Opaque, [](const Rgba& p) { return TiffFile(p, false); }, kExact},
        SourceCase{"TiffRgba", Translucent, [](const Rgba& p) { return TiffFile(p, true); }, 0.5},
        SourceCase{"WebpLossless", Opaque, [](const Rgba& p) { return WebpLosslessFile(p, false); },
                   kExact},
        SourceCase{"WebpLosslessAlpha", Translucent,
                   [](const Rgba& p) { return WebpLosslessFile(p, true); }, kExact}),
    [](const testing::TestParamInfo<SourceCase>& p) { return std::string(p.param.name); });

// The 13 x 9 frame is placed at (4, 3) on a 20 x 15 logical screen, both plain and interlaced.
TEST(ConverterGif, FirstFrameOnTheLogicalScreenWithTransparencyOverWhite) {
  for (const bool interlaced : {false, true}) {
    Rgba frame = FewColours();
    // The frame is made opaque first, because GIF has no partial alpha. The half-transparent k = 1
    // pixels would otherwise not match.
    for (std::size_t i = 0; i < frame.samples.size(); i += 4) frame.samples[i + 3] = 255;
    const std::optional<Rgba> converted =
        DecodeWithConverter(GifFile(frame, 20, 15, 4, 3, interlaced));
    ASSERT_TRUE(converted);
    ASSERT_EQ(converted->width, 20);
    ASSERT_EQ(converted->height, 15);
    int differences = 0;
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 20; ++x) {
        // The frame covers x from 4 to 16 and y from 3 to 11. Everything outside it must come out
        // white.
        const bool inside = x >= 4 && y >= 3 && x < 4 + frame.width && y < 3 + frame.height;
        const std::uint8_t* source = inside ? frame.At(x - 4, y - 3) : nullptr;
        const bool white = !inside || source[0] == 0;  // red 0 is the transparent colour
        const std::uint8_t* got = converted->At(x, y);
        // Every one of the 20 x 15 x 3 = 900 colour samples is counted when it differs from the
        // expected value.
        for (int k = 0; k < 3; ++k) differences += got[k] != (white ? 255 : source[k]);
      }
    }
    EXPECT_EQ(differences, 0) << "interlaced " << interlaced;
  }
}

// A picture of four coloured quadrants whose sides differ: each EXIF orientation must bring the
// stored picture back upright.
TEST(ConverterJpegOrientation, PhotoComesOutUpright) {
  const int w = 48;
  const int h = 32;
  Rgba upright{w, h, std::vector<std::uint8_t>(4 * w * h)};
  const std::uint8_t colours[4][3] = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}, {250, 250, 0}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The row half gives 0 or 2 and the column half gives 0 or 1. So red is top-left, green
      // top-right, blue bottom-left and yellow bottom-right.
      const auto* c = colours[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)];
      std::uint8_t* p = upright.At(x, y);
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      p[3] = 255;
    }
  }
  // The stored picture whose display under `orientation` is `upright`.
  auto stored = [&](int orientation) {
    // Orientations 5 to 8 swap width and height, so the stored picture is 32 x 48.
    const bool swap = orientation >= 5;
    Rgba s{swap ? h : w, swap ? w : h, std::vector<std::uint8_t>(4 * w * h)};
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) {
        int sr = r, sc = c;  // where upright (r, c) lies in the stored picture
        switch (orientation) {
          case 2:
            sc = w - 1 - c;
            break;
          case 3:
            sr = h - 1 - r;
            sc = w - 1 - c;
            break;
          case 4:
            sr = h - 1 - r;
            break;
          case 5:
            sr = c;
            sc = r;
            break;
          case 6:
            // For orientation 6, s.height is 48. The upright top-left pixel (0, 0) goes to stored
            // row 47, column 0, and rotating the stored picture clockwise brings it back up.
            sr = s.height - 1 - c;
            sc = r;
            break;
          case 7:
            sr = s.height - 1 - c;
            sc = s.width - 1 - r;
            break;
          case 8:
            sr = c;
            sc = s.width - 1 - r;
            break;
          default:
            break;
        }
        std::memcpy(s.At(sc, sr), upright.At(c, r), 4);
      }
    }
    return s;
  };
  // Each orientation is written as a quality-95 JPEG tagged with that orientation. After decoding,
  // the picture must be upright at 48 x 32.
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const std::optional<Rgba> converted = DecodeWithConverter(
        JpegFile(stored(orientation), {.quality = 95, .orientation = orientation}));
    ASSERT_TRUE(converted) << orientation;
    ASSERT_EQ(converted->width, w) << orientation;
    ASSERT_EQ(converted->height, h) << orientation;
    // The centre of each quadrant tells every wrong turn or mirror apart.
    for (int q = 0; q < 4; ++q) {
      // The centres are (12, 8), (36, 8), (12, 24) and (36, 24). A tolerance of 12 absorbs JPEG's
      // loss but not another quadrant's colour.
      const std::uint8_t* got =
          converted->At(q % 2 == 0 ? w / 4 : 3 * w / 4, q < 2 ? h / 4 : 3 * h / 4);
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(got[k], colours[q][k], 12)
            << "orientation " << orientation << " quadrant " << q;
      }
    }
  }
}

// Covers an empty file, plain text, and the two BMP signature bytes with no header after them.
TEST(ConverterSniffing, UnknownContentCannotBeRead) {
  EXPECT_FALSE(DecodeWithConverter({}));
  EXPECT_FALSE(DecodeWithConverter({'h', 'e', 'l', 'l', 'o'}));
  EXPECT_FALSE(DecodeWithConverter({'B', 'M'}));
}

}  // namespace
}  // namespace nerav::test
