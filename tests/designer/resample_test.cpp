// ResampleBgr: a picture's BMP rows (bottom-up, padded) resample to the pixels Resample gives
// for the same picture held in a Bitmap.
#include "designer/resample.h"

#include <gtest/gtest.h>

#include "platform/convert/decoders.h"
#include "tests/support/pictures.h"

namespace nerav::test {
namespace {

// One resize: the source's size and the size to reach, both height first, and the filter to use.
struct ResampleCase {
  std::int32_t height, width;  // of the source
  std::int32_t toHeight, toWidth;
  designer::ResampleFilter filter;
};

class ResampleRows : public ::testing::TestWithParam<ResampleCase> {};

TEST_P(ResampleRows, GiveTheBitmapsPixels) {
  const ResampleCase& c = GetParam();
  Bitmap source = MakeRandom(c.height, c.width, 7);
  const std::optional<platform::convert::DecodedPicture> canvas =
      platform::convert::DecodeBmp(source.ToBmpBytes());
  ASSERT_TRUE(canvas.has_value());
  // Resample works on the clone in place and returns false when it refuses; its result is the
  // reference ResampleBgr must match pixel for pixel.
  Bitmap expected = source.Clone();
  ASSERT_TRUE(designer::Resample(expected, c.toHeight, c.toWidth, c.filter));
  // The stride is minus the decoded row length, so ResampleBgr steps from Row(0) to the rows
  // stored before it in memory, as a bottom-up file keeps them.
  const designer::BgrRows rows{.top = canvas->Row(0),
                               .stride = -static_cast<std::ptrdiff_t>(canvas->RowBytes()),
                               .width = canvas->Width(),
                               .height = canvas->Height()};
  Bitmap result;
  ASSERT_TRUE(designer::ResampleBgr(rows, c.toHeight, c.toWidth, c.filter, result));
  EXPECT_EQ(RowsOf(result), RowsOf(expected));
}

// Odd widths give padded rows; the preview's averaging shrinks, Lanczos grows and shrinks.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ResampleRows,
    ::testing::Values(ResampleCase{201, 333, 67, 111, designer::ResampleFilter::kArea},
                      ResampleCase{400, 50, 67, 8, designer::ResampleFilter::kArea},
                      ResampleCase{10, 7, 67, 46, designer::ResampleFilter::kArea},
                      ResampleCase{31, 45, 62, 90, designer::ResampleFilter::kLanczos},
                      ResampleCase{90, 121, 30, 40, designer::ResampleFilter::kLanczos}));

// A target height of 0 and a default BgrRows with no rows and no size are both refused, and each
// refused call must leave the result's earlier 2 x 2 contents untouched.
TEST(ResampleRows, RefuseWhatResampleRefuses) {
  Bitmap source = MakeRandom(4, 4, 1);
  const std::optional<platform::convert::DecodedPicture> canvas =
      platform::convert::DecodeBmp(source.ToBmpBytes());
  ASSERT_TRUE(canvas.has_value());
  const designer::BgrRows rows{canvas->Row(0), -static_cast<std::ptrdiff_t>(canvas->RowBytes()), 4,
                               4};
  Bitmap result = MakeFilled(2, 2, 0x123456);
  EXPECT_FALSE(designer::ResampleBgr(rows, 0, 3, designer::ResampleFilter::kArea, result));
  EXPECT_FALSE(designer::ResampleBgr({}, 3, 3, designer::ResampleFilter::kArea, result));
  EXPECT_EQ(RowsOf(result), RowsOf(MakeFilled(2, 2, 0x123456)));
}

}  // namespace
}  // namespace nerav::test
