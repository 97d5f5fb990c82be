// CutColumns gives byte for byte what Bitmap's Crop(0, 0, left, right) gives.
#include "designer/strip_cut.h"

#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

// Each picture's BMP bytes are cut with every margin pair and compared with a cropped clone's
// bytes, so both paths must agree on header fields, row padding and pixel order.
TEST(CutColumns, MatchesBitmapCropForEveryKindOfMargin) {
  // Shapes run from a wide picture down to a single pixel.
  for (const auto& [height, width] : {std::pair{7, 30}, std::pair{3, 5}, std::pair{1, 1}}) {
    Bitmap picture = test::MakeCoded(height, width);
    const Bytes bytes = picture.ToBmpBytes();
    // The pairs cover zero, negative margins, and margins that together reach or pass the width
    // (29 + 0 of 30 leaves one column; 20 + 20 and 40 - 40 go past it), so CutColumns must follow
    // Crop at each of these edges.
    for (const auto& [left, right] :
         {std::pair{0, 0}, std::pair{2, 3}, std::pair{-4, 1}, std::pair{3, -2}, std::pair{-3, -5},
          std::pair{29, 0}, std::pair{20, 20}, std::pair{40, -40}, std::pair{-40, 5}}) {
      // A clone is cropped so the source picture stays whole for the next margin pair.
      Bitmap expected = picture.Clone();
      expected.Crop(0, 0, left, right);
      const Bytes want = expected.ToBmpBytes();
      EXPECT_EQ(designer::CutColumns(bytes, left, right), want)
          << width << " x " << height << " less " << left << ", " << right;
    }
  }
}

TEST(CutColumns, RefusesWhatIsNotA24BitBmp) {
  // Empty input gives an empty result.
  EXPECT_TRUE(designer::CutColumns({}, 0, 0).empty());
  Bytes bytes = test::MakeCoded(4, 4).ToBmpBytes();
  // Dropping one byte leaves the pixel data shorter than the header's rows need.
  bytes.resize(bytes.size() - 1);  // the last row is short
  EXPECT_TRUE(designer::CutColumns(bytes, 1, 1).empty());
}

}  // namespace
}  // namespace nerav
