// MedianCross, MedianWindow and MinMaxWindow: ties, window placement, edges, and agreement with
// the step-by-step reference on many small pictures full of ties.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <span>
#include <string>

#include "bitmap/filters/median_window.h"
#include "bitmap/parallel.h"
#include "tests/bitmap/filters_reference.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

using test::MakePicture;
using test::RowsOf;
using Rows = std::vector<std::vector<Pixel>>;

// The channel sums are 255 for the centre, 255 above, 255 below, 0 on the left and 765 on the
// right. The third of the five in the stated ordering is the pixel below, which is red 0xFF0000.
TEST(MedianCross, SettlesEqualSumsAsTheExchangeOrderingDoes) {
  // Centre blue, above green, below red, left black, right white: three sums of 255, and the
  // ordering ends right, above, below, centre, left, so the median is red.
  Bitmap picture = MakePicture({{0x000000, 0x00FF00, 0x000000},
                                {0x000000, 0x0000FF, 0xFFFFFF},
                                {0x000000, 0xFF0000, 0x000000}});
  Bitmap expected = picture.Clone();
  picture.MedianCross();
  EXPECT_EQ(picture.GetPixel(2, 2), 0xFF0000U);
  reference::MedianCross(expected);
  EXPECT_EQ(RowsOf(picture), RowsOf(expected));
}

// Red levels 10..60 down a column (or along a row), through one filter.
struct PlacementCase {
  std::string name;
  std::function<void(Bitmap&, std::int32_t along, std::int32_t across)> filter;
  std::vector<Pixel> expected;
};

// For example, with four rows the median at row 3 looks at rows 1 to 4, levels 10, 20, 30 and 40.
// The third brightest of these is 20. The min/max window at row 3 spans rows 2 to 5, giving 50 as
// the brightest and 20 as the darkest.
TEST(RankWindows, EvenSizesReachUpForTheMedianAndDownForMinMax) {
  const std::vector<PlacementCase> cases = {
      // Rows r-2..r+1; the third brightest of four.
      {"median 4",
       [](Bitmap& p, auto along, auto across) { p.MedianWindow(along, across); },
       {10, 20, 20, 30, 40, 50}},
      // Rows r-1..r+2.
      {"brightest 4",
       [](Bitmap& p, auto along, auto across) { p.MinMaxWindow(along, across); },
       {30, 40, 50, 60, 60, 60}},
      {"darkest 4",
       [](Bitmap& p, auto along, auto across) { p.MinMaxWindow(along, across, false); },
       {10, 10, 20, 30, 40, 50}},
  };
  const std::vector<Pixel> levels = {10, 20, 30, 40, 50, 60};
  for (const auto& c : cases) {
    Bitmap column = MakePicture({{10}, {20}, {30}, {40}, {50}, {60}});
    c.filter(column, 4, 1);
    Bitmap row = MakePicture({levels});
    c.filter(row, 1, 4);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(column.GetPixel(static_cast<std::int32_t>(i) + 1, 1), c.expected[i])
          << c.name << " down, row " << i + 1;
      EXPECT_EQ(row.GetPixel(1, static_cast<std::int32_t>(i) + 1), c.expected[i])
          << c.name << " across, column " << i + 1;
    }
  }
}

// One white pixel among black. The median of the 3 x 3 window or the cross always has more black
// than white, so the result is all black. The brightest window grows the pixel into a 3 x 3
// square, and the darkest window erases it.
TEST(RankWindows, SingleWhitePixel) {
  const Rows dot = {
      {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0xFFFFFF, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  const Rows black(5, std::vector<Pixel>(5, 0));
  const Rows square = {{0, 0, 0, 0, 0},
                       {0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0},
                       {0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0},
                       {0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0},
                       {0, 0, 0, 0, 0}};
  const std::vector<std::pair<std::function<void(Bitmap&)>, Rows>> cases = {
      {[](Bitmap& p) { p.MedianCross(); }, black},
      {[](Bitmap& p) { p.MedianWindow(3, 3); }, black},
      {[](Bitmap& p) { p.MinMaxWindow(3, 3); }, square},
      {[](Bitmap& p) { p.MinMaxWindow(3, 3, false); }, black},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Bitmap picture = MakePicture(dot);
    cases[i].first(picture);
    EXPECT_EQ(RowsOf(picture), cases[i].second) << "case " << i;
  }
}

TEST(MinMaxWindow, NothingBeyondTheStartingSumGivesBlackOrWhite) {
  // Every pixel has 0 in its low 24 bits. The brightest sum is 0, and the result is plain 0 with
  // the top bytes dropped.
  Bitmap dark = MakePicture({{0x01000000, 0x02000000}, {0x03000000, 0x04000000}});
  dark.MinMaxWindow(2, 2);
  EXPECT_EQ(RowsOf(dark), (Rows{{0, 0}, {0, 0}}));
  // Every sum is 765, so the darkest result is plain 0xFFFFFF for every pixel.
  Bitmap light = MakePicture({{0x01FFFFFF, 0x02FFFFFF}, {0x03FFFFFF, 0x04FFFFFF}});
  light.MinMaxWindow(2, 2, false);
  EXPECT_EQ(RowsOf(light), (Rows{{0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}}));
  // Otherwise the first pixel of the wanted sum is copied whole, top byte included.
  Bitmap tied = MakePicture({{0x0100FF00, 0x020000FF}, {0x00000001, 0x03FF0000}});
  tied.MinMaxWindow(2, 2);
  EXPECT_EQ(tied.GetPixel(1, 1), 0x0100FF00U);
}

TEST(RankWindows, SizesOutsideTheRunningRangeChangeNothing) {
  // Windows of 1 x 1, or with a zero or negative size, must leave the random picture as it was.
  const std::vector<std::function<void(Bitmap&)>> filters = {
      [](Bitmap& p) { p.MedianWindow(1, 1); },   [](Bitmap& p) { p.MedianWindow(0, 5); },
      [](Bitmap& p) { p.MedianWindow(-3, -3); }, [](Bitmap& p) { p.MedianWindow(3, -1); },
      [](Bitmap& p) { p.MinMaxWindow(1, 1); },   [](Bitmap& p) { p.MinMaxWindow(-2, -2, false); },
  };
  for (std::size_t i = 0; i < filters.size(); ++i) {
    Bitmap picture = test::MakeRandom(6, 7, 11, 0);
    const Rows before = RowsOf(picture);
    filters[i](picture);
    EXPECT_EQ(RowsOf(picture), before) << "filter " << i;
  }
}

// Palettes whose colours share channel sums in several ways, top bytes included.
std::vector<Pixel> TiedPalette(std::mt19937& random) {
  // draw(n) gives a value from 0 to n - 1, with the slight bias of a plain modulo.
  const auto draw = [&](Pixel below) { return static_cast<Pixel>(random() % below); };
  std::vector<Pixel> palette;
  // This gives 2 to 5 colours. About one in three has the sum 255, which makes ties between
  // different colours likely.
  const Pixel colours = 2 + draw(4);
  for (Pixel i = 0; i < colours; ++i) {
    const Pixel sum = draw(3) == 0 ? 255 : draw(766);
    // Red is at least half of min(255, sum). For sum 600, red falls between 128 and 255, green is
    // min(255, 600 - red), and blue takes the rest. So at red 128, green is 255 and blue is 217,
    // and every channel stays within 255.
    const Pixel red = std::min<Pixel>(255, sum) - draw(std::min<Pixel>(255, sum) + 1) / 2;
    const Pixel green = std::min<Pixel>(255, sum - red);
    const Pixel blue = std::min<Pixel>(255, sum - red - green);
    // One colour in four gets a random top byte. Equal sums can then come from pixels that differ
    // only in that byte.
    palette.push_back((draw(4) == 0 ? draw(256) << 24 : 0) | blue << 16 | green << 8 | red);
  }
  return palette;
}

// 400 rounds on pictures of 1 to 7 rows and columns, with windows of 1 to 9, so windows often
// reach far past the edges. ASSERT stops at the first failure, and `where` identifies the round.
TEST(RankWindows, AgreeWithTheExchangeOrderingOnPicturesFullOfTies) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 400; ++round) {
    const std::vector<Pixel> palette = TiedPalette(random);
    const auto height = static_cast<std::int32_t>(1 + random() % 7);
    const auto width = static_cast<std::int32_t>(1 + random() % 7);
    Bitmap original;
    original.SetSize(height, width);
    for (Pixel& p : original.Pixels()) p = palette[random() % palette.size()];
    const auto rows = static_cast<std::int32_t>(1 + random() % 9);
    const auto columns = static_cast<std::int32_t>(1 + random() % 9);
    const std::string where = std::to_string(height) + "x" + std::to_string(width) + " window " +
                              std::to_string(rows) + "x" + std::to_string(columns);

    Bitmap fast = original.Clone(), slow = original.Clone();
    fast.MedianWindow(rows, columns);
    reference::MedianWindow(slow, rows, columns);
    ASSERT_EQ(RowsOf(fast), RowsOf(slow)) << "median, " << where;

    for (bool brightest : {true, false}) {
      // The comma operator runs both assignments, so each comparison starts again from the
      // original picture.
      fast = original.Clone(), slow = original.Clone();
      fast.MinMaxWindow(rows, columns, brightest);
      reference::MinMaxWindow(slow, rows, columns, brightest);
      ASSERT_EQ(RowsOf(fast), RowsOf(slow)) << (brightest ? "brightest, " : "darkest, ") << where;
    }

    fast = original.Clone(), slow = original.Clone();
    fast.MedianCross();
    reference::MedianCross(slow);
    ASSERT_EQ(RowsOf(fast), RowsOf(slow)) << "cross, " << where;
  }
}

// This covers a 37 x 41 picture, where most windows sit clear of the edges. The last size, 2 x 40,
// nearly spans the width. Even column counts test the brightest case and odd ones the darkest.
TEST(RankWindows, AgreeWithTheExchangeOrderingAwayFromTheEdges) {
  std::mt19937 random(5);
  const std::vector<Pixel> palette = TiedPalette(random);
  Bitmap original;
  original.SetSize(37, 41);
  for (Pixel& p : original.Pixels()) p = palette[random() % palette.size()];
  for (const auto& [rows, columns] :
       std::vector<std::pair<int, int>>{{7, 7}, {4, 6}, {1, 9}, {12, 3}, {3, 21}, {2, 40}}) {
    Bitmap fast = original.Clone(), slow = original.Clone();
    fast.MedianWindow(rows, columns);
    reference::MedianWindow(slow, rows, columns);
    EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << "median " << rows << "x" << columns;
    fast = original.Clone(), slow = original.Clone();
    fast.MinMaxWindow(rows, columns, columns % 2 == 0);
    reference::MinMaxWindow(slow, rows, columns, columns % 2 == 0);
    EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << "min/max " << rows << "x" << columns;
  }
}

TEST(RankWindows, MedianAgreesWithTheRunByRunReplayUpToWindowsOf101) {
  // The replay first held against the literal ordering, then the filter against the replay on
  // windows far too large for the literal one, on pictures full of ties.
  std::mt19937 random(101);
  // The first phase checks the queue replay against the literal ordering on small pictures.
  // Windows up to 12 x 12 are still cheap for the literal one.
  for (int round = 0; round < 60; ++round) {
    const std::vector<Pixel> palette = TiedPalette(random);
    Bitmap original;
    original.SetSize(static_cast<std::int32_t>(1 + random() % 6),
                     static_cast<std::int32_t>(1 + random() % 6));
    for (Pixel& p : original.Pixels()) p = palette[random() % palette.size()];
    const auto rows = static_cast<std::int32_t>(1 + random() % 12);
    const auto columns = static_cast<std::int32_t>(1 + random() % 12);
    Bitmap literal = original.Clone(), replay = original.Clone();
    reference::MedianWindow(literal, rows, columns);
    reference::MedianWindowByQueues(replay, rows, columns);
    ASSERT_EQ(RowsOf(replay), RowsOf(literal)) << rows << "x" << columns;
  }
  // The second phase compares the filter against the replay alone, on windows of up to 101 x 101.
  // The last case uses a window larger than its 9 x 11 picture in both directions.
  for (const auto& [height, width, rows, columns] : std::vector<std::array<std::int32_t, 4>>{
           {40, 57, 101, 101}, {30, 140, 31, 101}, {120, 25, 101, 17}, {9, 11, 64, 100}}) {
    const std::vector<Pixel> palette = TiedPalette(random);
    Bitmap original;
    original.SetSize(height, width);
    for (Pixel& p : original.Pixels()) p = palette[random() % palette.size()];
    Bitmap fast = original.Clone(), replay = original.Clone();
    fast.MedianWindow(rows, columns);
    reference::MedianWindowByQueues(replay, rows, columns);
    EXPECT_EQ(RowsOf(fast), RowsOf(replay))
        << height << "x" << width << " window " << rows << "x" << columns;
  }
}

TEST(RankWindows, LargeWindowsOfManyColoursFindAMedianSumThatIsAlone) {
  // Windows above 64 candidates keep no values by sum: a median sum held by one candidate is
  // found by walking back to it. Random colours make such sums common.
  const Bitmap original = test::MakeRandom(23, 29, 41);
  // The windows have 81, 85 and 78 candidates, all above 64. Random colours rarely share a sum.
  for (const auto& [rows, columns] : std::vector<std::pair<int, int>>{{9, 9}, {5, 17}, {13, 6}}) {
    Bitmap fast = original.Clone(), slow = original.Clone();
    fast.MedianWindow(rows, columns);
    reference::MedianWindow(slow, rows, columns);
    EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << rows << "x" << columns;
  }
}

TEST(RankWindows, MedianByPlainInstructionsAgreesWithTheFastest) {
  using filters::median::MedianInstructions;
  if (!filters::median::HasMedianAvx2()) GTEST_SKIP() << "this processor has no faster path";
  std::mt19937 random(64);
  std::vector<Pixel> tied(47 * 53);
  const std::vector<Pixel> palette = TiedPalette(random);
  for (Pixel& p : tied) p = palette[random() % palette.size()];
  const Bitmap colours = test::MakeRandom(47, 53, 17);
  // The same pixels go through the plain path and the default path. One source is a tied palette
  // and the other is random colours, both laid out with dimensions 47 and 53.
  for (std::span<const Pixel> pixels : {std::span<const Pixel>(tied), colours.Pixels()}) {
    for (const auto& [rows, columns] :
         std::vector<std::pair<int, int>>{{3, 3}, {7, 7}, {9, 9}, {2, 40}, {31, 17}, {101, 101}}) {
      const PixelStore plain = filters::median::MedianWindowPixels(pixels, 47, 53, rows, columns,
                                                                   MedianInstructions::kPlain);
      EXPECT_TRUE(plain == filters::median::MedianWindowPixels(pixels, 47, 53, rows, columns))
          << rows << "x" << columns;
    }
  }
}

TEST(RankWindows, MediansOfALargePictureSharedBetweenTwoThreadsAgree) {
  std::mt19937 random(11);
  const std::vector<Pixel> palette = TiedPalette(random);
  Bitmap original;
  // 1001 rows of kParallelPixels / 1001 + 3 columns just exceed kParallelPixels.
  original.SetSize(1001, static_cast<std::int32_t>(kParallelPixels / 1001) + 3);
  for (Pixel& p : original.Pixels()) p = palette[random() % palette.size()];
  Bitmap fast = original.Clone(), slow = original.Clone();
  fast.MedianWindow(3, 4);
  reference::MedianWindow(slow, 3, 4);
  EXPECT_EQ(RowsOf(fast), RowsOf(slow));
  fast = original.Clone(), slow = original.Clone();
  fast.MedianCross();
  reference::MedianCross(slow);
  EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << "cross";
}

TEST(RankWindows, AgreeWithTheExchangeOrderingOnARealPicture) {
  // A 127 x 64 picture of smooth gradients and a 16-colour one: long runs of equal sums.
  for (const char* name : {"bmpsuite/g/rgb24.bmp", "bmpsuite/g/pal4.bmp"}) {
    Bitmap original;
    // ASSERT stops the test if the file fails to load from the test data directory. The windows
    // would otherwise run on an empty picture.
    ASSERT_TRUE(original.LoadBmp((test::TestDataDir() / name).string())) << name;
    for (const auto& [rows, columns] : std::vector<std::pair<int, int>>{{5, 5}, {2, 7}}) {
      Bitmap fast = original.Clone(), slow = original.Clone();
      fast.MedianWindow(rows, columns);
      reference::MedianWindow(slow, rows, columns);
      EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << name << " median " << rows << "x" << columns;
      fast = original.Clone(), slow = original.Clone();
      fast.MinMaxWindow(rows, columns, false);
      reference::MinMaxWindow(slow, rows, columns, false);
      EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << name << " darkest " << rows << "x" << columns;
    }
  }
}

TEST(RankWindows, WindowsFarLargerThanThePictureFinishQuickly) {
  Bitmap fast = test::MakeRandom(3, 4, 9, 3);
  Bitmap slow = fast.Clone();
  // The result is checked against the untouched copy, and finishing quickly requires that the
  // window is not walked candidate by candidate.
  fast.MedianWindow(2'000'000'001, 2'000'000'001);
  // Almost every candidate is a copy of the centre, so the centre is the median.
  EXPECT_EQ(RowsOf(fast), RowsOf(slow));
  // On a 3-row picture, 40 rows already reaches every row in each window, so two billion rows must
  // give the same result.
  fast.MinMaxWindow(2'000'000'000, 3);
  slow.MinMaxWindow(40, 3);
  EXPECT_EQ(RowsOf(fast), RowsOf(slow));
}

}  // namespace
}  // namespace nerav
