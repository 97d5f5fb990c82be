// Tests of the interruption request: long operations that see it leave the picture as it was.
#include "bitmap/interrupt.h"

#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "platform/file.h"
#include "tests/support/bmp_files.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::MakeRandom;
using test::RowsOf;

TEST(Interrupt, RequestedOperationsLeaveThePictureAsItWas) {
  const Bitmap source = MakeRandom(32, 32, 3);
  struct Case {
    const char* name;
    void (*run)(Bitmap&);
  };
  const Case cases[] = {
      {"median-window", [](Bitmap& p) { p.MedianWindow(5, 5); }},
      {"median-cross", [](Bitmap& p) { p.MedianCross(); }},
      {"min-max-window", [](Bitmap& p) { p.MinMaxWindow(3, 3, true); }},
      {"rotate", [](Bitmap& p) { p.Rotate(30); }},
      {"rotate-zoom", [](Bitmap& p) { p.RotateZoom(30, 2, 0xFF); }},
      {"erode8", [](Bitmap& p) { p.Erode8(3, {.binarize = false}); }},
      {"forward-fourier", [](Bitmap& p) { p.ForwardFourier(true); }},
      {"ideal-low-pass", [](Bitmap& p) { p.IdealLowPass(0.2f); }},
      // These two work in place and look between rows and columns: a request made before
      // they start leaves every pixel as it was.
      {"recursive-blur", [](Bitmap& p) { p.RecursiveBlur(8); }},
      {"smear-up-left", [](Bitmap& p) { p.SmearUpLeft(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture = source.Clone();
    RequestInterrupt();
    c.run(picture);
    ClearInterrupt();
    EXPECT_EQ(RowsOf(picture), RowsOf(source));
    EXPECT_FALSE(picture.HoldsSpectrum());
    // Without the request the same call changes the picture.
    c.run(picture);
    EXPECT_NE(RowsOf(picture), RowsOf(source));
  }
}

TEST(Interrupt, InverseFourierKeepsPixelsAndFlag) {
  Bitmap picture = MakeRandom(16, 16, 4);
  ASSERT_TRUE(picture.ForwardFourier(true));
  const auto shown = RowsOf(picture);
  RequestInterrupt();
  EXPECT_FALSE(picture.InverseFourier());
  ClearInterrupt();
  EXPECT_TRUE(picture.HoldsSpectrum());
  EXPECT_EQ(RowsOf(picture), shown);
}

// Reading a BMP file (24-bit and palette) stops at the request and leaves the picture as it was.
TEST(Interrupt, ReadingABmpStopsAndLeavesThePictureAsItWas) {
  Bitmap coded = MakeRandom(24, 20, 5);
  const Bytes coded24 = coded.ToBmpBytes();
  const std::vector<std::uint8_t> bytes24(coded24.begin(), coded24.end());
  const std::vector<std::uint8_t> bytes8 =
      test::BuildBmp({.width = 4,
                      .height = 2,
                      .bits = 8,
                      .palette = {0x102030, 0x405060},
                      .rows = std::vector<std::uint8_t>(8, 1)});
  for (const std::vector<std::uint8_t>* bytes : {&bytes24, &bytes8}) {
    Bitmap picture = MakeRandom(3, 7, 6);
    const auto before = RowsOf(picture);
    platform::File file = platform::File::View(*bytes);
    RequestInterrupt();
    EXPECT_FALSE(picture.ReadBmp(file));
    ClearInterrupt();
    EXPECT_EQ(RowsOf(picture), before);
    EXPECT_TRUE(picture.ReadBmp(file));
    EXPECT_NE(RowsOf(picture), before);
  }
}

}  // namespace
}  // namespace nerav
