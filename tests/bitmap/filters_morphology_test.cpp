// Erode4, Erode8, Dilate4 and Dilate8: shapes, edges, options, passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "bitmap/parallel.h"
#include "tests/bitmap/filters_reference.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::RowsOf;
using Rows = std::vector<std::vector<Pixel>>;

// A picture drawn with '#' for black and '.' for white.
Bitmap Draw(const std::vector<std::string>& lines) {
  // Any character other than '#' becomes white 0xFFFFFF, so the rows may differ in length only as
  // MakePicture allows.
  Rows rows;
  for (const std::string& line : lines) {
    rows.emplace_back();
    for (char c : line) rows.back().push_back(c == '#' ? 0x000000 : 0xFFFFFF);
  }
  return test::MakePicture(rows);
}

using Step = std::function<void(Bitmap&, std::int32_t passes, const MorphologyOptions&)>;
// Each wrapper gives one operation a common signature, so that cases and tables can hold the
// operation as data.
const Step kErode4 = [](Bitmap& p, std::int32_t n, const MorphologyOptions& o) { p.Erode4(n, o); };
const Step kErode8 = [](Bitmap& p, std::int32_t n, const MorphologyOptions& o) { p.Erode8(n, o); };
const Step kDilate4 = [](Bitmap& p, std::int32_t n, const MorphologyOptions& o) {
  p.Dilate4(n, o);
};
const Step kDilate8 = [](Bitmap& p, std::int32_t n, const MorphologyOptions& o) {
  p.Dilate8(n, o);
};

// A named case is one operation applied once, with its picture before and after drawn as text.
struct ShapeCase {
  std::string name;
  Step step;
  std::vector<std::string> before, after;
};

// One pass with the default options. The pictures are already pure black and white, so the
// threshold leaves them as drawn. A cross eroded with eight neighbours vanishes, because even its
// centre has white diagonal neighbours. The square keeps only its centre, and one dot grows into
// the cross or the square.
TEST(Morphology, ShapesWithTheDefaults) {
  const std::vector<std::string> line = {".....", "#####", "....."};
  const std::vector<std::string> blank = {".....", ".....", "....."};
  const std::vector<std::string> square = {".....", ".###.", ".###.", ".###.", "....."};
  const std::vector<std::string> centre = {".....", ".....", "..#..", ".....", "....."};
  const std::vector<std::string> none(5, ".....");
  const std::vector<std::string> cross = {".....", "..#..", ".###.", "..#..", "....."};
  const std::vector<ShapeCase> cases = {
      {"line, erode4", kErode4, line, blank},
      {"line, erode8", kErode8, line, blank},
      {"square, erode4", kErode4, square, centre},
      {"square, erode8", kErode8, square, centre},
      {"cross, erode4", kErode4, cross, centre},
      {"cross, erode8", kErode8, cross, none},
      {"dot, dilate4", kDilate4, centre, cross},
      {"dot, dilate8", kDilate8, centre, square},
      // The edge reads as black: column 1 keeps its inner rows.
      {"edge, erode4",
       kErode4,
       {".....", "###..", "###..", "###..", "....."},
       {".....", ".....", "##...", ".....", "....."}},
      {"white, dilate4", kDilate4, none, none},
      {"black, erode4", kErode4, {"###", "###"}, {"###", "###"}},
  };
  for (const ShapeCase& c : cases) {
    Bitmap picture = Draw(c.before);
    // The empty braces give default MorphologyOptions.
    c.step(picture, 1, {});
    EXPECT_EQ(RowsOf(picture), RowsOf(Draw(c.after))) << c.name;
  }
}

TEST(Morphology, ThresholdRunsFirstUnlessTurnedOff) {
  // 0x7F7F7F sits just below the default threshold and turns black, while 0x808080 turns white.
  // Dilate4 then spreads the black from (1,1) to (1,2) and (2,1), but not to the diagonal (2,2).
  Bitmap grey = test::MakePicture({{0x7F7F7F, 0x808080}, {0x808080, 0x808080}});
  Bitmap kept = grey.Clone();
  grey.Dilate4(1, {});
  EXPECT_EQ(RowsOf(grey), (Rows{{0, 0}, {0, 0xFFFFFF}}));
  Bitmap raised = kept.Clone();
  // Raising the level to 129 also puts 0x808080 below it, so the whole picture is black before
  // dilation starts.
  raised.Dilate4(1, {.level = 129});  // every pixel black now
  EXPECT_EQ(RowsOf(raised), (Rows{{0, 0}, {0, 0}}));
  // Without the threshold a third colour ends as the background under dilation unless a
  // foreground pixel is next to it.
  kept.SetPixel(2, 2, 0);
  // Here (2,2) is the only black pixel. Its 4-neighbours (1,2) and (2,1) take the foreground
  // colour, and (1,1), which touches it only diagonally, becomes the background colour.
  kept.Dilate4(1, {.binarize = false});
  EXPECT_EQ(RowsOf(kept), (Rows{{0xFFFFFF, 0}, {0, 0}}));
}

TEST(Morphology, OptionalColoursEachOnTheirOwn) {
  const Pixel red = 0x0000FF, blue = 0xFF0000;
  Bitmap picture = test::MakePicture({{red, blue, blue}, {blue, blue, blue}});
  // Red is the foreground colour. Red spreads from (1,1) to its 4-neighbours, and every other blue
  // pixel takes the default white background.
  picture.Dilate4(1, {.binarize = false, .foreground = red});  // background stays white
  EXPECT_EQ(RowsOf(picture), (Rows{{red, red, 0xFFFFFF}, {red, 0xFFFFFF, 0xFFFFFF}}));
  Bitmap same = test::MakeRandom(4, 5, 3, 3);
  // When foreground and background are the same colour, every pixel ends as that colour, whatever
  // the erosion decides.
  same.Erode8(1, {.binarize = false, .foreground = 0x123456, .background = 0x123456});
  EXPECT_EQ(RowsOf(same), Rows(4, std::vector<Pixel>(5, 0x123456)));
}

TEST(Morphology, EachPassWorksOnThePreviousResult) {
  // The pair for each step holds two flags in order: eight-neighbour, then erode. These are passed
  // straight to the reference step.
  const std::vector<std::pair<Step, std::pair<bool, bool>>> steps = {{kErode4, {false, true}},
                                                                     {kErode8, {true, true}},
                                                                     {kDilate4, {false, false}},
                                                                     {kDilate8, {true, false}}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto [eight, erode] = steps[i].second;
    // Three colours: the two of the operation and a third one that it must replace.
    const Bitmap original = test::MakeRandom(9, 11, static_cast<std::uint32_t>(i), 3);
    // The foreground is the colour at (1,1), and the background is the first pixel in storage
    // order with a different colour. Any pixel of a third colour has to be replaced.
    const Pixel foreground = original.GetPixel(1, 1);
    const auto pixels = original.Pixels();
    const Pixel background =
        *std::find_if(pixels.begin(), pixels.end(), [&](Pixel p) { return p != foreground; });
    for (std::int32_t passes : {1, 2, 3}) {
      Bitmap fast = original.Clone();
      steps[i].first(fast, passes,
                     {.binarize = false, .foreground = foreground, .background = background});
      Bitmap slow = original.Clone();
      for (std::int32_t k = 0; k < passes; ++k) {
        // Each reference step reads the result of the step before it, so a run of n passes must
        // match n single steps.
        reference::MorphologyStep(slow, eight, erode, foreground, background);
      }
      EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << "step " << i << ", passes " << passes;
    }
  }
}

TEST(Morphology, ThresholdedPicturesMatchTheLiteralSteps) {
  // Full-colour pictures thresholded at several levels, then stepped up to four times, against
  // the threshold followed by the literal steps; the default colours and swapped ones. Widths
  // from under one vector's 32 pixels to several with some left over.
  const Step steps[] = {kErode4, kErode8, kDilate4, kDilate8};
  // Eight seeds give widths 17, 40, 63 and so on up to 178, levels 40 up to 215, and heights 13 to
  // 20. Odd seeds swap the default colours.
  for (std::uint32_t seed = 0; seed < 8; ++seed) {
    const auto width = 17 + 23 * static_cast<std::int32_t>(seed);
    const Bitmap original = test::MakeRandom(13 + static_cast<std::int32_t>(seed), width, seed);
    for (std::size_t i = 0; i < 4; ++i) {
      const bool eight = i % 2 == 1;
      const bool erode = i < 2;
      for (std::int32_t passes = 1; passes <= 4; ++passes) {
        MorphologyOptions options;
        options.level = 40 + static_cast<std::int32_t>(seed) * 25;
        if (seed % 2 == 1) std::swap(options.foreground, options.background);
        Bitmap fast = original.Clone();
        steps[i](fast, passes, options);
        Bitmap slow = original.Clone();
        // The reference applies the same threshold once, before any step. The operation under test
        // must do the same, and only once across all its passes.
        slow.Threshold(options.level);
        for (std::int32_t k = 0; k < passes; ++k) {
          reference::MorphologyStep(slow, eight, erode, options.foreground, options.background);
        }
        EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << seed << " step " << i << " passes " << passes;
      }
    }
  }
}

TEST(Morphology, LargePicturesSharedBetweenTwoThreadsMatchTheLiteralSteps) {
  // Past the size at which bands of rows go to two threads: one pass, written over the pixels
  // band by band, and three passes between masks.
  const Bitmap original =
      test::MakeRandom(1001, static_cast<std::int32_t>(kParallelPixels / 1001) + 5, 21);
  for (const auto& [step, eight, erode, passes] :
       {std::tuple{kErode8, true, true, 1}, std::tuple{kDilate4, false, false, 3}}) {
    Bitmap fast = original.Clone();
    step(fast, passes, {});
    Bitmap slow = original.Clone();
    // The default options are compared against an explicit threshold at 128.
    slow.Threshold(128);
    for (int k = 0; k < passes; ++k) reference::MorphologyStep(slow, eight, erode);
    EXPECT_EQ(RowsOf(fast), RowsOf(slow)) << "passes " << passes;
  }
}

TEST(Morphology, NoPassesChangeNothingNotEvenTheThreshold) {
  // Zero and negative pass counts must return before thresholding, so the random colours survive
  // untouched.
  for (std::int32_t passes : {0, -1}) {
    Bitmap picture = test::MakeRandom(4, 4, 8, 0);
    const Rows before = RowsOf(picture);
    picture.Erode8(passes, {});
    picture.Dilate4(passes, {});
    EXPECT_EQ(RowsOf(picture), before);
  }
}

TEST(Morphology, ManyPassesStopWhenNothingMoves) {
  Bitmap picture = Draw({"#....", ".....", "....."});
  // On a 3 x 5 picture the corner dot covers everything after four passes. The call can only
  // return promptly if it stops once a pass changes nothing.
  picture.Dilate8(2'000'000'000, {});
  EXPECT_EQ(RowsOf(picture), Rows(3, std::vector<Pixel>(5, 0)));
}

}  // namespace
}  // namespace nerav
