// Tests of the chosen width and top row: overlay.png's size and content after a generation.
#include <gtest/gtest.h>

#include <optional>

#include "bitmap/bitmap.h"
#include "designer/generate.h"
#include "designer/picture_fit.h"
#include "platform/bmp_header.h"
#include "platform/convert/decoders.h"
#include "tests/designer/package_reader.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

constexpr Pixel kRed = 0x0000FF, kBlue = 0xFF0000;

// 100 rows of red over 100 rows of blue, 400 columns.
Bitmap RedOverBlue() {
  Bitmap picture;
  picture.SetSize(200, 400);
  for (std::int32_t r = 1; r <= 200; ++r) {
    for (std::int32_t c = 1; c <= 400; ++c) picture.SetPixel(r, c, r <= 100 ? kRed : kBlue);
  }
  return picture;
}

int Distance(Pixel a, Pixel b) {
  int most = 0;
  for (int shift : {0, 8, 16}) {
    most = std::max(
        most, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
  }
  return most;
}

class PictureChoice : public ::testing::Test {
 protected:
  // Scales and cuts the picture as chosen, then builds the package from it.
  void Generate(const designer::PictureChoice& choice) {
    const designer::ChosenPicture chosen = designer::ApplyPictureChoice(choice, source_);
    ASSERT_TRUE(chosen.picture.has_value());
    ASSERT_FALSE(designer::BuildPackage({}, paths_, *chosen.picture).failure);
  }
  std::optional<Bitmap> Overlay() const { return test::DecodeRgbPng(ReadBytes()); }
  std::vector<std::uint8_t> ReadBytes() const {
    const auto entries = test::ReadZip(paths_.Package("1MySkin"));
    if (!entries) return {};
    for (const auto& entry : *entries) {
      if (entry.name == "overlay.png") return entry.contents;
    }
    return {};
  }
  test::TempDir dir_;
  designer::WorkPaths paths_{dir_.path().string()};
  const designer::Picture source_ = *platform::convert::DecodeBmp(RedOverBlue().ToBmpBytes());
};

// Width 200 halves the picture to 100 x 200 (red rows 1-50, blue 51-100); top row 40 then
// leaves 60 rows: 10 of red, 50 of blue. Far from the edge between them the colours are exact
// (within the resampler's rounding).
TEST_F(PictureChoice, WidthAndTopRowShapeOverlayPng) {
  Generate({.width = 200, .top = 40});
  const std::optional<Bitmap> overlay = Overlay();
  ASSERT_TRUE(overlay.has_value());
  EXPECT_EQ(overlay->GetWidth(), 200);
  EXPECT_EQ(overlay->GetHeight(), 60);
  for (std::int32_t c = 1; c <= 200; c += 13) {
    EXPECT_LE(Distance(overlay->GetPixel(1, c), kRed), 1) << c;
    EXPECT_LE(Distance(overlay->GetPixel(5, c), kRed), 1) << c;
    EXPECT_LE(Distance(overlay->GetPixel(20, c), kBlue), 1) << c;
    EXPECT_LE(Distance(overlay->GetPixel(60, c), kBlue), 1) << c;
  }
}

TEST_F(PictureChoice, WholePictureAndTopRowAlone) {
  const designer::ChosenPicture whole = designer::ApplyPictureChoice({}, source_);
  ASSERT_TRUE(whole.picture.has_value());
  EXPECT_EQ(whole.picture->FileBytes().data(), source_.FileBytes().data());  // not copied
  Generate({.width = 400, .top = 150});
  const std::optional<Bitmap> overlay = Overlay();
  ASSERT_TRUE(overlay.has_value());
  EXPECT_EQ(overlay->GetWidth(), 400);
  EXPECT_EQ(overlay->GetHeight(), 50);
  EXPECT_EQ(overlay->GetPixel(1, 1), kBlue);  // no resampling at the picture's own width
}

// The first column cuts like the top row: width 200 from column 50 leaves 150 columns, red
// above blue as before.
TEST_F(PictureChoice, FirstColumnCutsTheLeftEdge) {
  Generate({.width = 200, .top = 40, .left = 50});
  const std::optional<Bitmap> overlay = Overlay();
  ASSERT_TRUE(overlay.has_value());
  EXPECT_EQ(overlay->GetWidth(), 150);
  EXPECT_EQ(overlay->GetHeight(), 60);
  EXPECT_LE(Distance(overlay->GetPixel(1, 1), kRed), 1);
  EXPECT_LE(Distance(overlay->GetPixel(60, 150), kBlue), 1);
}

// A top row or first column past the scaled picture is refused with the numbers that explain it.
TEST_F(PictureChoice, RowOrColumnPastThePictureIsRefused) {
  using designer::DraftProblem;
  const struct {
    designer::PictureChoice choice;
    DraftProblem problem;
    std::int64_t value, limit;
  } cases[] = {{{.width = 800, .top = 400}, DraftProblem::kTopRowBelowPicture, 400, 400},
               {{.top = 200}, DraftProblem::kTopRowBelowPicture, 200, 200},
               {{.left = 400}, DraftProblem::kLeftColumnPastPicture, 400, 400},
               {{.width = 100, .left = 100}, DraftProblem::kLeftColumnPastPicture, 100, 100}};
  for (const auto& c : cases) {
    const designer::ChosenPicture chosen = designer::ApplyPictureChoice(c.choice, source_);
    ASSERT_FALSE(chosen.picture.has_value());
    ASSERT_TRUE(chosen.failure.has_value());
    EXPECT_EQ(chosen.failure->problem, c.problem);
    EXPECT_EQ(chosen.failure->value, c.value);
    EXPECT_EQ(chosen.failure->limit, c.limit);
  }
}

// The widest scaled width keeps within the pixels a picture may hold (one more column would
// not) and within kMaxChosenWidth; a wider one is refused with it as the limit.
TEST(WidestScaledWidth, IsTheLastWidthWithinThePixelLimit) {
  using designer::ScaledHeight;
  const auto pixels = [](std::int32_t width, std::int32_t height, std::int32_t scaled) {
    return ScaledHeight(width, height, scaled) * scaled;
  };
  for (const auto& [width, height] : {std::pair{6000, 4000}, {300, 200}, {1000, 3}, {7, 5000}}) {
    const std::int32_t widest = designer::WidestScaledWidth(width, height);
    EXPECT_LE(widest, designer::kMaxChosenWidth);
    EXPECT_LE(pixels(width, height, widest), platform::bmp::kMaxPixels) << width << "x" << height;
    if (widest < designer::kMaxChosenWidth) {
      EXPECT_GT(pixels(width, height, widest + 1), platform::bmp::kMaxPixels)
          << width << "x" << height;
    }
  }
  EXPECT_EQ(designer::WidestScaledWidth(1000, 3), designer::kMaxChosenWidth);
  const designer::Picture tall =
      *platform::convert::DecodeBmp(test::MakeCoded(5000, 7).ToBmpBytes());
  const designer::ChosenPicture chosen =
      designer::ScalePicture({.width = designer::WidestScaledWidth(7, 5000) + 1}, tall);
  ASSERT_TRUE(chosen.failure.has_value());
  EXPECT_EQ(chosen.failure->problem, designer::DraftProblem::kCannotScale);
  EXPECT_EQ(chosen.failure->limit, designer::WidestScaledWidth(7, 5000));
}

}  // namespace
}  // namespace nerav
