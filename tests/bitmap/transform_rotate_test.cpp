// Tests of rotation by an angle: exact sampling, averaging and fill rules.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/parallel.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::MakeRandom;
using test::RowsOf;

// The rotation written out step by step through the tested accessors, as slow and plain as
// possible: the fast implementation must agree with it on every pixel.
Bitmap ReferenceRotate(const Bitmap& source, double angle, double zoom, bool rounding,
                       Pixel background) {
  const int h = source.GetHeight();
  const int w = source.GetWidth();
  Bitmap t;
  t.SetSize(h, w);
  const double theta = angle * 3.1415926535 / 180;
  const double s = std::sin(theta) / zoom, c = std::cos(theta) / zoom;
  const double hs = std::sin(theta) / 2 / zoom, hc = std::cos(theta) / 2 / zoom;
  const double ps = std::sin(theta + 1.57079632675) / 2 / zoom;
  const double pc = std::cos(theta + 1.57079632675) / 2 / zoom;
  const double cy = h / 2.0, cx = w / 2.0;
  auto sample = [&](double row, double col) -> Pixel {
    if (rounding) {
      return source.GetPixelOr(static_cast<int>(std::nearbyint(row)),
                               static_cast<int>(std::nearbyint(col)), background);
    }
    return source.GetPixelChecked(static_cast<int>(std::trunc(row)),
                                  static_cast<int>(std::trunc(col)));
  };
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      const double dy = cy - i, dx = j - cx;
      const double x = cx + dx * c + dy * s + 1;
      const double y = cy + dy * c - dx * s;
      const Pixel samples[4] = {sample(y, x), sample(y + hc, x + hs), sample(y + pc, x + ps),
                                sample(y + hc + pc, x + hs + ps)};
      Pixel value = 0;
      if (rounding) {
        for (int shift = 0; shift < 24; shift += 8) {
          Pixel sum = 0;
          for (Pixel v : samples) sum += (v >> shift) & 255U;
          value |= (sum >> 2) << shift;
        }
      } else {
        for (Pixel v : samples) value += (v >> 2) & 0x3F3F3FU;
      }
      t.SetPixelChecked(h - i, j + 1, value);
    }
  }
  return t;
}

TEST(Rotate, AgreesWithTheStepByStepRotation) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  const double angles[] = {0, 1, 12.5, 45, 90, -30, 180, 271.3, 1e-9};
  const std::pair<int, int> sizes[] = {{9, 13}, {16, 16}, {1, 5}};
  for (auto [height, width] : sizes) {
    const Bitmap source = MakeRandom(height, width, 7);
    for (double angle : angles) {
      SCOPED_TRACE(testing::Message() << height << "x" << width << " angle " << angle);
      Bitmap turned = source.Clone();
      turned.Rotate(angle);
      EXPECT_EQ(RowsOf(turned), RowsOf(ReferenceRotate(source, angle, 1, false, 0)));
      for (double zoom : {1.0, 0.5, 2.5, -1.0}) {
        Bitmap zoomed = source.Clone();
        zoomed.RotateZoom(angle, zoom, 0x00A0B0C0);
        EXPECT_EQ(RowsOf(zoomed), RowsOf(ReferenceRotate(source, angle, zoom, true, 0x00A0B0C0)))
            << "zoom " << zoom;
      }
    }
  }
}

TEST(Rotate, AgreesWithTheStepByStepRotationOnRandomCases) {
  // Odd sizes wider than a tile, so that runs of whole groups of columns and left-over columns
  // both occur; angles and zooms from the edge cases and at random.
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> any_angle(-720, 720);
  std::uniform_real_distribution<double> any_zoom(0.05, 4);
  std::vector<double> angles = {0, 90, 45, 30.5, -123.4, 1e-9, -90, 180, 270, 360};
  std::vector<double> zooms = {1, 0.5, 2.3, 1e-3, -0.7, 1e300};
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
      Bitmap turned = source.Clone();
      turned.Rotate(angle);
      ASSERT_EQ(RowsOf(turned), RowsOf(ReferenceRotate(source, angle, 1, false, 0)));
      for (double zoom : zooms) {
        const Pixel background = random() & 0xFFFFFFFFU;
        Bitmap zoomed = source.Clone();
        zoomed.RotateZoom(angle, zoom, static_cast<std::int32_t>(background));
        ASSERT_EQ(RowsOf(zoomed), RowsOf(ReferenceRotate(source, angle, zoom, true, background)))
            << "zoom " << zoom << " background " << background;
      }
    }
  }
}

TEST(Rotate, LargePicturesSharedBetweenTwoThreadsAgree) {
  // Past the size at which the bands are shared, with a height that leaves a short last band.
  const int height = 1001;
  const int width = static_cast<int>(kParallelPixels / height) + 3;
  const Bitmap source = MakeRandom(height, width, 5);
  Bitmap turned = source.Clone();
  turned.Rotate(-33.3);
  EXPECT_EQ(RowsOf(turned), RowsOf(ReferenceRotate(source, -33.3, 1, false, 0)));
  Bitmap zoomed = source.Clone();
  zoomed.RotateZoom(71, 0.8, 0x123456);
  EXPECT_EQ(RowsOf(zoomed), RowsOf(ReferenceRotate(source, 71, 0.8, true, 0x123456)));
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
