// Tests of BMP writing: header fields, row order, padding, reuse of the buffer, SaveBmp.
#include <gtest/gtest.h>

#include <fstream>

#include "bitmap/bitmap.h"
#include "bitmap/bmp_format.h"
#include "platform/file.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

using test::MakePicture;

// The 32-bit header field at byte `at`, as bmp::Get32 reads it, made unsigned for the comparisons.
std::uint32_t Field32(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bmp::Get32(bytes.data() + at));
}

TEST(BmpWrite, HeaderFieldsForEachWidth) {
  struct Case {
    std::int32_t height, width;
    std::uint32_t rowBytes;
  };
  for (const Case& c :
       {Case{1, 1, 4}, Case{2, 2, 8}, Case{2, 3, 12}, Case{3, 4, 12}, Case{1, 5, 16}}) {
    SCOPED_TRACE(c.width);
    Bitmap picture;
    picture.SetSize(c.height, c.width);
    const Bytes bytes = picture.ToBmpBytes();
    ASSERT_EQ(bytes.size(), 54 + c.rowBytes * static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // The offsets follow the BMP layout: 2 holds the file size, 6 the reserved bytes, 10 the data
    // offset, 14 the info header size, 18 and 22 the width and a positive (bottom-up) height, 26
    // the planes, 28 the bits, 30 the compression and 34 the image size. 38 to 53 hold the
    // resolution and colour counts, all zero.
    EXPECT_EQ(Field32(bytes, 2), bytes.size());
    EXPECT_EQ(Field32(bytes, 6), 0U);
    EXPECT_EQ(Field32(bytes, 10), 54U);
    EXPECT_EQ(Field32(bytes, 14), 40U);
    EXPECT_EQ(Field32(bytes, 18), static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(Field32(bytes, 22), static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(bytes[26] | bytes[27] << 8, 1);
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);
    EXPECT_EQ(Field32(bytes, 30), 0U);
    EXPECT_EQ(Field32(bytes, 34), c.rowBytes * static_cast<std::uint32_t>(c.height));
    for (std::size_t at = 38; at < 54; at += 4) EXPECT_EQ(Field32(bytes, at), 0U);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 54), picture.HeaderBytes());
  }
}

TEST(BmpWrite, RowsBottomUpBlueGreenRedPadded) {
  // Top byte set on purpose: it never reaches the file.
  Bitmap picture = MakePicture({{0xFF302010U, 0x00060504U}, {0x00090807U, 0xAA0C0B0AU}});
  const Bytes bytes = picture.ToBmpBytes();
  // Each row is two 3-byte pixels plus 2 padding bytes. 0x00090807 is written 09 08 07, its bits
  // 16 to 23 first.
  const Bytes expected = {0x09, 0x08, 0x07, 0x0C, 0x0B, 0x0A, 0, 0,   // picture row 2 first
                          0x30, 0x20, 0x10, 0x06, 0x05, 0x04, 0, 0};  // then row 1
  EXPECT_EQ(Bytes(bytes.begin() + 54, bytes.end()), expected);
}

TEST(BmpWrite, OnePixelFileIs58Bytes) {
  Bitmap picture = MakePicture({{0x112233U}});
  const Bytes bytes = picture.ToBmpBytes();
  ASSERT_EQ(bytes.size(), 58U);
  EXPECT_EQ(Field32(bytes, 2), 58U);
  EXPECT_EQ(Field32(bytes, 34), 4U);
  // 54 header bytes plus one pixel of 3 bytes and 1 padding byte make 58.
  EXPECT_EQ(Bytes(bytes.begin() + 54, bytes.end()), (Bytes{0x11, 0x22, 0x33, 0}));
}

TEST(BmpWrite, RepeatedCallsAgreeAndFollowChanges) {
  Bitmap picture = test::MakeRandom(5, 7, 1);
  const Bytes first = picture.ToBmpBytes();
  EXPECT_EQ(picture.ToBmpBytes(), first);
  // Row 5 is the bottom row of this 5-row picture, so the pixel at (5, 1) is the first one in the
  // file, at byte 54.
  picture.SetPixel(5, 1, 0xFFFFFFU);
  const Bytes changed = picture.ToBmpBytes();
  EXPECT_NE(changed, first);
  EXPECT_EQ(changed[54], 0xFF);  // bottom-left pixel is the first in the file
}

TEST(BmpWrite, SaveBmpTruncatesAndMatchesBytes) {
  test::TempDir dir;
  const std::string path = dir.File("out.bmp");
  Bitmap large = test::MakeRandom(20, 20, 2);
  ASSERT_TRUE(large.SaveBmp(path));
  Bitmap small = test::MakeRandom(2, 3, 3);
  // The 20 x 20 file is 54 + 60 x 20 = 1254 bytes and the 2 x 3 one is 54 + 12 x 2 = 78, so
  // without truncation the tail of the old file would remain.
  ASSERT_TRUE(small.SaveBmp(path));
  // A shorter picture over a longer file leaves no stale bytes behind.
  EXPECT_EQ(platform::ReadWholeFile(path), small.ToBmpBytes());
}

TEST(BmpWrite, SaveBmpReportsUnwritableFile) {
  test::TempDir dir;
  Bitmap picture = test::MakeRandom(2, 2, 4);
  EXPECT_FALSE(picture.SaveBmp(dir.File("missing-folder/out.bmp")));
  // Writing to a path that names a folder must fail rather than succeed.
  EXPECT_FALSE(picture.SaveBmp(dir.path().string()));  // a folder, not a file
}

}  // namespace
}  // namespace nerav
