// Tests of the frame texts' contrast: luminance, the templates' colours, both tones measured on
// made pictures with the ratios worked out by hand, and the tone chosen.
#include "designer/contrast.h"

#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "designer/paint_preview.h"

namespace nerav {
namespace {

using designer::ToneContrast;

constexpr double kTolerance = 5e-4;

Bitmap Filled(std::int32_t height, std::int32_t width, Pixel colour) {
  Bitmap picture;
  picture.SetSize(height, width);
  std::fill(picture.Pixels().begin(), picture.Pixels().end(), colour);
  return picture;
}

// By hand: a level v/255 = c is linear c / 12.92 up to 0.04045, else ((c + 0.055) / 1.055)^2.4;
// luminance = 0.2126 R + 0.7152 G + 0.0722 B.
//   #003300 (light tab text): 0.7152 x ((0.2 + 0.055) / 1.055)^2.4 = 0.7152 x 0.033105 = 0.023677
//   #006392 (dark tab text): 0.7152 x 0.124772 + 0.0722 x 0.287441 = 0.109990
//   grey #808080: ((0.501961 + 0.055) / 1.055)^2.4 = 0.215861; #333333: 0.033105
// The fields lay white at 215/255 over the picture: black becomes 215 (0.679542), grey 128
// becomes 235 (0.830770), #333333 becomes 223 (0.737513).
TEST(Contrast, LuminanceAndRatio) {
  EXPECT_DOUBLE_EQ(designer::RelativeLuminance(0xFFFFFF), 1.0);
  EXPECT_DOUBLE_EQ(designer::RelativeLuminance(0), 0.0);
  EXPECT_NEAR(designer::RelativeLuminance(0x003300), 0.023677, 1e-6);
  EXPECT_NEAR(designer::RelativeLuminance(0x926300), 0.109990, 1e-6);
  EXPECT_NEAR(designer::RelativeLuminance(0x808080), 0.215861, 1e-6);
  EXPECT_DOUBLE_EQ(designer::ContrastRatio(0, 1), 21.0);
  EXPECT_DOUBLE_EQ(designer::ContrastRatio(1, 0), 21.0);
}

struct UniformCase {
  const char* name;
  Pixel colour;
  double lightWorst;
  const char* lightPlace;
  double darkWorst;
  const char* darkPlace;
  bool darkChosen;
};

// The band a uniform picture shows: every cell measures the picture's own colour, the fields'
// white or the current tab's panel over it. Each text is weighed against what it must reach
// (4.5:1, the separators 3:1); the worst is the lowest share of that.
//   white: light address hint #ccffcc (0.887190) on the field's white: 1.05 / 0.937190 = 1.1204;
//          dark title 1.05 / 1.05 = 1 (first of title, toolbar, status).
//   black: light title 0.05 / 0.05 = 1; dark toolbar hover #000000 on black 1, its next worst
//          (tabs, separators 0.159990 / 0.05 = 3.1998 of 4.5) beats light's next (1 again).
//   grey:  light address hint on 235 (0.830770): 0.937190 / 0.880770 = 1.0640; dark inactive
//          title #006392: 0.265861 / 0.159990 = 1.6617 (first of it, separators, tabs), which
//          is the larger share: dark is chosen.
TEST(Contrast, UniformPictures) {
  for (const UniformCase& c : {
           UniformCase{"white", 0xFFFFFF, 1.1204, "address hint", 1.0, "title", false},
           UniformCase{"black", 0x000000, 1.0, "title", 1.0, "toolbar hover", true},
           UniformCase{"grey", 0x808080, 1.0640, "address hint", 1.6617, "inactive title", true},
       }) {
    const designer::ToneChoice choice = designer::ChooseTone(Filled(574, 924, c.colour));
    ASSERT_TRUE(choice.light.worst && choice.darkTone.worst) << c.name;
    EXPECT_EQ(choice.light.places.size(), designer::kColourKeyCount) << c.name;
    EXPECT_NEAR(choice.light.worst->ratio, c.lightWorst, kTolerance) << c.name;
    EXPECT_EQ(choice.light.worst->place, c.lightPlace) << c.name;
    EXPECT_NEAR(choice.darkTone.worst->ratio, c.darkWorst, kTolerance) << c.name;
    EXPECT_EQ(choice.darkTone.worst->place, c.darkPlace) << c.name;
    EXPECT_EQ(choice.dark, c.darkChosen) << c.name;
  }
}

// The fields measure their texts on their white fill, the current tab on its panel: on black
// the field becomes 215 (0.679542), the panel (140 x 240 + 115 x 0) / 255 = 132 (0.230740).
//   dark address text #000000: 0.729542 / 0.05 = 14.5908; current tab #000000: 0.280740 / 0.05
//   = 5.6148; light current tab #002101 (0.010921): 0.280740 / 0.060921 = 4.6083.
TEST(Contrast, PanelsLieOverThePicture) {
  const Bitmap black = Filled(574, 924, 0);
  const ToneContrast dark = designer::MeasureTone(black, true);
  const ToneContrast light = designer::MeasureTone(black, false);
  auto ratio = [](const ToneContrast& tone, designer::ColourKey key) {
    return tone.places[static_cast<std::size_t>(key)].ratio;
  };
  EXPECT_NEAR(ratio(dark, designer::ColourKey::kAddressText), 14.5908, kTolerance);
  EXPECT_NEAR(ratio(dark, designer::ColourKey::kSearchText), 14.5908, kTolerance);
  EXPECT_NEAR(ratio(dark, designer::ColourKey::kCurrentTab), 5.6148, kTolerance);
  EXPECT_NEAR(ratio(light, designer::ColourKey::kCurrentTab), 4.6083, 2e-3);
}

// Each text is judged against its worst cell: a title box half white, half black reads 1:1 in
// either tone however the rest of it looks.
TEST(Contrast, TheWorstCellCounts) {
  Bitmap band = Filled(574, 924, 0xFFFFFF);
  for (int row = 1; row <= 30; ++row) {
    for (int col = 1; col <= 190; ++col) band.SetPixel(row, col, 0);
  }
  for (const bool dark : {false, true}) {
    const ToneContrast tone = designer::MeasureTone(band, dark);
    EXPECT_NEAR(tone.places[0].ratio, 1.0, kTolerance) << dark;
  }
}

// A 924 x 574 picture, white above row 300 and #333333 below, laid out by the preview: the top
// band sees white, the status bar #333333.
//   light: address hint 1.1204 on white as above (worst), status 0.083105 / 0.05 = 1.6621;
//   dark: title on white 1 (worst). Light wins.
TEST(Contrast, BrightTopOverDarkBottomThroughThePreview) {
  Bitmap picture = Filled(574, 924, 0xFFFFFF);
  for (int row = 301; row <= 574; ++row) {
    for (int col = 1; col <= 924; ++col) picture.SetPixel(row, col, 0x333333);
  }
  const Bitmap band = designer::PaintPreview(picture.ToBmpBytes(), {});
  const designer::ToneChoice choice = designer::ChooseTone(band);
  ASSERT_TRUE(choice.light.worst && choice.darkTone.worst);
  EXPECT_EQ(choice.light.worst->place, "address hint");
  EXPECT_NEAR(choice.light.worst->ratio, 1.1204, kTolerance);
  EXPECT_NEAR(choice.light.places.back().ratio, 1.6621, kTolerance);  // the status bar
  EXPECT_EQ(choice.darkTone.worst->place, "title");
  EXPECT_NEAR(choice.darkTone.worst->ratio, 1.0, kTolerance);
  EXPECT_FALSE(choice.dark);
  EXPECT_EQ(designer::English(designer::DescribeToneChoice(choice)),
            "tone light, worst text contrast 1.12:1 at the address hint");
}

// A picture 20 rows high reaches only the top of the title box and the status texts' bottom;
// uncovered pixels are not counted, and a picture that reaches no place measures nothing.
TEST(Contrast, OnlyCoveredPixelsCount) {
  Bitmap band = Filled(574, 924, 0xFF000000U);
  EXPECT_FALSE(designer::MeasureTone(band, false).worst.has_value());
  EXPECT_EQ(designer::English(designer::DescribeToneChoice(designer::ChooseTone(band))),
            "tone light, nothing measured: the picture reaches no text place");
  for (int row = 1; row <= 20; ++row) {
    for (int col = 1; col <= 924; ++col) band.SetPixel(row, col, 0);
  }
  // The title's two texts alone: white 21:1, the inactive title's #006392 3.1998:1.
  const ToneContrast dark = designer::MeasureTone(band, true);
  ASSERT_TRUE(dark.worst.has_value());
  ASSERT_EQ(dark.places.size(), 2U);
  EXPECT_NEAR(dark.places[0].ratio, 21.0, kTolerance);
  EXPECT_EQ(dark.worst->place, "inactive title");
  EXPECT_NEAR(dark.worst->ratio, 3.1998, kTolerance);
}

}  // namespace
}  // namespace nerav
