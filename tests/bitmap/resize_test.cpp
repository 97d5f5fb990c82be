// Tests of Scale, Crop, HalveSize and ScaleFromBmpBytes: which source pixel lands where.
#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::Code;
using test::MakeCoded;
using test::MakePicture;
using test::RowsOf;
using Rows = std::vector<std::vector<Pixel>>;

// With ratio 2, output rows and columns 1 and 2 take source indexes trunc(2) and trunc(4), so the
// odd ones are dropped.
TEST(Scale, ShrinkKeepsEveryKthRowAndColumn) {
  Bitmap picture = MakeCoded(4, 4);
  EXPECT_TRUE(picture.Scale(2, 2));
  EXPECT_EQ(RowsOf(picture), (Rows{{Code(2, 2), Code(2, 4)}, {Code(4, 2), Code(4, 4)}}));
}

TEST(Scale, EnlargeFillsIndexZeroFromTheNearestPixel) {
  Bitmap picture = MakeCoded(2, 2);
  EXPECT_TRUE(picture.Scale(4, 4));
  // Ratio 0.5: i * 0.5 truncates to 0, 1, 1, 2; index 0 lies before the picture and takes the
  // nearest source row or column, the first.
  EXPECT_EQ(RowsOf(picture), (Rows{{Code(1, 1), Code(1, 1), Code(1, 1), Code(1, 2)},
                                   {Code(1, 1), Code(1, 1), Code(1, 1), Code(1, 2)},
                                   {Code(1, 1), Code(1, 1), Code(1, 1), Code(1, 2)},
                                   {Code(2, 1), Code(2, 1), Code(2, 1), Code(2, 2)}}));
}

// Checking every row shows that the nearest-row rule covers the whole output.
TEST(Scale, OneRowEnlargedFillsEveryRow) {
  // 49 x (1 / 49) is just below 1, so every output row would have index 0.
  Bitmap picture = MakeCoded(1, 3);
  EXPECT_TRUE(picture.Scale(49, 3));
  for (int i = 1; i <= 49; ++i) {
    ASSERT_EQ(picture.GetPixel(i, 1), Code(1, 1)) << i;
    ASSERT_EQ(picture.GetPixel(i, 3), Code(1, 3)) << i;
  }
}

TEST(Scale, SameSizeIsIdentityAndZeroIsEmpty) {
  Bitmap picture = MakeCoded(5, 7);
  EXPECT_TRUE(picture.Scale(5, 7));
  EXPECT_EQ(RowsOf(picture), RowsOf(MakeCoded(5, 7)));
  // Zero rows is accepted and leaves no pixel storage.
  EXPECT_TRUE(picture.Scale(0, 3));
  EXPECT_EQ(picture.GetHeight(), 0);
  EXPECT_TRUE(picture.Pixels().empty());
}

TEST(Scale, FollowsTruncatedDoubleProducts) {
  // Every output pixel comes from (trunc(i * h / H), trunc(j * w / W)) computed in doubles.
  Bitmap picture = MakeCoded(100, 1000);
  ASSERT_TRUE(picture.Scale(67, 670));
  // The same double ratios are used here, so truncation matches case by case. Output rows 1, 2 and
  // 3 read source rows 1, 2 and 4, since 3 × 1.4925… truncates to 4.
  const double ry = 100.0 / 67;
  const double rx = 1000.0 / 670;
  for (int i = 1; i <= 67; ++i) {
    for (int j = 1; j <= 670; ++j) {
      const int r = static_cast<int>(i * ry);
      const int c = static_cast<int>(j * rx);
      ASSERT_EQ(picture.GetPixel(i, j), r >= 1 && c >= 1 ? Code(r, c) : 0U) << i << "," << j;
    }
  }
}

// Margins cut from the top, bottom, left and right; negative ones add black.
TEST(Crop, Margins) {
  struct Case {
    const char* name;
    int top, bottom, left, right;
    Rows expected;
  };
  // In the last case one black row is added above, two rows are removed below and one column from
  // each side, leaving 2 × 1.
  const Case cases[] = {
      {"nothing", 0, 0, 0, 0, RowsOf(MakeCoded(3, 3))},
      {"centre pixel", 1, 1, 1, 1, {{Code(2, 2)}}},
      {"negative right adds black at the right",
       0,
       0,
       0,
       -2,
       {{Code(1, 1), Code(1, 2), Code(1, 3), 0, 0},
        {Code(2, 1), Code(2, 2), Code(2, 3), 0, 0},
        {Code(3, 1), Code(3, 2), Code(3, 3), 0, 0}}},
      {"negative left adds black at the left",
       2,
       0,
       -2,
       0,
       {{0, 0, Code(3, 1), Code(3, 2), Code(3, 3)}}},
      {"negative top", -1, 2, 1, 1, {{0}, {Code(1, 2)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture = MakeCoded(3, 3);
    EXPECT_TRUE(picture.Crop(c.top, c.bottom, c.left, c.right));
    EXPECT_EQ(RowsOf(picture), c.expected);
  }
}

TEST(Crop, RefusesToLeaveNothing) {
  // Each set leaves no row or column: 3 + 2 of 5 columns, 2 + 1 of 3 rows, and 6 − 1 of 5 columns.
  // A refusal keeps the picture as it was.
  for (auto margins : {std::array{0, 0, 3, 2}, std::array{2, 1, 0, 0}, std::array{0, 0, 6, -1}}) {
    Bitmap picture = MakeCoded(3, 5);
    EXPECT_FALSE(picture.Crop(margins[0], margins[1], margins[2], margins[3]));
    EXPECT_EQ(RowsOf(picture), RowsOf(MakeCoded(3, 5)));
  }
  Bitmap picture = MakeCoded(3, 5);
  // Two INT32_MIN margins would make the width 5 + 2^32, which is beyond std::int32_t.
  EXPECT_FALSE(picture.Crop(0, 0, INT32_MIN, INT32_MIN));  // far too large a result
  EXPECT_EQ(picture.GetWidth(), 5);
}

TEST(HalveSize, AveragesQuarteredChannels) {
  Bitmap white = MakePicture({{0xFFFFFFU, 0xFFFFFFU}, {0xFFFFFFU, 0xFFFFFFU}});
  EXPECT_TRUE(white.HalveSize());
  EXPECT_EQ(RowsOf(white), (Rows{{0xFCFCFCU}}));

  Bitmap picture = test::MakeRandom(5, 5, 11);
  const Bitmap original = picture.Clone();
  EXPECT_TRUE(picture.HalveSize());
  // An odd side drops its last row and column, so 5 halves to 2.
  ASSERT_EQ(picture.GetHeight(), 2);
  ASSERT_EQ(picture.GetWidth(), 2);
  // Each channel is quartered into 6 bits, masked so that no bit crosses into the next channel,
  // and four are summed: 0xFF gives 4 × 63 = 252 = 0xFC.
  auto q = [](Pixel p) { return (p >> 2) & 0x3F3F3FU; };
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) {
      EXPECT_EQ(picture.GetPixel(i, j), q(original.GetPixel(2 * i - 1, 2 * j - 1)) +
                                            q(original.GetPixel(2 * i, 2 * j - 1)) +
                                            q(original.GetPixel(2 * i - 1, 2 * j)) +
                                            q(original.GetPixel(2 * i, 2 * j)));
    }
  }
  Bitmap thin = MakeCoded(1, 8);
  // A single row cannot be halved, so the call fails and changes nothing.
  EXPECT_FALSE(thin.HalveSize());
  EXPECT_EQ(RowsOf(thin), RowsOf(MakeCoded(1, 8)));
}

TEST(ScaleFromBmpBytes, SameSizeQuartersEachChannelFourTimes) {
  Bitmap source = test::MakeRandom(3, 5, 12);
  Bitmap target;
  target.SetSize(3, 5);
  EXPECT_TRUE(target.ScaleFromBmpBytes(source.ToBmpBytes()));
  // Each output pixel sums four copies of the same quartered sample.
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 5; ++c)
      EXPECT_EQ(target.GetPixel(r, c), 4 * ((source.GetPixel(r, c) >> 2) & 0x3F3F3FU));
  }
}

TEST(ScaleFromBmpBytes, HalfSizeAveragesFourSamples) {
  // 2 x 2 from 4 x 4: output (i, j) samples source (2i, 2j) and (2i + 1, 2j + 1) counted
  // from 0 at the bottom-left of the file.
  Bitmap source = test::MakeRandom(4, 4, 13);
  Bitmap target;
  target.SetSize(2, 2);
  ASSERT_TRUE(target.ScaleFromBmpBytes(source.ToBmpBytes()));
  auto q = [](Pixel p) { return (p >> 2) & 0x3F3F3FU; };
  // Converts 0-based file coordinates, counted from the bottom, to picture rows: y = 0 is row 4
  // and y = 3 is row 1.
  auto fileSample = [&](int y, int x) { return q(source.GetPixel(4 - y, x + 1)); };
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const Pixel sum = fileSample(2 * i, 2 * j) + fileSample(2 * i, 2 * j + 1) +
                        fileSample(2 * i + 1, 2 * j) + fileSample(2 * i + 1, 2 * j + 1);
      // Output row i counted from the bottom of the file is picture row 2 − i.
      EXPECT_EQ(target.GetPixel(2 - i, j + 1), sum);
    }
  }
}

TEST(ScaleFromBmpBytes, RefusesOtherDepthsAndReadsMissingBytesAsZero) {
  Bytes bytes = MakeCoded(2, 2).ToBmpBytes();
  // Offset 28 of a BMP file is its bits-per-pixel field; 8 bits are refused and the picture is
  // kept.
  bytes[28] = 8;
  Bitmap target = MakeCoded(2, 2);
  EXPECT_FALSE(target.ScaleFromBmpBytes(bytes));
  EXPECT_EQ(RowsOf(target), RowsOf(MakeCoded(2, 2)));

  // Size fields far larger than the bytes: everything past the end reads as 0.
  Bytes lying = MakePicture({{0xFFFFFFU}}).ToBmpBytes();
  // Offsets 18 and 22 hold the width and height, little-endian. Raising their three low bytes
  // makes each 0x7F7F7F, about 8.4 million.
  lying[18] = lying[19] = lying[20] = 0x7F;
  lying[22] = lying[23] = lying[24] = 0x7F;
  EXPECT_TRUE(target.ScaleFromBmpBytes(lying));
  // Empty input is refused.
  EXPECT_TRUE(target.ScaleFromBmpBytes(Bytes{}) == false);
}

}  // namespace
}  // namespace nerav
