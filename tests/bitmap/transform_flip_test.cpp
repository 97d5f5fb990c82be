// Tests of mirroring, transposition and the quarter turns.
#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::Code;
using test::MakeCoded;
using test::MakePicture;
using test::RowsOf;

using Move = void (Bitmap::*)();

// Every pixel of the result against the position its source had: (r, c) of the result must
// hold Code(source(r, c)) of a coded picture.
TEST(Flip, EachOperationMovesEveryPixelWhereItBelongs) {
  // Each case pairs an operation with a map from a result position (r, c) to the source position
  // it must come from, given the source height and width; swapsSides marks the operations whose
  // result has the source's width as its height.
  struct Case {
    const char* name;
    Move move;
    bool swapsSides;
    std::pair<int, int> (*source)(int r, int c, int height, int width);
  };
  // All positions are 1-based: FlipHorizontal on a width of 7 fills result column 1 from source
  // column 7 - 1 + 1 = 7, and column 7 from column 1.
  const Case cases[] = {
      {"FlipHorizontal", &Bitmap::FlipHorizontal, false,
       [](int r, int c, int, int w) {
         return std::pair{r, w - c + 1};
       }},
      {"FlipVertical", &Bitmap::FlipVertical, false,
       [](int r, int c, int h, int) {
         return std::pair{h - r + 1, c};
       }},
      {"Transpose", &Bitmap::Transpose, true,
       [](int r, int c, int, int) {
         return std::pair{c, r};
       }},
      // (r, c) ends at (c, H - r + 1)
      {"RotateRight", &Bitmap::RotateRight, true,
       [](int r, int c, int h, int) {
         // For the 2 x 3 picture of the next test, result (1, 1) comes from source (2 - 1 + 1, 1)
         // = (2, 1), which holds 0xD.
         return std::pair{h - c + 1, r};
       }},
      // (r, c) ends at (W - c + 1, r)
      {"RotateLeft", &Bitmap::RotateLeft, true,
       [](int r, int c, int, int w) {
         // Width 5: result row 1 is read from source column 5, so the last source column becomes
         // the top row.
         return std::pair{c, w - r + 1};
       }},
  };
  // Single rows and columns, a square, non-square sizes and sizes past 64 on a side, so each
  // mapping is checked where height and width differ and where they are equal.
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {5, 5}, {3, 8}, {70, 33}, {64, 64}};
  for (const Case& test : cases) {
    for (auto [height, width] : sizes) {
      SCOPED_TRACE(testing::Message() << test.name << " " << height << "x" << width);
      Bitmap picture = MakeCoded(height, width);
      (picture.*test.move)();
      // Sizes of the result, which bound the loops below; the source sizes still feed the mapping.
      const int newHeight = test.swapsSides ? width : height;
      const int newWidth = test.swapsSides ? height : width;
      ASSERT_EQ(picture.GetHeight(), newHeight);
      ASSERT_EQ(picture.GetWidth(), newWidth);
      // No operation may add or drop pixels, whatever the sides become.
      ASSERT_EQ(picture.Pixels().size(), static_cast<std::size_t>(height * width));
      for (int r = 1; r <= newHeight; ++r) {
        for (int c = 1; c <= newWidth; ++c) {
          auto [fromRow, fromCol] = test.source(r, c, height, width);
          // Every pixel of a coded picture carries Code of its source position, so a wrong value
          // shows which pixel landed here.
          ASSERT_EQ(picture.GetPixel(r, c), Code(fromRow, fromCol)) << r << "," << c;
        }
      }
    }
  }
}

TEST(Flip, RotateRightOfTwoByThreeGivesTheWrittenRows) {
  Bitmap picture = MakePicture({{0xA, 0xB, 0xC}, {0xD, 0xE, 0xF}});
  picture.RotateRight();
  EXPECT_EQ(RowsOf(picture), (std::vector<std::vector<Pixel>>{{0xD, 0xA}, {0xE, 0xB}, {0xF, 0xC}}));
}

// Each sequence must bring the picture back; the last one pairs a half turn, made of two right
// turns, with both flips.
TEST(Flip, IdentitiesRestoreTheLetterF) {
  const std::vector<std::vector<Move>> identities = {
      {&Bitmap::FlipHorizontal, &Bitmap::FlipHorizontal},
      {&Bitmap::FlipVertical, &Bitmap::FlipVertical},
      {&Bitmap::Transpose, &Bitmap::Transpose},
      {&Bitmap::RotateRight, &Bitmap::RotateLeft},
      {&Bitmap::RotateLeft, &Bitmap::RotateRight},
      {&Bitmap::RotateRight, &Bitmap::RotateRight, &Bitmap::RotateRight, &Bitmap::RotateRight},
      {&Bitmap::RotateRight, &Bitmap::RotateRight, &Bitmap::FlipHorizontal, &Bitmap::FlipVertical},
  };
  // 9 x 13 changes shape on every turn, so the intermediate sizes must also be handled; 16 x 16
  // stays square.
  for (auto [height, width] : {std::pair{9, 13}, std::pair{16, 16}}) {
    const Bitmap original = test::MakeLetterF(height, width);
    for (std::size_t i = 0; i < identities.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "identity " << i << " on " << height << "x" << width);
      Bitmap picture = original.Clone();
      for (Move move : identities[i]) (picture.*move)();
      EXPECT_EQ(picture.GetHeight(), height);
      EXPECT_EQ(RowsOf(picture), RowsOf(original));
    }
  }
}

// After RotateLeft the 2 x 5 picture is 5 x 2, and its header bytes must equal those of a picture
// freshly sized 5 x 2.
TEST(Flip, HeaderFollowsTheNewSize) {
  Bitmap picture = MakeCoded(2, 5);
  picture.RotateLeft();
  Bitmap expected;
  expected.SetSize(5, 2);
  EXPECT_EQ(picture.HeaderBytes(), expected.HeaderBytes());
}

// An empty picture of 0 rows and 5 columns: each move keeps the pixels empty and either keeps or
// exchanges the two sizes, so their sum stays 5.
TEST(Flip, EmptyPicturesStayEmptyAndTransposeExchangesTheSizes) {
  for (Move move : {&Bitmap::FlipHorizontal, &Bitmap::FlipVertical, &Bitmap::Transpose,
                    &Bitmap::RotateRight, &Bitmap::RotateLeft}) {
    Bitmap picture;
    picture.SetSize(0, 5);
    (picture.*move)();
    EXPECT_TRUE(picture.Pixels().empty());
    EXPECT_EQ(picture.GetHeight() + picture.GetWidth(), 5);
  }
  Bitmap picture;
  picture.SetSize(0, 5);
  picture.Transpose();
  EXPECT_EQ(picture.GetHeight(), 5);
  EXPECT_EQ(picture.GetWidth(), 0);
}

}  // namespace
}  // namespace nerav
