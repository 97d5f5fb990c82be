// RegionDifference and RecognizeText: rectangle distances, reading a digit sheet, the step rule,
// glyph names and narrowing.
#include <gtest/gtest.h>

#include <string>

#include "tests/bitmap/filters_reference.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

constexpr Pixel kInk = 0x000000;
constexpr Pixel kPaper = 0xFFFFFF;

void Paint(Bitmap& picture, std::int32_t row, std::int32_t col, std::int32_t height,
           std::int32_t width, Pixel colour) {
  for (std::int32_t r = row; r < row + height; ++r) {
    for (std::int32_t c = col; c < col + width; ++c) picture.SetPixel(r, c, colour);
  }
}

TEST(RegionDifference, Examples) {
  const Bitmap white = test::MakeFilled(2, 2, kPaper);
  const Bitmap black = test::MakeFilled(2, 2, kInk);
  const Bitmap coded = test::MakeCoded(3, 4);
  struct Case {
    std::string name;
    double got, expected;
  };
  const std::vector<Case> cases = {
      {"itself", coded.RegionDifference(1, 1, 4, 3, coded, 1, 1), 0.0},
      {"no width", white.RegionDifference(1, 1, 0, 2, black, 1, 1), 1.0},
      {"no height", white.RegionDifference(1, 1, 2, 0, black, 1, 1), 1.0},
      {"white and black", white.RegionDifference(1, 1, 2, 2, black, 1, 1), 3.0},
      // Shifted one column: the column beyond the picture reads black.
      {"outside is black", white.RegionDifference(1, 1, 2, 2, white, 2, 1), 1.5},
      {"both outside", white.RegionDifference(5, 5, 2, 2, black, -3, 1), 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.name;
}

// Ten 5 x 7 digit glyphs drawn with '#'.
const std::vector<std::vector<std::string>> kDigits = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
};

void DrawDigit(Bitmap& picture, std::int32_t row, std::int32_t col, int digit) {
  const auto& glyph = kDigits[static_cast<std::size_t>(digit)];
  for (std::int32_t r = 0; r < 7; ++r) {
    for (std::int32_t c = 0; c < 5; ++c) {
      picture.SetPixel(
          row + r, col + c,
          glyph[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#' ? kInk : kPaper);
    }
  }
}

TEST(RecognizeText, ReadsADigitSheetInColumnOrder) {
  Bitmap sheet = test::MakeFilled(7, 50, kPaper);
  for (int d = 0; d < 10; ++d) DrawDigit(sheet, 1, 5 * d + 1, d);
  Bitmap page = test::MakeFilled(20, 48, kPaper);
  const std::string digits = "31415926";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Two lines, staggered so that the columns interleave them.
    const auto col = static_cast<std::int32_t>(3 + 5 * i + (i % 2 == 0 ? 0 : 1));
    DrawDigit(page, i % 2 == 0 ? 2 : 11, col, digits[i] - '0');
  }
  EXPECT_EQ(page.RecognizeText(sheet, 0.05), digits);
  EXPECT_EQ(reference::RecognizeText(page, sheet, 0.05, 10, "0123456789"), digits);
}

TEST(RecognizeText, StepDecidesHowFarARecognisedCharacterHidesItsNeighbours) {
  // A black bar 3 x 5 and, lower down, a black square 3 x 3; the glyph is a black square.
  Bitmap page = test::MakeFilled(14, 12, kPaper);
  Paint(page, 3, 4, 3, 5, kInk);
  Paint(page, 10, 5, 3, 3, kInk);
  const Bitmap sheet = test::MakeFilled(3, 3, kInk);
  EXPECT_EQ(reference::RecognizeText(page, sheet, 0.05, 1, "X"), "XXXX");
  struct Case {
    std::int32_t step;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{1, "XXXX"}, {2, "XXX"}, {3, "XX"}, {5, "XX"}}) {
    RecognizeOptions options{.glyphs = GlyphSet{1, "X"}, .step = c.step};
    EXPECT_EQ(page.RecognizeText(sheet, 0.05, options), c.expected) << "step " << c.step;
  }
}

TEST(RecognizeText, MissingNamesAndNarrowing) {
  // Glyphs red, green, black, blue; only the first two are named.
  Bitmap sheet = test::MakeFilled(3, 12, 0x0000FF);
  Paint(sheet, 1, 4, 3, 3, 0x00FF00);
  Paint(sheet, 1, 7, 3, 3, kInk);
  Paint(sheet, 1, 10, 3, 3, 0xFF0000);
  Paint(sheet, 1, 9, 3, 1, 0x00FFFF);  // the black glyph's last column is yellow
  Bitmap page = test::MakeFilled(5, 20, kPaper);
  Paint(page, 2, 3, 3, 3, 0x0000FF);
  Paint(page, 2, 9, 3, 3, kInk);
  Paint(page, 2, 15, 3, 3, 0xFF0000);
  const GlyphSet named{4, "ab"};
  EXPECT_EQ(page.RecognizeText(sheet, 0.05, {.glyphs = named}), "a?");
  // Narrowed by one column the black glyph matches the black square.
  EXPECT_EQ(page.RecognizeText(sheet, 0.05, {.glyphs = named, .narrowing = Bytes{0, 0, 1}}), "a??");
  // A search area that leaves out the first square.
  EXPECT_EQ(page.RecognizeText(sheet, 0.05,
                               {.glyphs = named, .startCol = 4, .narrowing = Bytes{0, 0, 1}}),
            "??");
}

TEST(RecognizeText, SearchAreasFarOutsideThePictureEndQuickly) {
  // Only positions where the glyph overlaps the picture are tried: a black glyph wholly outside
  // would match the black that outside positions read as, at some four billion billion places.
  Bitmap page = test::MakeFilled(7, 7, kPaper);
  Paint(page, 3, 3, 3, 3, kInk);
  const Bitmap sheet = test::MakeFilled(3, 3, kInk);
  const RecognizeOptions options{.glyphs = GlyphSet{1, "X"},
                                 .startRow = -2'000'000'000,
                                 .startCol = -2'000'000'000,
                                 .endRow = 2'000'000'000,
                                 .endCol = 2'000'000'000};
  EXPECT_EQ(page.RecognizeText(sheet, 0.05, options), "X");
}

}  // namespace
}  // namespace nerav
