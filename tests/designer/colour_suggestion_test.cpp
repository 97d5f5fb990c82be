// Tests of the colours from the picture: the palette of the frame's rows, the suggested text
// colours reaching what they must on made pictures, and the scrim where no colour can.
#include "designer/colour_suggestion.h"

#include <gtest/gtest.h>

#include <functional>

#include "designer/paint_preview.h"
#include "designer/palette.h"

namespace nerav {
namespace {

using designer::ColourKey;
using designer::Picture;

// A picture of the size whose pixel at (row, column), both 0-based, is colour(row, column).
Picture Made(int width, int height, const std::function<designer::Colour(int, int)>& colour) {
  Picture picture = *Picture::Create(width, height);
  for (int row = 0; row < height; ++row) {
    std::uint8_t* bgr = picture.Row(row);
    for (int column = 0; column < width; ++column, bgr += 3) {
      const designer::Colour c = colour(row, column);
      bgr[0] = static_cast<std::uint8_t>(c >> 16);
      bgr[1] = static_cast<std::uint8_t>(c >> 8);
      bgr[2] = static_cast<std::uint8_t>(c);
    }
  }
  return picture;
}

designer::Colour Rgb(int r, int g, int b) {
  return static_cast<designer::Colour>(r | g << 8 | b << 16);
}

designer::TextBackdrops BackdropsOf(const Picture& picture) {
  return designer::TextBackdrops(designer::PaintPreview(picture.FileBytes(), {}));
}

// The made pictures the suggestion must read on, 924 x 574 like the mock-up.
struct MadePicture {
  const char* name;
  std::function<designer::Colour(int, int)> colour;
};

std::vector<MadePicture> HardPictures() {
  return {
      {"black", [](int, int) { return Rgb(0, 0, 0); }},
      {"white", [](int, int) { return Rgb(255, 255, 255); }},
      {"bright top, dark bottom",
       [](int row, int) { return row < 300 ? Rgb(255, 255, 255) : Rgb(0x33, 0x33, 0x33); }},
      {"noise",
       [](int row, int column) {
         // A fixed pseudo-random texture over the whole range of every channel.
         std::uint32_t x = static_cast<std::uint32_t>(row * 924 + column) * 2654435761U;
         x ^= x >> 15;
         x *= 2246822519U;
         x ^= x >> 13;
         return static_cast<designer::Colour>(x & 0xFFFFFF);
       }},
      {"deep blue to red",
       [](int, int column) {
         const int red = column * 192 / 923;
         return Rgb(red, 0, 192 - red);
       }},
  };
}

// Two colours in the top band, a third in the middle the frame never shows: the palette is the
// two, the larger part first.
TEST(Palette, TakesTheFrameRowsOnly) {
  const Picture picture = Made(600, 400, [](int row, int column) {
    if (row >= 93 && row < 374) return Rgb(0, 200, 0);
    return column < 400 ? Rgb(200, 30, 30) : Rgb(20, 20, 120);
  });
  const std::vector<designer::Colour> palette = designer::FramePalette(picture);
  ASSERT_EQ(palette.size(), 2U);
  for (const auto& [found, expected] :
       {std::pair{palette[0], Rgb(200, 30, 30)}, std::pair{palette[1], Rgb(20, 20, 120)}}) {
    for (int shift = 0; shift < 24; shift += 8) {
      EXPECT_NEAR(static_cast<int>(found >> shift & 0xFF),
                  static_cast<int>(expected >> shift & 0xFF), 1);
    }
  }
}

// Colours coding their position: the same picture gives the same palette, and so does the same
// set of colours in another order.
TEST(Palette, Deterministic) {
  const Picture picture = Made(
      512, 200, [](int row, int column) { return Rgb(column & 0xFF, row, (column >> 1) ^ row); });
  const std::vector<designer::Colour> palette = designer::FramePalette(picture);
  EXPECT_EQ(palette.size(), static_cast<std::size_t>(designer::kPaletteSize));
  EXPECT_EQ(designer::FramePalette(picture), palette);
  std::vector<designer::Colour> coded;
  for (int row = 0; row < 64; ++row) {
    for (int column = 0; column < 64; ++column) coded.push_back(Rgb(column * 4, row * 4, 128));
  }
  const std::vector<designer::Colour> forward = designer::MedianCutPalette(coded);
  std::reverse(coded.begin(), coded.end());
  EXPECT_EQ(designer::MedianCutPalette(coded), forward);
  EXPECT_EQ(forward.size(), static_cast<std::size_t>(designer::kPaletteSize));
}

// On each made picture every text reaches 4.5:1 (separators 3:1); hover and current tab differ
// from their neighbours by a ΔE of 10 or more.
TEST(ColourSuggestion, EveryTextReads) {
  for (const MadePicture& made : HardPictures()) {
    const Picture picture = Made(924, 574, made.colour);
    const designer::TextBackdrops backdrops = BackdropsOf(picture);
    const designer::ColourSet colours =
        designer::SuggestColours(designer::FramePalette(picture), backdrops);
    const designer::ToneContrast contrast = designer::MeasureColours(backdrops, colours);
    ASSERT_EQ(contrast.places.size(), designer::kColourKeyCount) << made.name;
    for (const designer::PlaceContrast& place : contrast.places) {
      EXPECT_GE(place.ratio, designer::RequiredContrast(place.key))
          << made.name << ": " << place.place;
    }
    EXPECT_GE(designer::DeltaE(colours[ColourKey::kToolbarHover], colours[ColourKey::kToolbar]),
              designer::kPairDifference)
        << made.name;
    EXPECT_GE(designer::DeltaE(colours[ColourKey::kCurrentTab], colours[ColourKey::kTabs]),
              designer::kPairDifference)
        << made.name;
    EXPECT_EQ(designer::LeastScrimPercent(backdrops, colours), 0) << made.name;
  }
}

// A picture with hues: its texts are tinted shades of them, not black or white.
TEST(ColourSuggestion, PrefersATint) {
  const Picture picture = Made(924, 574, HardPictures()[4].colour);
  const designer::ColourSet colours =
      designer::SuggestColours(designer::FramePalette(picture), BackdropsOf(picture));
  for (const ColourKey key : {ColourKey::kTitle, ColourKey::kStatusBar}) {
    EXPECT_GE(designer::Chroma(designer::ToOkLab(colours[key])), designer::kTintedChroma)
        << designer::FormatHexColour(colours[key]);
  }
}

// Stripes of blue and yellow 32 pixels wide: no colour reads against both (black on blue is
// 2.4:1, white on yellow 1.1:1); the least scrim that lets every text read is found, and a
// lesser one does not.
TEST(Scrim, ReadsWhereNoColourCan) {
  const Picture picture = Made(924, 574, [](int, int column) {
    return column / 32 % 2 == 0 ? Rgb(0, 0, 255) : Rgb(255, 255, 0);
  });
  const designer::TextBackdrops backdrops = BackdropsOf(picture);
  const designer::ColourSet colours =
      designer::SuggestColours(designer::FramePalette(picture), backdrops);
  ASSERT_LT(designer::MeasureColours(backdrops, colours).worst->ratio, designer::kGoodContrast);
  const int percent = designer::LeastScrimPercent(backdrops, colours);
  ASSERT_GT(percent, 0);
  ASSERT_LE(percent, designer::kMaxScrimPercent);
  const auto reaches = [&](int shade) {
    const designer::ToneContrast contrast =
        designer::MeasureColours(backdrops, colours, designer::ScrimFor(colours, shade));
    return std::all_of(contrast.places.begin(), contrast.places.end(), [](const auto& place) {
      return place.ratio >= designer::RequiredContrast(place.key);
    });
  };
  EXPECT_TRUE(reaches(percent));
  EXPECT_FALSE(reaches(percent - 1));
}

// Stripes of black and white: the best colour alone is a grey that reads on neither, so the
// colours are chosen again for each scrim tried; the least with which every text reads wins.
TEST(Scrim, ChosenTogetherWithTheColours) {
  const Picture picture = Made(924, 574, [](int, int column) {
    return column / 32 % 2 == 0 ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
  });
  const designer::TextBackdrops backdrops = BackdropsOf(picture);
  const std::vector<designer::Colour> palette = designer::FramePalette(picture);
  const designer::ColoursAndScrim chosen =
      designer::SuggestColoursAndScrim(palette, backdrops, {}, std::nullopt);
  EXPECT_GT(chosen.scrim.percent, 0);
  const designer::ToneContrast contrast =
      designer::MeasureColours(backdrops, chosen.colours, chosen.scrim);
  for (const designer::PlaceContrast& place : contrast.places) {
    EXPECT_GE(place.ratio, designer::RequiredContrast(place.key)) << place.place;
  }
  // A colour given stays; a strength given is kept.
  designer::ColourChanges given;
  given[static_cast<std::size_t>(ColourKey::kTitle)] = Rgb(10, 20, 30);
  const designer::ColoursAndScrim fixed =
      designer::SuggestColoursAndScrim(palette, backdrops, given, 20);
  EXPECT_EQ(fixed.colours[ColourKey::kTitle], Rgb(10, 20, 30));
  EXPECT_EQ(fixed.scrim.percent, 20);
}

// Full strength over the frame's rows, a smooth fade without a step beyond them, nothing in the
// middle; the picture itself is not changed.
TEST(Scrim, SoftAndBakedIntoACopy) {
  constexpr int kHeight = 400;
  for (const int row : {0, 50, 92, kHeight - 26, kHeight - 1}) {
    EXPECT_DOUBLE_EQ(designer::ScrimWeight(row, kHeight), 1.0) << row;
  }
  EXPECT_DOUBLE_EQ(designer::ScrimWeight(200, kHeight), 0.0);
  for (int row = 1; row < kHeight; ++row) {
    EXPECT_LT(
        std::abs(designer::ScrimWeight(row, kHeight) - designer::ScrimWeight(row - 1, kHeight)),
        0.05)
        << row;
  }
  const Picture picture = Made(10, kHeight, [](int, int) { return Rgb(200, 100, 0); });
  const Picture shaded =
      designer::WithScrim(picture, {.percent = 50, .darkenTop = true, .darkenStatus = false});
  EXPECT_EQ(picture.Row(0)[2], 200);
  EXPECT_EQ(shaded.Row(0)[2], 100);                    // red darkened by half
  EXPECT_EQ(shaded.Row(kHeight - 1)[0], 128);          // blue lightened by half
  EXPECT_EQ(shaded.Row(200)[1], picture.Row(200)[1]);  // the middle untouched
}

}  // namespace
}  // namespace nerav
