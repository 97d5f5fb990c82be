// BMP sources of every common kind through the converter's own decoder, the BMP Suite and the
// PngSuite cross-checked, and refusals of damaged or oversized files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/convert/decoders.h"
#include "tests/platform/sample_files.h"
#include "tests/support/bmp_files.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;
using platform::convert::Data;

using test::BmpFields;

// The file of the header fields with the given pixel data.
FileBytes Build(BmpFields fields, const FileBytes& data) {
  // The pixel bytes go in as the header's rows, so BuildBmp lays out one file from the fields and
  // the data; fields is a copy, so the case stays unchanged.
  fields.rows = data;
  return BuildBmp(fields);
}

// The decoded picture as 0x00RRGGBB values, top row first.
std::vector<std::vector<std::uint32_t>> Decode(const FileBytes& file) {
  // A refused file gives no canvas and so an empty result, which is what every refusal check below
  // tests with empty().
  const auto canvas = platform::convert::DecodeBmp(Data(file.data(), file.size()));
  if (!canvas) return {};
  std::vector<std::vector<std::uint32_t>> rows;
  for (int y = 0; y < canvas->Height(); ++y) {
    const std::uint8_t* row = canvas->Row(y);
    rows.emplace_back();
    for (int x = 0; x < canvas->Width(); ++x) {
      // The canvas holds three bytes a pixel with red in the third and blue in the first; they are
      // packed here into the 0x00RRGGBB order of the constants below.
      rows.back().push_back(std::uint32_t{row[3 * x + 2]} << 16 |
                            std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x]);
    }
  }
  return rows;
}

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                        kBlack = 0;

// The data are the pixel bytes as stored, so the bottom row comes first unless the height is
// negative, while expected lists the top row first; name becomes the test's name.
struct BmpCase {
  const char* name;
  BmpFields header;
  FileBytes data;
  std::vector<std::vector<std::uint32_t>> expected;  // top row first
};

class BmpKind : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpKind, DecodesToTheExpectedPixels) {
  const BmpCase& c = GetParam();
  EXPECT_EQ(Decode(Build(c.header, c.data)), c.expected);
}

// Cutting half the data plus one byte leaves every case short, even the four-byte ones: Bits1's
// eight bytes lose five, so its bottom row is kept and its top row is lost. The decoder must
// refuse the file rather than fill the gap.
TEST_P(BmpKind, CutFileCannotBeRead) {
  const BmpCase& c = GetParam();
  FileBytes file = Build(c.header, c.data);
  file.resize(file.size() - (c.data.size() / 2 + 1));
  EXPECT_TRUE(Decode(file).empty());
}

// Worked case Bits1: the first stored row is the bottom one, and its bits 1, 0, 1 pick white,
// black and white from the two-entry palette, giving the second expected row. In Bits16Default555
// the bytes 00 7C make 0x7C00, full red, and 10 00 make 0x0010, 16 of 31 in blue, which decodes as
// 0x84. In Bits8IndexBeyondPaletteIsBlack, index 7 lies past the two palette entries and comes out
// black.
INSTANTIATE_TEST_SUITE_P(
    Converter, BmpKind,
    testing::Values(
        // 3 x 2, rows bottom-up; 1 bit: bits from the most significant, rows padded to 4 bytes.
        BmpCase{"Bits1",
                {3, 2, 1, 0, 40, {}, {kBlack, kWhite}},
                {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0},
                {{kBlack, kWhite, kBlack}, {kWhite, kBlack, kWhite}}},
        BmpCase{"Bits2",
                {5, 1, 2, 0, 40, {}, {kRed, kGreen, kBlue, kWhite}},
                {0b11100100, 0b11000000, 0, 0},
                {{kWhite, kBlue, kGreen, kRed, kWhite}}},
        BmpCase{"Bits4",
                {3, 1, 4, 0, 40, {}, {kRed, kGreen, kBlue}},
                {0x21, 0x00, 0, 0},
                {{kBlue, kGreen, kRed}}},
        BmpCase{"Bits8IndexBeyondPaletteIsBlack",
                {2, 1, 8, 0, 40, {}, {kRed, kGreen}},
                {1, 7, 0, 0},
                {{kGreen, kBlack}}},
        BmpCase{
            "Bits8Os2Core", {2, 1, 8, 0, 12, {}, {kRed, kGreen}}, {1, 0, 0, 0}, {{kGreen, kRed}}},
        BmpCase{"Bits16Default555", {2, 1, 16, 0}, {0x00, 0x7C, 0x10, 0x00}, {{kRed, 0x000084}}},
        BmpCase{"Bits16Fields565",
                {2, 1, 16, 3, 40, {0xF800, 0x07E0, 0x001F}},
                {0xE0, 0x07, 0x00, 0xF8},
                {{kGreen, kRed}}},
        BmpCase{"Bits24BottomUp", {1, 2, 24}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}, {{kRed}, {kBlue}}},
        BmpCase{"Bits24TopDown", {1, -2, 24}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}, {{kBlue}, {kRed}}},
        BmpCase{"Bits32PaddingByteIgnored",
                {2, 1, 32},
                {1, 2, 3, 0x55, 0xFF, 0, 0, 0x99},
                {{0x030201, kBlue}}},
        // Alpha from a V5 header's mask: opaque red, transparent (white) and half-covered blue.
        BmpCase{"Bits32AlphaFieldsOverWhite",
                {3, 1, 32, 3, 124, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}},
                {0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0x80},
                {{kRed, kWhite, 0x7F7FFF}}},
        // RLE8: a run, a literal run of three (padded), end of row; a delta; end of picture.
        BmpCase{"Rle8",
                {5, 2, 8, 1, 40, {}, {kBlack, kRed, kGreen, kBlue}},
                {2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 3, 0, 1, 3, 0, 1},
                {{kBlack, kBlack, kBlack, kBlue, kBlack}, {kRed, kRed, kGreen, kBlue, kRed}}},
        // RLE4: a run alternating two indexes, a literal run of three nibbles, end of picture.
        BmpCase{"Rle4",
                {5, 1, 4, 2, 40, {}, {kBlack, kRed, kGreen, kBlue}},
                {2, 0x12, 0, 3, 0x31, 0x20, 0, 1},
                {{kRed, kGreen, kBlue, kRed, kGreen}}}),
    [](const testing::TestParamInfo<BmpCase>& p) { return std::string(p.param.name); });

TEST(ConverterBmp, OversizedPicturesAreRefusedFromTheHeader) {
  // 10001 x 10000 pixels with next to no data: refused before any pixel is allocated.
  EXPECT_TRUE(Decode(Build({10001, 10000, 24}, {0, 0, 0, 0})).empty());
  // A negative or zero width is refused even though 64 bytes of data are given.
  EXPECT_TRUE(Decode(Build({-5, 3, 24}, FileBytes(64, 0))).empty());
  EXPECT_TRUE(Decode(Build({0, 3, 24}, FileBytes(64, 0))).empty());
  // 10000 x 10000, exactly 100,000,000 pixels, is the accepted size, while 100,000,001 on either
  // side alone is not.
  EXPECT_TRUE(platform::convert::SizeAccepted(10000, 10000));
  EXPECT_FALSE(platform::convert::SizeAccepted(100'000'001, 1));
  EXPECT_FALSE(platform::convert::SizeAccepted(1, 100'000'001));
  // Each side here is below 100,000,001, but the product, 2 to the 32nd, is far past the limit and
  // must still be refused.
  EXPECT_FALSE(platform::convert::SizeAccepted(65536, 65536));
}

// The whole file is read and handed to the converter; an empty optional means the file was
// refused.
std::optional<Rgba> ConvertFile(const fs::path& path) {
  return DecodeWithConverter(ReadFileBytes(path.string()));
}

// Files of the BMP Suite that hold the same picture in different encodings.
TEST(ConverterBmpSuite, EncodingsOfOnePictureAgree) {
  const fs::path suite = TestDataDir() / "bmpsuite";
  // Without the data folder every loop below would fail on a missing path, so the test stops here
  // with a plain message.
  ASSERT_TRUE(fs::is_directory(TestDataDir())) << "test data missing: " << TestDataDir();
  // Each reference file maps to files of the same picture in other encodings: palettes, RLE,
  // top-down rows, OS/2 and newer headers, bit fields, odd offsets and embedded profiles.
  const std::map<std::string, std::vector<std::string>> same = {
      {"g/pal8.bmp",
       {"g/pal8-0.bmp", "g/pal8os2.bmp", "g/pal8rle.bmp", "g/pal8topdown.bmp", "g/pal8v4.bmp",
        "g/pal8v5.bmp", "q/pal8offs.bmp", "q/pal8os2-hs.bmp", "q/pal8os2-sz.bmp", "q/pal8os2sp.bmp",
        "q/pal8os2v2-16.bmp", "q/pal8os2v2-40sz.bmp", "q/pal8os2v2-sz.bmp", "q/pal8os2v2.bmp",
        "q/pal8oversizepal.bmp"}},
      {"g/rgb24.bmp",
       {"g/rgb24pal.bmp", "g/rgb32.bmp", "g/rgb32bf.bmp", "g/rgb32bfdef.bmp", "q/rgb24largepal.bmp",
        "q/rgb24lprof.bmp", "q/rgb24png.bmp", "q/rgb24prof.bmp", "q/rgb32-xbgr.bmp",
        "q/rgb32fakealpha.bmp", "q/rgb32h52.bmp", "q/rgb24jpeg.bmp"}},
      {"g/pal4.bmp", {"g/pal4rle.bmp"}},
      {"g/pal1.bmp", {"g/pal1wb.bmp"}},
      {"g/rgb16.bmp", {"g/rgb16bfdef.bmp", "q/rgb16faketrns.bmp"}},
      {"g/rgb16-565.bmp", {"g/rgb16-565pal.bmp"}},
      {"q/rgba32-1.bmp", {"q/rgba32-2.bmp", "q/rgba32abf.bmp", "q/rgba32h56.bmp"}},
  };
  for (const auto& [reference, others] : same) {
    const std::optional<Rgba> expected = ConvertFile(suite / reference);
    ASSERT_TRUE(expected) << reference;
    for (const std::string& other : others) {
      const std::optional<Rgba> got = ConvertFile(suite / other);
      ASSERT_TRUE(got) << other;
      // The JPEG-encoded file can only be close, so it may differ by a mean of 5; every other
      // encoding must match exactly.
      if (other.find("jpeg") != std::string::npos)
        EXPECT_LE(MeanDifference(*got, *expected), 5) << other;
      else
        EXPECT_EQ(MaxDifference(*got, *expected), 0) << other;
    }
  }
  // Beyond the pairs, every file in the g folder must be read.
  for (const auto& entry : fs::directory_iterator(suite / "g")) {
    EXPECT_TRUE(ConvertFile(entry.path())) << entry.path();
  }
}

TEST(ConverterBmpSuite, DamagedFilesAreRefusedOrReadWithoutHarm) {
  ASSERT_TRUE(fs::is_directory(TestDataDir())) << "test data missing: " << TestDataDir();
  const fs::path bad = TestDataDir() / "bmpsuite" / "b";
  // These four must be refused outright.
  for (const char* name : {"badbitcount.bmp", "badwidth.bmp", "reallybig.bmp", "shortfile.bmp"}) {
    EXPECT_FALSE(ConvertFile(bad / name)) << name;
  }
  // The result is ignored: for every other damaged file the decoder may refuse or read it, as long
  // as it returns.
  for (const auto& entry : fs::directory_iterator(bad)) ConvertFile(entry.path());  // no crash
}

// The PngSuite's own BMP conversions (32-bit, alpha over white like ours) match its PNGs.
TEST(ConverterPngSuite, PngsMatchTheSuitesBmpsAndCorruptFilesAreRefused) {
  ASSERT_TRUE(fs::is_directory(TestDataDir())) << "test data missing: " << TestDataDir();
  const fs::path suite = TestDataDir() / "pngsuite";
  // Each BMP is paired with the PNG of the same stem, and their pixels may differ by at most one.
  for (const auto& entry : fs::directory_iterator(suite / "bmp")) {
    const std::string stem = entry.path().stem().string();
    const std::optional<Rgba> fromPng = ConvertFile(suite / "png" / (stem + ".png"));
    const std::optional<Rgba> fromBmp = ConvertFile(entry.path());
    ASSERT_TRUE(fromPng && fromBmp) << stem;
    EXPECT_LE(MaxDifference(*fromPng, *fromBmp), 1) << stem;
  }
  // Files whose names start with x must be refused; all others must be read.
  for (const auto& entry : fs::directory_iterator(suite / "png")) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(ConvertFile(entry.path()).has_value(), name[0] != 'x') << name;
  }
}

}  // namespace
}  // namespace nerav::test
