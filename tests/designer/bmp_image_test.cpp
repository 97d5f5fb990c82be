// The canvas's fast BMP road gives what Qt's own reader gives, and refuses what it must not read.
#include "platform/qt/bmp_image.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "bitmap/bitmap.h"
#include "platform/file.h"
#include "tests/designer/qt_application.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

// This limit is far above every picture here. The refusal test shows the limit is compared with
// the pixel count: a 4 x 5 picture fails with 19 and passes with 20.
constexpr std::int64_t kLimit = 100'000'000;

// Qt's own decode is the reference. Converting it to Format_RGB32 lets QImage equality compare it
// with the fast reader's result.
QImage QtRead(std::span<const std::uint8_t> bytes) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).read().convertToFormat(QImage::Format_RGB32);
}

TEST(BmpImage, MatchesQtOnOurBmpsOfEveryRowPadding) {
  TestApplication();
  // A 24-bit BMP row of 3 * width bytes is padded to a multiple of 4. Widths 1, 2, 3 and 4 need 3,
  // 2, 1 and 0 pad bytes; 5 (15 bytes) and 301 (903 bytes) need 1 each.
  for (const std::int32_t width : {1, 2, 3, 4, 5, 301}) {
    Bitmap picture = MakeRandom(7, width, static_cast<std::uint32_t>(width));
    const Bytes bytes = picture.ToBmpBytes();
    const QImage fast = platform::ReadBmp24Image(bytes, kLimit);
    ASSERT_FALSE(fast.isNull()) << width;
    EXPECT_EQ(fast, QtRead(bytes)) << width;
    // Image point (0, 6) is picture pixel (7, 1); QRgb has red in bits 16-23.
    const Pixel p = picture.GetPixel(7, 1);
    // Pixel keeps red in its low byte and blue in bits 16-23, so red and blue are swapped to
    // compare with the QRgb.
    EXPECT_EQ(fast.pixel(0, 6) & 0xFFFFFFU, (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF));
  }
}

TEST(BmpImage, MatchesQtOnSuiteFiles) {
  const auto suite = TestDataDir() / "bmpsuite" / "g";
  ASSERT_TRUE(std::filesystem::is_directory(suite)) << "test data missing: " << suite;
  for (const char* name : {"rgb24.bmp", "rgb24pal.bmp"}) {
    const auto bytes = platform::ReadWholeFile((suite / name).string());
    ASSERT_TRUE(bytes.has_value()) << name;
    const QImage fast = platform::ReadBmp24Image(*bytes, kLimit);
    ASSERT_FALSE(fast.isNull()) << name;
    EXPECT_EQ(fast, QtRead(*bytes)) << name;
  }
}

TEST(BmpImage, RefusesWhatItMustNotRead) {
  Bitmap picture = MakeCoded(4, 5);
  const Bytes good = picture.ToBmpBytes();
  // Returns a copy of the good bytes with one byte changed, so each refusal differs from a
  // readable file in one place.
  auto with = [&](std::size_t at, std::uint8_t value) {
    Bytes bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // The offsets follow the BMP header: 0 is the signature, 10 the data offset, 14 the info header
  // size, 18 the width, 26 the planes, 28 the bits per pixel and 30 the compression.
  const std::vector<Bytes> refused = {
      Bytes(good.begin(), good.end() - 1),  // one byte short
      with(0, 'X'),                         // not BM
      with(28, 32),                         // 32 bits
      with(30, 1),                          // RLE
      with(26, 2),                          // two planes
      with(18, 0),                          // width 0
      with(14, 12),                         // OS/2 header
      with(10, 200),                        // data beyond the end
  };
  for (std::size_t i = 0; i < refused.size(); ++i) {
    EXPECT_TRUE(platform::ReadBmp24Image(refused[i], kLimit).isNull()) << i;
  }
  EXPECT_TRUE(platform::ReadBmp24Image(good, 19).isNull());
  EXPECT_FALSE(platform::ReadBmp24Image(good, 20).isNull());
}

}  // namespace
}  // namespace nerav::test
