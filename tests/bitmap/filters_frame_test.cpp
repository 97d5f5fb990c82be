// RaggedFrame and ClearBmpScratch.
#include <gtest/gtest.h>

#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::RowsOf;

Bitmap White(std::int32_t height, std::int32_t width) {
  Bitmap picture;
  picture.SetSize(height, width);
  for (Pixel& p : picture.Pixels()) p = 0xFFFFFF;
  return picture;
}

TEST(RaggedFrame, PicturesUnderTenPixelsAreLeftAlone) {
  for (const auto& [height, width] : std::vector<std::pair<int, int>>{{9, 100}, {100, 9}}) {
    Bitmap picture = White(height, width);
    picture.RaggedFrame(0, 7);
    EXPECT_EQ(RowsOf(picture), RowsOf(White(height, width)));
  }
}

TEST(RaggedFrame, PaintsOnlyTheFiveOuterPixelsOfEachSide) {
  Bitmap picture = White(23, 31);
  picture.RaggedFrame(0x123456, 42);
  int painted = 0;
  for (std::int32_t r = 1; r <= 23; ++r) {
    for (std::int32_t c = 1; c <= 31; ++c) {
      const Pixel p = picture.GetPixel(r, c);
      ASSERT_TRUE(p == 0xFFFFFF || p == 0x123456);
      const bool nearEdge = r <= 5 || r > 23 - 5 || c <= 5 || c > 31 - 5;
      if (!nearEdge) {
        EXPECT_EQ(p, 0xFFFFFFU) << r << ", " << c;
      }
      painted += p == 0x123456;
    }
  }
  EXPECT_GT(painted, 0);
  EXPECT_GE(picture.ScratchCount(), 0);
  EXPECT_LE(picture.ScratchCount(), 5);
  // Along each edge the painted pixels of a row (or column) are one run from the edge inward.
  for (std::int32_t r = 6; r <= 23 - 5; ++r) {
    for (std::int32_t c = 2; c <= 5; ++c) {
      if (picture.GetPixel(r, c) == 0x123456U) {
        EXPECT_EQ(picture.GetPixel(r, c - 1), 0x123456U) << r << ", " << c;
      }
    }
  }
}

TEST(RaggedFrame, ASeedGivesTheSameFrameAndDefaultsToBlack) {
  Bitmap first = White(12, 14), second = White(12, 14), third = White(12, 14);
  first.RaggedFrame(0, 99);
  second.RaggedFrame(0, 99);
  third.RaggedFrame(0, 100);
  EXPECT_EQ(RowsOf(first), RowsOf(second));
  EXPECT_NE(RowsOf(first), RowsOf(third));
  // Fresh seeds differ from call to call (2 x 12 + 2 x 14 draws each).
  Bitmap fresh = White(12, 14), another = White(12, 14);
  fresh.RaggedFrame();
  another.RaggedFrame();
  EXPECT_NE(RowsOf(fresh), RowsOf(another));
  bool black = false;
  for (Pixel p : fresh.Pixels()) black = black || p == 0;
  EXPECT_TRUE(black);
}

TEST(ClearBmpScratch, TheNextEncodingIsWholeAgain) {
  Bitmap picture = test::MakeLetterF(7, 5);
  picture.ClearBmpScratch();  // nothing to release yet
  const Bytes first = picture.ToBmpBytes();
  picture.ClearBmpScratch();
  EXPECT_EQ(picture.ToBmpBytes(), first);
  EXPECT_EQ(first.size(), 54U + 7 * 16);
}

}  // namespace
}  // namespace nerav
