// The built-in mask pictures, light and dark in each language: PNG form, size, alpha bands, page
// colour, labels beside the controls, and differences between the tones only in the tone's texts.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <span>

#include "designer/assets.h"
#include "designer/canvas_setup.h"
#include "tools/draw_masks/mask_layout.h"

namespace nerav::test {
namespace {

namespace masks = nerav::masks;
using designer::Box;

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

QImage Decode(std::span<const std::uint8_t> bytes) {
  QImage picture;
  picture.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
  return picture.convertToFormat(QImage::Format_ARGB32);
}

using designer::Language;

std::span<const std::uint8_t> LightPng(Language language) {
  return language == Language::kEnglish ? designer::assets::EnglishLightMaskPng()
                                        : designer::assets::LightMaskPng();
}
std::span<const std::uint8_t> DarkPng(Language language) {
  return language == Language::kEnglish ? designer::assets::EnglishDarkMaskPng()
                                        : designer::assets::DarkMaskPng();
}

struct Masks {
  explicit Masks(Language language)
      : light(Decode(LightPng(language))), dark(Decode(DarkPng(language))) {}
  QImage light;
  QImage dark;
};

// Every test runs on the Chinese masks and on the English ones.
class MasksTest : public ::testing::TestWithParam<Language> {};

bool Inside(const Box& box, int x, int y) {
  return x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
}

TEST_P(MasksTest, AreEightBitRgbaPngsWithoutInterlace) {
  for (const auto bytes : {LightPng(GetParam()), DarkPng(GetParam())}) {
    ASSERT_GT(bytes.size(), 33u);
    const std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    EXPECT_EQ(BigEndian32(bytes, 12), 0x49484452u);  // IHDR
    EXPECT_EQ(BigEndian32(bytes, 16), 924u);
    EXPECT_EQ(BigEndian32(bytes, 20), 574u);
    EXPECT_EQ(bytes[24], 8);  // bits per channel
    EXPECT_EQ(bytes[25], 6);  // RGBA
    EXPECT_EQ(bytes[28], 0);  // no interlace
  }
}

TEST_P(MasksTest, BandsHaveTheirAlpha) {
  const Masks pictures(GetParam());
  for (const QImage* mask : {&pictures.light, &pictures.dark}) {
    ASSERT_EQ(mask->size(), QSize(masks::kWidth, masks::kHeight));
    int transparentTop = 0;
    int softTop = 0;
    int transparentStatus = 0;
    for (int y = 0; y < masks::kHeight; ++y) {
      for (int x = 0; x < masks::kWidth; ++x) {
        const int alpha = qAlpha(mask->pixel(x, y));
        const bool outline = y == 0 || x == 0 || x == masks::kWidth - 1 || y > masks::kStatusLast;
        const bool page = y >= masks::kPageFirst && y <= masks::kPageLast;
        if (outline || page) {
          ASSERT_EQ(alpha, 255) << x << "," << y;
        } else if (y <= masks::kTopBandLast) {
          transparentTop += alpha == 0;
          softTop += alpha > 0 && alpha < 255;
        } else {
          transparentStatus += alpha == 0;
        }
      }
    }
    const int inner = masks::kWidth - 2;
    EXPECT_GT(transparentTop, inner * 92 / 2);       // mostly see-through
    EXPECT_GT(softTop, 2000);                        // soft, partly transparent drawing
    EXPECT_LT(transparentTop, inner * 92 * 9 / 10);  // with a real frame drawn on it
    EXPECT_GT(transparentStatus, inner * 23 * 8 / 10);
  }
}

TEST_P(MasksTest, PageIsDarkGreyUnderEveryControlWithALabelBeside) {
  const Masks pictures(GetParam());
  const QRgb page = 0xFF000000 | masks::kPageColour;
  // Controls, and where their drawn label lies: beside the box to the right or to the left.
  const struct {
    Box control;
    bool labelRight;
  } controls[] = {
      {designer::kLeftAlignBox, true},     {designer::kRightAlignBox, true},
      {designer::kCentreAlignBox, true},   {designer::kDarkToneBox, true},
      {designer::kLightToneBox, true},     {designer::kLeftStretchBox, false},
      {designer::kRightStretchBox, false}, {designer::kThemeNameBox, false},
  };
  for (const QImage* mask : {&pictures.light, &pictures.dark}) {
    for (const auto& c : controls) {
      const Box on = designer::OnMask(c.control);
      SCOPED_TRACE(std::to_string(on.left) + "," + std::to_string(on.top));
      for (int y = on.top; y < on.top + on.height; ++y) {
        for (int x = on.left; x < on.left + on.width; ++x) ASSERT_EQ(mask->pixel(x, y), page);
      }
      int white = 0;
      const int from = c.labelRight ? on.left + on.width : on.left - 40;
      for (int y = on.top; y < on.top + on.height; ++y) {
        for (int x = from; x < from + 40; ++x) white += qRed(mask->pixel(x, y)) > 0xE0;
      }
      EXPECT_GT(white, 10);
    }
    for (const Box& button :
         {designer::kPreviewButtonBox, designer::kGenerateButtonBox, designer::kAboutButtonBox}) {
      const Box on = designer::OnMask(button);
      for (int y = on.top; y < on.top + on.height; ++y) {
        for (int x = on.left; x < on.left + on.width; ++x) ASSERT_EQ(mask->pixel(x, y), page);
      }
    }
  }
}

TEST_P(MasksTest, TonesDifferOnlyInTheirTexts) {
  const Masks pictures(GetParam());
  std::array<Box, 4> areas{masks::kTitleTextArea, masks::kToolbarLabelArea,
                           masks::kStatusTextAreas[0], masks::kStatusTextAreas[1]};
  std::array<int, 4> blackOnLightWhiteOnDark{};
  for (int y = 0; y < masks::kHeight; ++y) {
    for (int x = 0; x < masks::kWidth; ++x) {
      const QRgb light = pictures.light.pixel(x, y);
      const QRgb dark = pictures.dark.pixel(x, y);
      if (light == dark) continue;
      ASSERT_EQ(qAlpha(light), qAlpha(dark)) << x << "," << y;
      std::size_t area = 0;
      while (area < areas.size() && !Inside(areas[area], x, y)) ++area;
      ASSERT_LT(area, areas.size()) << "differs outside the tone texts at " << x << "," << y;
      if (qAlpha(light) > 200 && qRed(light) < 40 && qRed(dark) > 215) {
        ++blackOnLightWhiteOnDark[area];
      }
    }
  }
  for (std::size_t area = 0; area < areas.size(); ++area) {
    EXPECT_GT(blackOnLightWhiteOnDark[area], 5) << "area " << area;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MasksTest,
                         ::testing::Values(Language::kChinese, Language::kEnglish),
                         [](const ::testing::TestParamInfo<Language>& param) {
                           return param.param == Language::kEnglish ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace nerav::test
