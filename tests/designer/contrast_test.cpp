// Tests of the frame texts' contrast: luminance, the templates' colours, both tones measured on
// made pictures with the ratios worked out by hand, and the tone chosen.
#include "designer/contrast.h"

#include <gtest/gtest.h>

#include "bitmap/bitmap.h"
#include "designer/ini_templates.h"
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

TEST(Contrast, ColoursComeFromTheTemplates) {
  const auto light = designer::IniTemplate(false);
  const auto dark = designer::IniTemplate(true);
  EXPECT_EQ(designer::IniColour(light, "tabbar_text_color"), 0x003300U);
  EXPECT_EQ(designer::IniColour(dark, "tabbar_text_color"), 0x926300U);  // #006392
  EXPECT_EQ(designer::IniColour(dark, "frame_border_title_activate_color"), 0xFFFFFFU);
  EXPECT_EQ(designer::IniColour(light, "search_bar_tip_text_color"), 0xAAAAAAU);
  EXPECT_EQ(designer::IniColour(light, "toolbar_text_color"), 0U);  // not the Hover key's
  EXPECT_EQ(designer::IniColour(light, "no_such_key"), std::nullopt);
  const std::string broken = "[theme]\r\nstatusbar_text_color = #12345\r\n";
  EXPECT_EQ(
      designer::IniColour({reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size()},
                          "statusbar_text_color"),
      std::nullopt);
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

// The band a uniform picture shows: every place measures the picture's own colour.
//   white: light title, toolbar, status 21; tab 1.05 / 0.073677 = 14.2515 (worst); fields 21.
//          dark title 1.05 / 1.05 = 1 (worst, first of title, toolbar, status).
//   black: light title 0.05 / 0.05 = 1 (worst); dark tab 0.159990 / 0.05 = 3.1998 (worst),
//          title 21, fields 0.729542 / 0.05 = 14.5908.
//   grey:  light title 0.265861 / 0.05 = 5.3172, tab 0.265861 / 0.073677 = 3.6085 (worst);
//          dark title 1.05 / 0.265861 = 3.9494, tab 0.265861 / 0.159990 = 1.6617 (worst).
TEST(Contrast, UniformPictures) {
  for (const UniformCase& c : {
           UniformCase{"white", 0xFFFFFF, 14.2515, "tab", 1.0, "title", false},
           UniformCase{"black", 0x000000, 1.0, "title", 3.1998, "tab", true},
           UniformCase{"grey", 0x808080, 3.6085, "tab", 1.6617, "tab", false},
       }) {
    const designer::ToneChoice choice = designer::ChooseTone(Filled(574, 924, c.colour));
    ASSERT_TRUE(choice.light.worst && choice.darkTone.worst) << c.name;
    EXPECT_EQ(choice.light.places.size(), 6U) << c.name;
    EXPECT_NEAR(choice.light.worst->ratio, c.lightWorst, kTolerance) << c.name;
    EXPECT_EQ(choice.light.worst->place, c.lightPlace) << c.name;
    EXPECT_NEAR(choice.darkTone.worst->ratio, c.darkWorst, kTolerance) << c.name;
    EXPECT_EQ(choice.darkTone.worst->place, c.darkPlace) << c.name;
    EXPECT_EQ(choice.dark, c.darkChosen) << c.name;
  }
}

TEST(Contrast, FieldsMeasureTheirTextOnTheirFill) {
  const ToneContrast black = designer::MeasureTone(Filled(574, 924, 0), true);
  ASSERT_EQ(black.places[2].place, "address bar");
  EXPECT_NEAR(black.places[2].ratio, 14.5908, kTolerance);
  EXPECT_NEAR(black.places[3].ratio, 14.5908, kTolerance);
}

// A 924 x 574 picture, white above row 300 and #333333 below, laid out by the preview: the top
// band sees white, the status bar #333333.
//   light: status 0.083105 / 0.05 = 1.6621 (worst); dark: title on white 1 (worst). Light wins.
TEST(Contrast, BrightTopOverDarkBottomThroughThePreview) {
  Bitmap picture = Filled(574, 924, 0xFFFFFF);
  for (int row = 301; row <= 574; ++row) {
    for (int col = 1; col <= 924; ++col) picture.SetPixel(row, col, 0x333333);
  }
  const Bitmap band = designer::PaintPreview(picture.ToBmpBytes(), {});
  const designer::ToneChoice choice = designer::ChooseTone(band);
  ASSERT_TRUE(choice.light.worst && choice.darkTone.worst);
  EXPECT_EQ(choice.light.worst->place, "status bar");
  EXPECT_NEAR(choice.light.worst->ratio, 1.6621, kTolerance);
  EXPECT_EQ(choice.darkTone.worst->place, "title");
  EXPECT_NEAR(choice.darkTone.worst->ratio, 1.0, kTolerance);
  EXPECT_FALSE(choice.dark);
  EXPECT_EQ(designer::DescribeToneChoice(choice),
            "light, worst text contrast 1.66:1 at the status bar");
}

// A picture 20 rows high reaches only the top of the title box and the status texts' bottom;
// uncovered pixels are not counted, and a picture that reaches no place measures nothing.
TEST(Contrast, OnlyCoveredPixelsCount) {
  Bitmap band = Filled(574, 924, 0xFF000000U);
  EXPECT_FALSE(designer::MeasureTone(band, false).worst.has_value());
  EXPECT_EQ(designer::DescribeToneChoice(designer::ChooseTone(band)),
            "light, nothing measured: the picture reaches no text place");
  for (int row = 1; row <= 20; ++row) {
    for (int col = 1; col <= 924; ++col) band.SetPixel(row, col, 0);
  }
  const ToneContrast dark = designer::MeasureTone(band, true);
  ASSERT_TRUE(dark.worst.has_value());
  EXPECT_EQ(dark.places.size(), 1U);  // the title alone
  EXPECT_NEAR(dark.worst->ratio, 21.0, kTolerance);
}

}  // namespace
}  // namespace nerav
