// EXIF orientations turn the stored picture upright: a 2 x 3 picture of letters a..f.
#include <gtest/gtest.h>

#include <string>

#include "platform/convert/decoded_picture.h"
#include "platform/convert/exif.h"

namespace platform::convert {
namespace {

// Stored picture:  a b c
//                  d e f    (each pixel's blue byte holds its letter)
DecodedPicture Letters() {
  std::optional<DecodedPicture> picture = DecodedPicture::Create(3, 2);
  const char* rows[] = {"abc", "def"};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) picture->Row(y)[3 * x] = static_cast<std::uint8_t>(rows[y][x]);
  }
  return std::move(*picture);
}

std::string Rows(const DecodedPicture& picture) {
  std::string text;
  for (int y = 0; y < picture.Height(); ++y) {
    if (y > 0) text += '/';
    for (int x = 0; x < picture.Width(); ++x) text += static_cast<char>(picture.Row(y)[3 * x]);
  }
  return text;
}

TEST(ConverterOrient, EachOrientationAsTheTagDescribes) {
  const std::pair<int, const char*> cases[] = {
      {1, "abc/def"},  {2, "cba/fed"},  {3, "fed/cba"},  {4, "def/abc"}, {5, "ad/be/cf"},
      {6, "da/eb/fc"}, {7, "fc/eb/da"}, {8, "cf/be/ad"}, {0, "abc/def"}, {9, "abc/def"},
  };
  for (const auto& [orientation, expected] : cases) {
    const std::optional<DecodedPicture> turned = Orient(Letters(), orientation);
    ASSERT_TRUE(turned);
    EXPECT_EQ(Rows(*turned), expected) << "orientation " << orientation;
  }
}

TEST(ConverterExif, OrientationTagFoundInEitherByteOrder) {
  const std::vector<std::uint8_t> little = {
      'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42,   0,    8, 0, 0, 0, 2, 0, 0x0F, 0x01, 2, 0,
      1,   0,   0,   0,   0, 0, 0,   0,   0x12, 0x01, 3, 0, 1, 0, 0, 0, 6,    0,    0, 0};
  const std::vector<std::uint8_t> big = {'E', 'x', 'i',  'f',  0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,
                                         0,   1,   0x01, 0x12, 0, 3, 0,   0,   0, 1,  0, 8, 0, 0};
  EXPECT_EQ(ExifOrientation(little), 6);
  EXPECT_EQ(ExifOrientation(big), 8);
  // Cut before the entry, a wrong type, an offset outside the data: no orientation.
  EXPECT_EQ(ExifOrientation(std::span(little).first(30)), 1);
  std::vector<std::uint8_t> wrongType = big;
  wrongType[19] = 4;
  EXPECT_EQ(ExifOrientation(wrongType), 1);
  std::vector<std::uint8_t> farOffset = big;
  farOffset[12] = 0x7F;
  EXPECT_EQ(ExifOrientation(farOffset), 1);
}

}  // namespace
}  // namespace platform::convert
