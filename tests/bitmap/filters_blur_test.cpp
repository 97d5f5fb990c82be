// RecursiveBlur, SmearUpLeft and Equalize: the worked examples and the step-by-step reference.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/bitmap/filters_reference.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::MakePicture;
using test::RowsOf;
using Rows = std::vector<std::vector<Pixel>>;

Pixel Rgb(Pixel red, Pixel green, Pixel blue) {
  return blue << 16 | green << 8 | red;
}

TEST(RecursiveBlur, UniformPictureWithStrengthFour) {
  // Strength 4 gives a = 1 and e = 1/2, so every accumulator value is a short binary fraction
  // held exactly and the eight steps can be followed by hand (filters_reference.cpp writes
  // them out one by one). Green: 100 fed into settled accumulators gives 100 again. Red: the
  // accumulators start at 0, so the first outputs of each step fall short and truncation takes
  // a level more; after step 6 column 1 reads 195, 195, 196, 196, 197 from the top, and step 8,
  // climbing it last from the bottom, follows it down to 195 at rows 2 and 1; 196 elsewhere.
  const Bitmap uniform = MakePicture(Rows(5, std::vector<Pixel>(5, Rgb(200, 100, 0))));
  Rows expected(5, std::vector<Pixel>(5, Rgb(196, 100, 0)));
  expected[0][0] = expected[1][0] = Rgb(195, 100, 0);
  Bitmap byHand = uniform.Clone();
  reference::RecursiveBlur(byHand, 4);
  EXPECT_EQ(RowsOf(byHand), expected);
  Bitmap picture = uniform.Clone();
  picture.RecursiveBlur(4);
  EXPECT_EQ(RowsOf(picture), expected);
}

TEST(RecursiveBlur, TinyStrengthLosesOneLevelPerWritingStep) {
  // a = 5e-8, and e = 1 - 1 / (a + 1) comes out of double arithmetic 2.7e-9 of itself below
  // a / (a + 1), so a feed carries a steady value v on as v * g with g = (e / a) / (1 - e),
  // about 1 - 2.7e-9, instead of v. e is so small that the accumulators settle on the pixel at
  // once, and each writing step gives trunc(v * g * g) = v - 1: four steps, four levels.
  const double a = 2e-7 / 4;
  const double e = 1 - 1 / (a + 1);
  const double g = (e / a) / (1 - e);
  for (const Pixel v : {10U, 20U, 30U}) ASSERT_EQ(static_cast<Pixel>(v * g * g), v - 1);
  const Pixel expected = Rgb(10 - 4, 20 - 4, 30 - 4);
  Bitmap picture = MakePicture({{0x7F000000 | Rgb(10, 20, 30)}});
  picture.RecursiveBlur(2e-7);
  EXPECT_EQ(picture.GetPixel(1, 1), expected);
}

TEST(RecursiveBlur, NoStrengthChangesNothing) {
  for (double strength : {0.0, 1e-7, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    Bitmap picture = MakePicture({{0x7F123456, 0x01000000}});
    picture.RecursiveBlur(strength);
    EXPECT_EQ(RowsOf(picture), (Rows{{0x7F123456, 0x01000000}})) << strength;
  }
  Bitmap black = MakePicture({{0x7F000000, 0}, {0, 0x01000000}});
  black.RecursiveBlur(3);
  EXPECT_EQ(RowsOf(black), (Rows{{0, 0}, {0, 0}}));
}

TEST(RecursiveBlur, MatchesTheReferenceExactly) {
  for (double strength : {0.3, 3.7, 40.0}) {
    Bitmap fast = test::MakeRandom(9, 13, 4, 0);
    Bitmap slow = fast.Clone();
    fast.RecursiveBlur(strength);
    reference::RecursiveBlur(slow, strength);
    EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << strength;
  }
}

TEST(SmearUpLeft, Examples) {
  const Pixel w = 0xFFFFFF, e = 0xFEFEFE;
  struct Case {
    Rows before, after;
  };
  const std::vector<Case> cases = {
      {{{0, 0}, {0, w}}, {{0, 0x7F7F7F}, {0x7F7F7F, w}}},
      {{{1, 2, 3, 4}}, {{1, 2, 3, 4}}},
      {{{1}, {2}, {3}}, {{1}, {2}, {3}}},
      {{{w, w, w, w}, {w, w, w, w}, {w, w, w, w}}, {{w, e, e, e}, {e, e, e, e}, {e, e, e, w}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Bitmap picture = MakePicture(cases[i].before);
    picture.SmearUpLeft();
    EXPECT_EQ(RowsOf(picture), cases[i].after) << "case " << i;
  }
}

TEST(Equalize, Examples) {
  struct Case {
    Rows before, after;
  };
  const std::vector<Case> cases = {
      {{{10, 20, 20}}, {{0, 255, 255}}},
      {{{0, 1}, {2, 2}}, {{0, 127}, {255, 255}}},
      {{{0x7F123456, 0x00123456}}, {{0, 0}}},
      {{{Rgb(0, 0, 9), Rgb(0, 85, 9), Rgb(0, 170, 9), Rgb(0, 255, 9)}},
       {{Rgb(0, 0, 0), Rgb(0, 85, 0), Rgb(0, 170, 0), Rgb(0, 255, 0)}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Bitmap picture = MakePicture(cases[i].before);
    picture.Equalize();
    EXPECT_EQ(RowsOf(picture), cases[i].after) << "case " << i;
  }
  Bitmap fast = test::MakeRandom(17, 19, 2, 40);
  Bitmap slow = fast.Clone();
  fast.Equalize();
  reference::Equalize(slow);
  EXPECT_EQ(RowsOf(fast), RowsOf(slow));
}

TEST(Filters, EmptyPicturesStayEmpty) {
  const std::vector<std::function<void(Bitmap&)>> operations = {
      [](Bitmap& p) { p.MedianCross(); },      [](Bitmap& p) { p.MedianWindow(3, 3); },
      [](Bitmap& p) { p.MinMaxWindow(3, 3); }, [](Bitmap& p) { p.Erode4(1, {}); },
      [](Bitmap& p) { p.Erode8(1, {}); },      [](Bitmap& p) { p.Dilate4(1, {}); },
      [](Bitmap& p) { p.Dilate8(1, {}); },     [](Bitmap& p) { p.RecursiveBlur(4); },
      [](Bitmap& p) { p.SmearUpLeft(); },      [](Bitmap& p) { p.Equalize(); },
      [](Bitmap& p) { p.RaggedFrame(0, 1); },  [](Bitmap& p) { p.ClearBmpScratch(); },
  };
  for (const auto& [height, width] : std::vector<std::pair<int, int>>{{0, 0}, {0, 5}, {5, 0}}) {
    for (std::size_t i = 0; i < operations.size(); ++i) {
      Bitmap picture;
      picture.SetSize(height, width);
      operations[i](picture);
      EXPECT_EQ(picture.GetHeight(), height) << "operation " << i;
      EXPECT_EQ(picture.GetWidth(), width) << "operation " << i;
      EXPECT_TRUE(picture.Pixels().empty()) << "operation " << i;
    }
  }
}

}  // namespace
}  // namespace nerav
