// Tests of BMP reading: 24-bit and palette files, header fields honoured, refusals, pasting.
#include <gtest/gtest.h>

#include <filesystem>

#include "bitmap/bitmap.h"
#include "bitmap/bmp_format.h"
#include "platform/file.h"
#include "tests/support/bmp_files.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

using test::BmpFields;
using test::MakeCoded;
using test::MakePicture;
using test::RowsOf;

// The file test::BuildBmp makes, in the store the readers take.
Bytes BmpFile(const BmpFields& fields) {
  const std::vector<std::uint8_t> file = test::BuildBmp(fields);
  return Bytes(file.begin(), file.end());
}

// With `palettes` true the bytes go through ReadBmp, and with false through ReadBmp24. Both read
// from an in-memory File, not from disk.
bool ReadWith(Bitmap& picture, const Bytes& file, bool palettes = true) {
  platform::File memory = platform::File::InMemory(file);
  return palettes ? picture.ReadBmp(memory) : picture.ReadBmp24(memory);
}

TEST(BmpRead, RoundTripOfWrittenFiles) {
  // Pairs are (height, width). Widths 1, 3, 4 and 5 give rows of 3, 9, 12 and 15 bytes, padded to
  // 4, 12, 12 and 16. This covers every padding length from 0 to 3 bytes.
  for (auto [height, width] : {std::pair{1, 1}, {2, 3}, {4, 1}, {3, 4}, {7, 5}}) {
    SCOPED_TRACE(testing::Message() << height << "x" << width);
    Bitmap written = test::MakeRandom(height, width, 7);
    Bitmap read;
    // The same written bytes are read twice, through LoadBmpBytes and through ReadBmp, and both
    // must give back the written pixels.
    read.LoadBmpBytes(written.ToBmpBytes());
    EXPECT_EQ(RowsOf(read), RowsOf(written));
    Bitmap viaReadBmp;
    EXPECT_TRUE(ReadWith(viaReadBmp, written.ToBmpBytes()));
    EXPECT_EQ(RowsOf(viaReadBmp), RowsOf(written));
  }
}

TEST(BmpRead, PixelBytesAndRowOrder) {
  // 2 x 1 picture: the first file row is the bottom picture row; bytes are blue, green, red.
  const Bytes file = BmpFile({.width = 1, .height = 2, .rows = {16, 32, 48, 0, 1, 2, 3, 0}});
  Bitmap picture;
  ASSERT_TRUE(ReadWith(picture, file));
  // The first byte of each file pixel lands in bits 16 to 23, so the bottom row's 16, 32, 48 reads
  // as 0x102030.
  EXPECT_EQ(RowsOf(picture), (std::vector<std::vector<Pixel>>{{0x010203U}, {0x102030U}}));
}

TEST(BmpRead, HonoursLargerInfoHeaderAndDataOffset) {
  // A 124-byte info header and rows that start 10 bytes after it.
  const Bytes file = BmpFile({.width = 1,
                              .height = 1,
                              .infoSize = 124,
                              .rows = {1, 2, 3, 0},
                              .dataOffset = 14 + 124 + 10});
  Bitmap picture;
  ASSERT_TRUE(ReadWith(picture, file));
  EXPECT_EQ(picture.GetPixel(1, 1), 0x010203U);
  // An offset past the end of the file is not believed: rows follow the header.
  Bytes lying = BmpFile({.width = 1, .height = 1, .rows = {4, 5, 6, 0}});
  // Byte 10 is the data offset field. 5000 is far past the end of this 58-byte file.
  bmp::Put32(&lying[10], 5000);
  ASSERT_TRUE(ReadWith(picture, lying));
  EXPECT_EQ(picture.GetPixel(1, 1), 0x040506U);
}

TEST(BmpRead, PaletteDepths) {
  // As the file stores them (0x00RRGGBB): black, red, green, blue.
  const std::vector<std::uint32_t> palette = {0x000000U, 0xFF0000U, 0x00FF00U, 0x0000FFU};
  struct Case {
    std::uint16_t bits;
    std::vector<std::uint8_t> row;  // one file row
    std::vector<Pixel> expected;
  };
  // Each row indexes the palette. For 1 bit, 0b1011 gives red, black, red, red. For 4 bits, the
  // nibbles 1, 2, 3, 0 give red, green, blue, black. A stored 0xFF0000, which is red, reads as the
  // pixel 0x0000FF.
  const Case cases[] = {
      {1, {0b10110000, 0, 0, 0}, {0x0000FFU, 0, 0x0000FFU, 0x0000FFU}},
      {4, {0x12, 0x30, 0, 0}, {0x0000FFU, 0x00FF00U, 0xFF0000U, 0}},
      {8, {3, 2, 1, 0}, {0xFF0000U, 0x00FF00U, 0x0000FFU, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    std::vector<std::uint32_t> full = palette;
    // The palette is fitted to 2 to the power of the depth. It shrinks to black and red for 1 bit
    // and is padded with black to 16 or 256 entries.
    full.resize(std::size_t{1} << c.bits, 0);
    const Bytes file =
        BmpFile({.width = 4, .height = 1, .bits = c.bits, .palette = full, .rows = c.row});
    Bitmap picture;
    ASSERT_TRUE(ReadWith(picture, file));
    EXPECT_EQ(RowsOf(picture), std::vector<std::vector<Pixel>>{c.expected});
    // The header afterwards equals that of a 24-bit 1 x 4 picture, so the palette file's own
    // header is not kept.
    EXPECT_EQ(picture.HeaderBytes(), MakeCoded(1, 4).HeaderBytes());  // rebuilt as 24-bit
  }
}

TEST(BmpRead, ShortPaletteAndV4HeaderAreHonoured) {
  // Two palette entries announced by the colour count, a 108-byte info header.
  const Bytes file = BmpFile({.width = 2,
                              .height = 1,
                              .bits = 8,
                              .infoSize = 108,
                              .palette = {0x332211U, 0x665544U},
                              .coloursUsed = 2,
                              .rows = {1, 0, 0, 0}});
  // Only two colours follow the 108-byte header. Row bytes 1 and 0 pick 0x665544 and 0x332211,
  // which read back with red in the low byte as 0x445566 and 0x112233.
  Bitmap picture;
  ASSERT_TRUE(ReadWith(picture, file));
  EXPECT_EQ(RowsOf(picture), (std::vector<std::vector<Pixel>>{{0x445566U, 0x112233U}}));
}

TEST(BmpRead, ShortFilesReadMissingBytesAsBlack) {
  Bytes file = MakePicture({{0x010101U, 0x020202U}, {0x030303U, 0x040404U}}).ToBmpBytes();
  // The 54-byte header, the 8-byte bottom row (6 pixel bytes plus 2 padding), then 3 bytes: the
  // top row's first pixel only.
  file.resize(54 + 8 + 3);  // the bottom row and one pixel of the top row
  Bitmap picture;
  ASSERT_TRUE(ReadWith(picture, file));
  EXPECT_EQ(RowsOf(picture),
            (std::vector<std::vector<Pixel>>{{0x010101U, 0}, {0x030303U, 0x040404U}}));
}

TEST(BmpRead, RefusalsLeaveThePictureUnchanged) {
  // Every case carries 64 bytes of row data, so a refusal comes from the header fields and not
  // from missing rows.
  auto withSize = [](std::int32_t width, std::int32_t height, std::uint16_t bits = 24,
                     std::uint32_t compression = 0) {
    return BmpFile({.width = width,
                    .height = height,
                    .bits = bits,
                    .compression = compression,
                    .rows = std::vector<std::uint8_t>(64, 0x55)});
  };
  Bytes notBm = withSize(2, 2);
  // Breaks the second byte of the "BM" signature.
  notBm[1] = 'X';
  // 10001 x 10000 is 100,010,000 pixels, just over the limit. 65536 x 65537 is 4,295,032,832,
  // which is past 2^32 (4,294,967,296).
  const std::pair<const char*, Bytes> cases[] = {
      {"no signature", notBm},
      {"shorter than 3 bytes", Bytes{'B', 'M'}},
      {"empty", Bytes{}},
      {"zero width", withSize(0, 4)},
      {"top-down", withSize(4, -4)},
      {"both negative", withSize(-4, -4)},
      {"over 100 million pixels", withSize(10001, 10000)},
      {"product past 32 bits", withSize(65536, 65537)},
      {"16 bits", withSize(2, 2, 16)},
      {"32 bits", withSize(2, 2, 32)},
      {"RLE8", withSize(2, 2, 8, 1)},
      {"2 bits", withSize(2, 2, 2)},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    // Each case starts from a filled 3 x 4 picture with a header, so a refusal that cleared,
    // resized or re-headed it would show.
    Bitmap picture = MakeCoded(3, 2);
    const Bytes header = picture.HeaderBytes();
    EXPECT_FALSE(ReadWith(picture, file));
    EXPECT_EQ(RowsOf(picture), RowsOf(MakeCoded(3, 2)));
    EXPECT_EQ(picture.HeaderBytes(), header);
  }
}

TEST(BmpRead, ExactlyOneHundredMillionPixelsIsAccepted) {
  // 10000 x 10000 is exactly 100 million pixels. No rows follow, and as a short file it still
  // reads, through ReadBmp24.
  const Bytes file = BmpFile({.width = 10000, .height = 10000, .rows = {}});
  Bitmap picture;
  EXPECT_TRUE(ReadWith(picture, file, false));
  EXPECT_EQ(picture.GetHeight(), 10000);
}

TEST(BmpRead, LoadersByFileName) {
  test::TempDir dir;
  Bitmap written = test::MakeRandom(3, 5, 9);
  const std::string path = dir.File("picture.bmp");
  ASSERT_TRUE(written.SaveBmp(path));
  for (bool palettes : {false, true}) {
    Bitmap read;
    EXPECT_TRUE(palettes ? read.LoadBmp(path) : read.LoadBmp24(path));
    EXPECT_EQ(RowsOf(read), RowsOf(written));
    // A missing file fails and leaves the picture read just before untouched.
    EXPECT_FALSE(palettes ? read.LoadBmp(dir.File("missing.bmp"))
                          : read.LoadBmp24(dir.File("missing.bmp")));
    EXPECT_EQ(RowsOf(read), RowsOf(written));
  }
  Bitmap upper;
  ASSERT_TRUE(written.SaveBmp(dir.File("UPPER.BMP")));
  // LoadImage also opens a file whose name has the extension in upper case.
  EXPECT_TRUE(upper.LoadImage(dir.File("UPPER.BMP")));
  EXPECT_EQ(RowsOf(upper), RowsOf(written));
}

TEST(BmpRead, PasteBmpPlacesAndRefuses) {
  test::TempDir dir;
  const std::string patch = dir.File("patch.bmp");
  ASSERT_TRUE(MakePicture({{1, 2}, {3, 4}}).SaveBmp(patch));

  Bitmap picture;
  picture.SetSize(3, 4);
  // Row 1 and column 2 are offsets from the top-left corner. The patch's first pixel lands at (2,
  // 3) in the picture's 1-based coordinates.
  EXPECT_TRUE(picture.PasteBmp(patch, 1, 2));
  EXPECT_EQ(RowsOf(picture),
            (std::vector<std::vector<Pixel>>{{0, 0, 0, 0}, {0, 0, 1, 2}, {0, 0, 3, 4}}));

  Bitmap never;
  // A picture that was never sized refuses any paste.
  EXPECT_FALSE(never.PasteBmp(patch, 0, 0));
  // Each position makes the 2 x 2 patch overhang the 3 x 4 target. Column 3 plus width 2 passes 4,
  // row 2 plus height 2 passes 3, and negative offsets are refused too. The target must be left as
  // it was.
  const std::pair<int, int> refused[] = {{0, 3}, {2, 0}, {-1, 0}, {0, -1}};
  for (auto [row, col] : refused) {
    SCOPED_TRACE(testing::Message() << row << "," << col);
    Bitmap target = MakeCoded(3, 4);
    EXPECT_FALSE(target.PasteBmp(patch, row, col));
    EXPECT_EQ(RowsOf(target), RowsOf(MakeCoded(3, 4)));
  }
  EXPECT_FALSE(picture.PasteBmp(dir.File("missing.bmp"), 0, 0));
}

// The BMP Suite: every file this reader is meant to read gives the same picture as its plain
// 8-bit or 24-bit sibling, and no file, however bad, crashes it.
TEST(BmpRead, BmpSuite) {
  const auto suite = test::TestDataDir() / "bmpsuite";
  ASSERT_TRUE(std::filesystem::is_directory(suite)) << "test data missing: " << suite;
  auto load = [&](const char* name) {
    Bitmap picture;
    EXPECT_TRUE(picture.LoadBmp((suite / "g" / name).string())) << name;
    return RowsOf(picture);
  };
  const auto pal8 = load("pal8.bmp");
  // These three files differ from pal8.bmp only in their palette count or header version, so each
  // must decode to the same pixels.
  for (const char* name : {"pal8-0.bmp", "pal8v4.bmp", "pal8v5.bmp"})
    EXPECT_EQ(load(name), pal8) << name;
  EXPECT_EQ(load("rgb24pal.bmp"), load("rgb24.bmp"));
  // pal8.bmp is 64 rows of 127 pixels.
  EXPECT_EQ(pal8.size(), 64U);
  EXPECT_EQ(pal8.front().size(), 127U);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(suite)) {
    if (!entry.is_regular_file()) continue;
    Bitmap picture;
    // Results are ignored here: each file is only fed to both readers.
    picture.LoadBmp(entry.path().string());
    picture.LoadBmp24(entry.path().string());
  }
}

}  // namespace
}  // namespace nerav
