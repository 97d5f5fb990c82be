// Tests of grey, threshold, dither, negative, pixel blending and edge fading.
#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::MakePicture;
using test::RowsOf;

constexpr Pixel B = 0x000000;
constexpr Pixel W = 0xFFFFFF;

Pixel Grey(Pixel level) {
  return level * 0x010101U;
}

TEST(Tone, ToGreyTakesTheTruncatedMeanAndClearsTheTopByte) {
  Bitmap picture = MakePicture({{0xFF125634, 0x0000FF, 0x020202, 0xFFFFFF}});
  picture.ToGrey();
  // 0x56 + 0x34 + 0x12 = 86 + 52 + 18 = 156 -> 52; 255 / 3 = 85; 6 / 3 = 2.
  EXPECT_EQ(RowsOf(picture), (std::vector<std::vector<Pixel>>{{Grey(52), Grey(85), Grey(2), W}}));
}

TEST(Tone, ThresholdComparesTheGreyLevel) {
  const Bitmap source = MakePicture({{Grey(127), Grey(128), 0x0000FF, 0, W}});
  struct Case {
    std::int32_t level;
    std::vector<Pixel> expected;
  };
  const Case cases[] = {
      {0, {W, W, W, W, W}},  {256, {B, B, B, B, B}}, {128, {B, W, B, B, W}},
      {85, {W, W, W, B, W}}, {86, {W, W, B, B, W}},  {-5, {W, W, W, W, W}},
  };
  for (const Case& c : cases) {
    Bitmap picture = source.Clone();
    picture.Threshold(c.level);
    EXPECT_EQ(RowsOf(picture)[0], c.expected) << "level " << c.level;
  }
}

TEST(Tone, DitherCarriesTheErrorAlongRowsOrColumns) {
  // Level 100: the accumulator runs 228, 328 -> 73, 173, 273 -> 18, 118, 218.
  Bitmap rows = test::MakeFilled(3, 2, Grey(100));
  rows.DitherRows();
  EXPECT_EQ(RowsOf(rows), (std::vector<std::vector<Pixel>>{{B, W}, {B, W}, {B, B}}));
  Bitmap columns = test::MakeFilled(3, 2, Grey(100));
  columns.DitherColumns();
  EXPECT_EQ(RowsOf(columns), (std::vector<std::vector<Pixel>>{{B, W}, {W, B}, {B, B}}));

  Bitmap half = MakePicture({{Grey(128), Grey(128), Grey(128), Grey(128)}});
  half.DitherRows();
  EXPECT_EQ(RowsOf(half)[0], (std::vector<Pixel>{W, B, W, B}));

  // The grey step comes first: pure red is level 85.
  Bitmap red = test::MakeFilled(1, 3, 0x0000FF);
  red.DitherColumns();
  EXPECT_EQ(RowsOf(red)[0], (std::vector<Pixel>{B, W, B}));  // 213, 298 -> 43, 128

  for (Pixel level : {Pixel{0}, Pixel{255}}) {
    Bitmap picture = test::MakeFilled(4, 5, Grey(level));
    picture.DitherRows();
    EXPECT_EQ(RowsOf(picture), RowsOf(test::MakeFilled(4, 5, level == 0 ? B : W)));
  }
}

TEST(Tone, NegateFlipsTheColourBytesOnly) {
  Bitmap picture = MakePicture({{0xAB123456, 0}});
  picture.Negate();
  EXPECT_EQ(RowsOf(picture)[0], (std::vector<Pixel>{0xABEDCBA9, W}));
  picture.Negate();
  EXPECT_EQ(RowsOf(picture)[0], (std::vector<Pixel>{0xAB123456, 0}));
}

TEST(Tone, BlendPixelFollowsTheSinglePrecisionArithmetic) {
  struct Case {
    Pixel pixel;
    std::int32_t colour;
    float opacity;
    Pixel expected;
  };
  const Case cases[] = {
      {0x000000, 0x110033, 1.0f, 0x330011},    // colour in pixel order
      {0xFF123456, 0xFFFFFF, 0.0f, 0x123456},  // opacity 0 keeps the channels, clears the top
      {0x000000, 0xFFFFFF, 0.5f, 0x7F7F7F},    // trunc(127.5)
      {0x000000, 0xC8C8C8, 0.7f, 0x8B8B8B},    // 200 * 0.699999988 = 139.99...
      {0xC8C8C8, 0x000000, 0.3f, 0x8B8B8B},    // 1 - a formed from the single a
      {0xFFFFFF, 0x000000, 1e-8f, 0xFEFEFE},   // ... in double: 1 - 1e-8 is not 1
      {0x000000, 0xFFFFFF, 2.0f, 0xFFFFFF},    // above 255
      {0xFFFFFF, 0x000000, 2.0f, 0xFFFFFF},    // below 0 is set to 255 as well
      {0x000000, 0x05000000, 1.0f, 0x000500},  // a top byte lands in green
      {0x000000, -1, 1.0f, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    Bitmap picture = MakePicture({{0x123456, c.pixel}});
    picture.BlendPixel(1, 2, c.colour, c.opacity);
    EXPECT_EQ(RowsOf(picture)[0], (std::vector<Pixel>{0x123456, c.expected}))
        << std::hex << c.pixel << " " << c.colour << " " << c.opacity;
  }
}

// Red channel of every pixel of row `row`.
std::vector<Pixel> RedOfRow(const Bitmap& picture, std::int32_t row) {
  std::vector<Pixel> reds;
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c)
    reds.push_back(picture.GetPixel(row, c) & 255U);
  return reds;
}

TEST(Tone, FadeEdgesUsesSinglePrecisionSteps) {
  // Band width 4, colour 200 over black: opacities 0.975, 0.725, 0.475, 0.225 in single
  // precision give 154, 104, 54, 4 (double precision would give 155, 105, 55, 5).
  Bitmap picture = test::MakeFilled(3, 10, B);
  picture.FadeEdges({false, false, true, true}, 4, 0xC8C8C8);
  for (std::int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(RedOfRow(picture, r), (std::vector<Pixel>{154, 104, 54, 4, 0, 0, 4, 54, 104, 154}));
  }
  EXPECT_EQ(picture.GetPixel(2, 1), 154 * 0x010101U);
}

TEST(Tone, FadeEdgesBandsAndTheirOrder) {
  // Default width 20 and white: a 20-row picture keeps its top and bottom, gets side bands.
  Bitmap sides = test::MakeFilled(20, 41, B);
  sides.FadeEdges();
  // Band pixel i of 20 takes white over black at opacity a = 1 - (i - 0.1) / 20, both steps
  // rounded to single precision: trunc(255 * a), from 243 at the edge down to 1.
  std::vector<Pixel> first;
  for (int i = 1; i <= 20; ++i) {
    const float a = 1.0F - static_cast<float>((i - 0.1) / 20);
    first.push_back(static_cast<Pixel>(255.0 * static_cast<double>(a)));
  }
  ASSERT_EQ(first.front(), 243U);
  ASSERT_EQ(first.back(), 1U);
  std::vector<Pixel> expected = first;
  expected.push_back(0);
  expected.insert(expected.end(), first.rbegin(), first.rend());
  EXPECT_EQ(RedOfRow(sides, 1), expected);
  EXPECT_EQ(RedOfRow(sides, 20), expected);

  // A corner is blended by the top band and then by the left band.
  Bitmap corner = test::MakeFilled(50, 50, B);
  corner.FadeEdges();
  EXPECT_EQ(corner.GetPixel(1, 1), 254 * 0x010101U);
  EXPECT_EQ(corner.GetPixel(1, 25), 243 * 0x010101U);
  EXPECT_EQ(corner.GetPixel(25, 25), 0U);

  struct Case {
    EdgeSet edges;
    std::int32_t width;
    std::vector<Pixel> middleRow;
  };
  const Case cases[] = {
      {{false, false, false, true}, 2, {0, 0, 0, 0, 12, 140}},
      {{false, false, true, false}, 2, {140, 12, 0, 0, 0, 0}},
      {{true, true, true, true}, 0, {0, 0, 0, 0, 0, 0}},
      {{true, true, true, true}, -3, {0, 0, 0, 0, 0, 0}},
      {{true, true, true, true}, 6, {0, 0, 0, 0, 0, 0}},  // not less than the width
  };
  for (const Case& c : cases) {
    Bitmap picture = test::MakeFilled(5, 6, B);
    picture.FadeEdges(c.edges, c.width, 0xFFFFFF);
    EXPECT_EQ(RedOfRow(picture, 3), c.middleRow) << c.width;
  }
}

TEST(Tone, EmptyPicturesPassThrough) {
  Bitmap picture;
  picture.SetSize(0, 7);
  picture.ToGrey();
  picture.Threshold(3);
  picture.DitherRows();
  picture.DitherColumns();
  picture.Negate();
  picture.FadeEdges({true, true, true, true}, -1);
  picture.FadeEdges();
  EXPECT_EQ(picture.GetHeight(), 0);
  EXPECT_EQ(picture.GetWidth(), 7);
  EXPECT_TRUE(picture.Pixels().empty());
}

}  // namespace
}  // namespace nerav
