// Tests of rotation by an angle: exact sampling, averaging and fill rules.
#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <complex>
#include <iterator>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/parallel.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::MakeRandom;
using test::RowsOf;

// An independent model of the turn, in complex numbers (real part the column, imaginary part
// the row, growing downward) with a double-precision pi: output pixel (r, k) sits at
// w = (k - 1 - W / 2) + i (r - H / 2) from the centre and takes its four samples where
// w, w + 1/2, w + i/2 and w + (1 + i)/2, turned back by the angle and divided by the zoom, land
// relative to the source point (W / 2 + 1, H / 2). The code works with the truncated constants
// of its rules instead, so a sample that lands within `margin` of a place where truncation (or
// rounding) changes its pixel is left undecided and the output pixel is not compared.
struct Samples {
  bool decided = true;
  std::array<Pixel, 4> values{};
};

class TurnModel {
 public:
  TurnModel(const Bitmap& source, double angle, double zoom, bool rounding, Pixel background)
      : source_(source),
        turn_(std::polar(1 / zoom, -angle * std::numbers::pi / 180)),
        rounding_(rounding),
        background_(background),
        centre_(source.GetWidth() / 2.0 + 1, source.GetHeight() / 2.0),
        // The rules' pi is 9e-11 short: the sample points move by up to the turned distance
        // times the angle's error, plus rounding.
        slack_(1e-9 * (1 + std::abs(angle) / 180) / std::abs(zoom)) {}

  Samples At(std::int32_t r, std::int32_t k) const {
    const std::complex<double> w(k - 1 - source_.GetWidth() / 2.0, r - source_.GetHeight() / 2.0);
    const std::complex<double> offsets[4] = {{0, 0}, {0.5, 0}, {0, 0.5}, {0.5, 0.5}};
    Samples samples;
    for (int n = 0; n < 4; ++n) {
      const std::complex<double> point = centre_ + (w + offsets[n]) * turn_;
      const double margin = slack_ * (2 + std::abs(w));
      const auto row = Place(point.imag(), margin);
      const auto col = Place(point.real(), margin);
      if (!row || !col) {
        samples.decided = false;
        return samples;
      }
      samples.values[n] = source_.Contains(*row, *col) ? source_.GetPixel(*row, *col)
                          : rounding_                  ? background_
                                                       : 0;
    }
    return samples;
  }

 private:
  // The pixel index a coordinate selects (truncated, or rounded half to even), or nothing
  // when the coordinate lies within `margin` of a change of index.
  std::optional<std::int32_t> Place(double x, double margin) const {
    if (!(std::abs(x) < 1e6)) return 0;  // far outside the picture, or not a number
    const double boundary = rounding_ ? std::floor(x) + 0.5 : std::round(x);
    if (std::abs(x - boundary) < margin) return std::nullopt;
    return static_cast<std::int32_t>(rounding_ ? std::round(x) : std::trunc(x));
  }

  const Bitmap& source_;
  std::complex<double> turn_;
  bool rounding_;
  Pixel background_;
  std::complex<double> centre_;
  double slack_;
};

// Each channel's exact mean, the top byte 0.
Pixel ExactMean(const std::array<Pixel, 4>& values) {
  Pixel mean = 0;
  for (unsigned shift = 0; shift < 24; shift += 8) {
    Pixel sum = 0;
    for (const Pixel v : values) sum += (v >> shift) & 255U;
    mean |= (sum >> 2) << shift;
  }
  return mean;
}

// Compares Rotate (rounding false) or RotateZoom with the model on every decided pixel:
// RotateZoom gives the exact mean of its samples; Rotate, by its rules, the sum of the
// quartered samples, which lies 0 to 3 levels below the exact mean in each channel. Answers
// the share of pixels compared.
double CompareWithModel(const Bitmap& source, double angle, double zoom, bool rounding,
                        Pixel background) {
  Bitmap turned = source.Clone();
  if (rounding) {
    turned.RotateZoom(angle, zoom, static_cast<std::int32_t>(background));
  } else {
    turned.Rotate(angle);
  }
  const TurnModel model(source, angle, zoom, rounding, background);
  int compared = 0;
  for (std::int32_t r = 1; r <= source.GetHeight(); ++r) {
    for (std::int32_t k = 1; k <= source.GetWidth(); ++k) {
      const Samples samples = model.At(r, k);
      if (!samples.decided) continue;
      ++compared;
      const Pixel got = turned.GetPixel(r, k);
      const Pixel mean = ExactMean(samples.values);
      if (rounding) {
        EXPECT_EQ(got, mean) << r << ", " << k;
        continue;
      }
      Pixel quarters = 0;
      for (const Pixel v : samples.values) quarters += (v >> 2) & 0x3F3F3FU;
      EXPECT_EQ(got, quarters) << r << ", " << k;
      for (unsigned shift = 0; shift < 24; shift += 8) {
        const Pixel loss = ((mean >> shift) & 255U) - ((quarters >> shift) & 255U);
        EXPECT_LE(loss, 3U) << r << ", " << k;
      }
    }
  }
  return compared / static_cast<double>(source.GetHeight() * source.GetWidth());
}

TEST(Rotate, AgreesWithTheTurnModel) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  const double angles[] = {1, 12.5, 45, -30, 271.3, 1e-9, 90, 180};
  const std::pair<int, int> sizes[] = {{9, 13}, {16, 16}, {1, 5}};
  for (auto [height, width] : sizes) {
    const Bitmap source = MakeRandom(height, width, 7);
    for (double angle : angles) {
      SCOPED_TRACE(testing::Message() << height << "x" << width << " angle " << angle);
      CompareWithModel(source, angle, 1, false, 0);
      for (double zoom : {1.0, 0.5, 2.5, -1.0}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        CompareWithModel(source, angle, zoom, true, 0x00A0B0C0);
      }
    }
  }
}

TEST(Rotate, AgreesWithTheTurnModelOnRandomCases) {
  // Odd sizes wider than a tile, so that runs of whole groups of columns and left-over columns
  // both occur; angles and zooms at random, where samples seldom land near a change of pixel,
  // so nearly every pixel is compared.
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> any_angle(-720, 720);
  std::uniform_real_distribution<double> any_zoom(0.05, 4);
  std::vector<double> angles = {30.5, -123.4};
  std::vector<double> zooms = {1, 0.5, 2.3, 1e-3, -0.7};
  for (int n = 0; n < 6; ++n) {
    angles.push_back(any_angle(random));
    zooms.push_back(any_zoom(random));
  }
  const std::pair<int, int> sizes[] = {{37, 70}, {70, 131}, {2, 67}, {65, 3}};
  for (std::size_t n = 0; n < std::size(sizes); ++n) {
    const auto [height, width] = sizes[n];
    const Bitmap source = MakeRandom(height, width, static_cast<std::uint32_t>(n + 11));
    for (double angle : angles) {
      SCOPED_TRACE(testing::Message() << height << "x" << width << " angle " << angle);
      EXPECT_GT(CompareWithModel(source, angle, 1, false, 0), 0.95);
      for (double zoom : zooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        const Pixel background = random() & 0xFFFFFFFFU;
        EXPECT_GT(CompareWithModel(source, angle, zoom, true, background), 0.95);
      }
    }
  }
}

TEST(Rotate, LargePicturesSharedBetweenTwoThreadsAgree) {
  // Past the size at which the bands are shared, with a height that leaves a short last band.
  const int height = 1001;
  const int width = static_cast<int>(kParallelPixels / height) + 3;
  const Bitmap source = MakeRandom(height, width, 5);
  EXPECT_GT(CompareWithModel(source, -33.3, 1, false, 0), 0.95);
  EXPECT_GT(CompareWithModel(source, 71, 0.8, true, 0x123456), 0.95);
}

TEST(Rotate, ZeroAngleQuartersEveryChannel) {
  Bitmap picture = test::MakePicture({{0xFF030507, 0x00FFFEFD}, {0x00808182, 0x01000000}});
  picture.Rotate(0);
  EXPECT_EQ(RowsOf(picture),
            (std::vector<std::vector<Pixel>>{{0x00000404, 0x00FCFCFC}, {0x00808080, 0}}));
}

TEST(Rotate, WhiteSquareAtFortyFiveDegrees) {
  Bitmap picture;
  picture.SetSize(40, 40);
  for (Pixel& p : picture.Pixels()) p = 0xFFFFFF;
  picture.Rotate(45);
  EXPECT_EQ(picture.GetPixel(20, 21), 252 * 0x010101U);  // the centre stays covered
  EXPECT_EQ(picture.GetPixel(1, 1), 0U);                 // corners come from outside
  EXPECT_EQ(picture.GetPixel(40, 40), 0U);
  int partial = 0;
  for (Pixel p : picture.Pixels()) {
    const Pixel level = p & 255U;
    EXPECT_EQ(p, level * 0x010101U);
    EXPECT_EQ(level % 63, 0U) << level;
    partial += level == 63 || level == 126 || level == 189;
  }
  EXPECT_GT(partial, 0);
}

TEST(Rotate, ZoomOfOneAtZeroAnglePairsRowsAndColumnsHalfToEven) {
  // Output (r, k) averages (r, k), (r', k), (r, k') and (r + 1, k'), where r' is r for even r
  // and r + 1 for odd r; outside the picture the background counts.
  const int h = 5, w = 6;
  const Pixel background = 0x00FC0804;
  const Bitmap source = MakeRandom(h, w, 3);
  Bitmap picture = source.Clone();
  picture.RotateZoom(0, 1, static_cast<std::int32_t>(background));
  auto up = [](int n) { return n % 2 == 0 ? n : n + 1; };
  for (int r = 1; r <= h; ++r) {
    for (int k = 1; k <= w; ++k) {
      const Pixel samples[4] = {
          source.GetPixelOr(r, k, background), source.GetPixelOr(up(r), k, background),
          source.GetPixelOr(r, up(k), background), source.GetPixelOr(r + 1, up(k), background)};
      Pixel expected = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        Pixel sum = 0;
        for (Pixel v : samples) sum += (v >> shift) & 255U;
        expected |= (sum >> 2) << shift;
      }
      EXPECT_EQ(picture.GetPixel(r, k), expected) << r << "," << k;
    }
  }
}

TEST(Rotate, BackgroundFillsUncoveredCorners) {
  Bitmap picture;
  picture.SetSize(20, 20);
  picture.RotateZoom(45, 1, 0xFF0000);
  EXPECT_EQ(picture.GetPixel(1, 1), 0xFF0000U);
  EXPECT_EQ(picture.GetPixel(10, 11), 0U);
  bool mixed = false;
  for (Pixel p : picture.Pixels()) mixed |= p == 0x3F0000 || p == 0x7F0000 || p == 0xBF0000;
  EXPECT_TRUE(mixed);
}

TEST(Rotate, ExtremeZoomsStayInsideThePicture) {
  // Samples whose coordinates leave every integer range (or are not numbers) are background.
  for (double zoom : {0.0, 1e-300, -1e-300}) {
    Bitmap picture = MakeRandom(4, 4, 1);
    picture.RotateZoom(30, zoom, 0x123456);
    EXPECT_EQ(picture.GetPixel(1, 1), 0x123456U) << zoom;
    EXPECT_EQ(picture.GetPixel(4, 4), 0x123456U) << zoom;
  }
}

TEST(Rotate, EmptyPictureBecomesOneBlackPixel) {
  for (bool zoomed : {false, true}) {
    for (auto [height, width] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{3, 0}}) {
      Bitmap picture;
      picture.SetSize(height, width);
      if (zoomed) {
        picture.RotateZoom(10, 2, 0xFFFFFF);
      } else {
        picture.Rotate(10);
      }
      EXPECT_EQ(RowsOf(picture), (std::vector<std::vector<Pixel>>{{0}}));
    }
  }
}

}  // namespace
}  // namespace nerav
