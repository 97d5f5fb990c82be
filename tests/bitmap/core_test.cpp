// Tests of the Bitmap object: accessors and their bounds, sizing, copying, masks.
#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::Code;
using test::MakeCoded;
using test::MakePicture;
using test::RowsOf;

TEST(BitmapCore, NewPictureIsEmptyWithoutHeader) {
  Bitmap picture;
  EXPECT_EQ(picture.GetHeight(), 0);
  EXPECT_EQ(picture.GetWidth(), 0);
  EXPECT_FALSE(picture.HoldsSpectrum());
  EXPECT_TRUE(picture.HeaderBytes().empty());
  EXPECT_TRUE(picture.ToBmpBytes().empty());
}

TEST(BitmapCore, CheckedAccessorsAnswerZeroOrDefaultOutside) {
  Bitmap picture = MakeCoded(3, 4);
  // Coordinates start at 1, so row 0 and column 0 fall outside, as do 4 and 5 on a 3 x 4 picture,
  // negatives and an extreme row.
  const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {4, 1}, {1, 5}, {-1, -1}, {INT32_MAX, 1}};
  for (auto [row, col] : outside) {
    SCOPED_TRACE(testing::Message() << row << "," << col);
    EXPECT_EQ(picture.GetPixelChecked(row, col), 0U);
    EXPECT_EQ(picture.GetPixelOr(row, col, 0xABCDEFU), 0xABCDEFU);
    EXPECT_EQ(picture.GetChannel(row, col, 0), 0);
    EXPECT_FALSE(picture.SetChannel(row, col, 1, 0));
    // Writes outside the picture are dropped. The comparison below checks that nothing changed.
    picture.SetPixelChecked(row, col, 0xFFFFFFU);
  }
  EXPECT_EQ(RowsOf(picture), RowsOf(MakeCoded(3, 4)));
  EXPECT_EQ(picture.GetPixelChecked(3, 4), Code(3, 4));
  EXPECT_EQ(picture.GetPixelOr(1, 1, 7), Code(1, 1));
}

TEST(BitmapCore, ChannelsReadAndWriteOneByte) {
  Bitmap picture = MakePicture({{0xFF102030U}});
  // Channel 0 is the low byte and channel 2 is bits 16 to 23. Any index outside 0 to 2 reads as 0.
  EXPECT_EQ(picture.GetChannel(1, 1, 0), 0x30);  // red
  EXPECT_EQ(picture.GetChannel(1, 1, 1), 0x20);  // green
  EXPECT_EQ(picture.GetChannel(1, 1, 2), 0x10);  // blue
  EXPECT_EQ(picture.GetChannel(1, 1, 3), 0);
  EXPECT_EQ(picture.GetChannel(1, 1, -1), 0);
  // Only the low byte lands in green; red and blue stay, the top byte is cleared.
  EXPECT_TRUE(picture.SetChannel(1, 1, 0x1AB, 1));
  EXPECT_EQ(picture.GetPixel(1, 1), 0x0010AB30U);
  // Channel indexes outside 0 to 2 are refused and leave the pixel as it was.
  EXPECT_FALSE(picture.SetChannel(1, 1, 5, -1));
  EXPECT_FALSE(picture.SetChannel(1, 1, 5, 3));
  EXPECT_EQ(picture.GetPixel(1, 1), 0x0010AB30U);
}

TEST(BitmapCore, SetSizeKeepsTopLeftOrDrops) {
  Bitmap grown = MakeCoded(2, 2);
  // With true, the overlap with the old top-left corner is kept and new pixels are 0. Without it,
  // every pixel becomes 0.
  grown.SetSize(3, 4, true);
  EXPECT_EQ(RowsOf(grown),
            (std::vector<std::vector<Pixel>>{
                {Code(1, 1), Code(1, 2), 0, 0}, {Code(2, 1), Code(2, 2), 0, 0}, {0, 0, 0, 0}}));
  Bitmap shrunk = MakeCoded(2, 2);
  shrunk.SetSize(1, 1, true);
  EXPECT_EQ(RowsOf(shrunk), (std::vector<std::vector<Pixel>>{{Code(1, 1)}}));
  Bitmap dropped = MakeCoded(2, 2);
  dropped.SetSize(2, 2);
  EXPECT_EQ(RowsOf(dropped), (std::vector<std::vector<Pixel>>{{0, 0}, {0, 0}}));
  for (bool keep : {false, true}) {
    Bitmap empty = MakeCoded(2, 2);
    // A height of 0 is accepted: the width is kept and no pixels are held.
    EXPECT_TRUE(empty.SetSize(0, 5, keep));
    EXPECT_EQ(empty.GetHeight(), 0);
    EXPECT_EQ(empty.GetWidth(), 5);
    EXPECT_TRUE(empty.Pixels().empty());
  }
}

TEST(BitmapCore, CopyFromCopiesPictureOnly) {
  Bitmap source = MakeCoded(2, 3);
  Bitmap target = MakeCoded(5, 5);
  EXPECT_TRUE(target.CopyFrom(source));
  EXPECT_EQ(RowsOf(target), RowsOf(source));
  EXPECT_EQ(target.HeaderBytes(), source.HeaderBytes());

  Bitmap empty;
  Bitmap keeps = MakeCoded(2, 2);
  // Copying from an empty picture fails, yet the target is emptied anyway.
  EXPECT_FALSE(keeps.CopyFrom(empty));
  EXPECT_EQ(keeps.GetHeight(), 0);
  EXPECT_TRUE(keeps.Pixels().empty());
}

TEST(BitmapCore, CloneIsDeepAndDestroyEmpties) {
  Bitmap original = MakeCoded(2, 2);
  // ToBmpBytes is called first so that there is a header for Clone to copy.
  original.ToBmpBytes();
  Bitmap copy = original.Clone();
  original.SetPixel(1, 1, 0);
  EXPECT_EQ(copy.GetPixel(1, 1), Code(1, 1));
  EXPECT_EQ(copy.HeaderBytes(), original.HeaderBytes());
  copy.Destroy();
  EXPECT_EQ(copy.GetHeight(), 0);
  EXPECT_TRUE(copy.HeaderBytes().empty());
}

TEST(BitmapCore, InvertTwiceRestoresAndKeepsTopByte) {
  Bitmap picture = MakePicture({{0xAB123456U, 0x00FFFFFFU}});
  // Only the low 24 bits flip: 0x123456 becomes 0xEDCBA9 while the top byte 0xAB stays, and
  // 0xFFFFFF becomes 0.
  picture.Invert();
  EXPECT_EQ(RowsOf(picture), (std::vector<std::vector<Pixel>>{{0xABEDCBA9U, 0}}));
  picture.Invert();
  EXPECT_EQ(RowsOf(picture), (std::vector<std::vector<Pixel>>{{0xAB123456U, 0x00FFFFFFU}}));
}

TEST(BitmapCore, AndMaskAppliesToEveryPixel) {
  Bitmap picture = MakePicture({{0x123456U, 0xFFFFFFU}, {0x0F0F0FU, 0}});
  // Each pixel is ANDed with the mask, so only green survives: 0x123456 becomes 0x003400.
  picture.AndMask(0x00FF00U);
  EXPECT_EQ(RowsOf(picture),
            (std::vector<std::vector<Pixel>>{{0x003400U, 0x00FF00U}, {0x000F00U, 0}}));
}

}  // namespace
}  // namespace nerav
