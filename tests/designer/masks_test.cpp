// The built-in mask pictures in each language: PNG form, size, alpha bands, page colour, labels
// beside the controls; and the frame texts drawn over them at run time, which leave a default
// theme looking exactly as the masks with their texts drawn in did.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <span>

#include "designer/assets.h"
#include "designer/canvas_setup.h"
#include "designer/frame_texts.h"
#include "designer/text_places.h"
#include "tests/designer/qt_application.h"
#include "tests/support/temp_dir.h"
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

std::span<const std::uint8_t> MaskPng(Language language) {
  return language == Language::kEnglish ? designer::assets::EnglishMaskPng()
                                        : designer::assets::MaskPng();
}

// Every test runs on the Chinese masks and on the English ones.
class MasksTest : public ::testing::TestWithParam<Language> {};

bool Inside(const Box& box, int x, int y) {
  return x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
}

TEST_P(MasksTest, AreEightBitRgbaPngsWithoutInterlace) {
  {
    const auto bytes = MaskPng(GetParam());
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
  const QImage picture = Decode(MaskPng(GetParam()));
  for (const QImage* mask : {&picture}) {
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
  const QImage picture = Decode(MaskPng(GetParam()));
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
  for (const QImage* mask : {&picture}) {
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

// Drawn with a tone's template colours, the frame texts leave the canvas as it was when the
// masks carried them (tests/data/masks_with_texts), pixel for pixel; only the address, the
// search hint and the tab's title differ, as they now take the package's colours (the masks had
// fixed greys there): each has come nearer its key's colour.
TEST(FrameTexts, ADefaultThemeLooksAsBefore) {
  test::TestApplication();  // fonts need the application
  const QImage mask = Decode(designer::assets::MaskPng());
  const std::array<Box, 3> recoloured{designer::places::kAddressField,
                                      designer::places::kSearchField, designer::places::kTab};
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const QImage before =
        QImage(QString::fromStdString((test::TestDataDir() / "masks_with_texts" /
                                       (dark ? "mask_dark.png" : "mask_light.png"))
                                          .string()))
            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(before.isNull());
    const designer::ColourSet colours = designer::TemplateColours(dark);
    const QImage now = designer::MaskWithFrameTexts(mask, colours, Language::kChinese)
                           .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(now.size(), before.size());
    std::array<int, 3> inKeyColour{};
    int elsewhere = 0;
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        std::size_t box = 0;
        while (box < recoloured.size() && !Inside(recoloured[box], x, y)) ++box;
        const QRgb pixel = now.pixel(x, y);
        if (box == recoloured.size()) {
          elsewhere += pixel != before.pixel(x, y);
          continue;
        }
        const designer::ColourKey keys[] = {designer::ColourKey::kAddressText,
                                            designer::ColourKey::kSearchHint,
                                            designer::ColourKey::kCurrentTab};
        const designer::Colour key = colours[keys[box]];
        const auto distance = [key](QRgb colour) {
          return std::abs(qRed(colour) - static_cast<int>(key & 0xFF)) +
                 std::abs(qGreen(colour) - static_cast<int>(key >> 8 & 0xFF)) +
                 std::abs(qBlue(colour) - static_cast<int>(key >> 16 & 0xFF));
        };
        // The text's pixels have come nearer the key's colour than the fixed grey was.
        inKeyColour[box] += distance(pixel) + 10 < distance(before.pixel(x, y));
      }
    }
    EXPECT_EQ(elsewhere, 0);
    for (const int count : inKeyColour) EXPECT_GT(count, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MasksTest,
                         ::testing::Values(Language::kChinese, Language::kEnglish),
                         [](const ::testing::TestParamInfo<Language>& param) {
                           return param.param == Language::kEnglish ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace nerav::test
