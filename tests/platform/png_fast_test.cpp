// The fast PNG writer: its files decode with libpng, zlib and the converter's own reader to
// the picture written; its Huffman codes stay within Deflate's limits; both bit packers agree.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "platform/convert/decoders.h"
#include "platform/convert/deflate_fast.h"
#include "platform/convert/encoders.h"

namespace nerav::test {
namespace {

using platform::convert::DecodedPicture;

// Noise barely compresses, Flat is one value per channel, Photo is a gradient with grain, and
// Screen is flat panels with lines.
enum class Content { kNoise, kFlat, kPhoto, kScreen };

// Every sample of the picture from `sample(x, y, channel)`.
template <class Sample>
DecodedPicture Draw(int width, int height, Sample sample) {
  std::optional<DecodedPicture> canvas = DecodedPicture::Create(width, height);
  EXPECT_TRUE(canvas);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Channel c goes to byte 3x + c, and RgbOf reads those bytes as blue, green, red. So channel
      // 0 here is blue.
      for (int c = 0; c < 3; ++c) canvas->Row(y)[3 * x + c] = sample(x, y, c);
    }
  }
  return std::move(*canvas);
}

DecodedPicture Make(Content content, int width, int height) {
  // The seed comes from the size, so each case draws the same picture on every run; for example
  // 333 × 7 seeds 10330.
  std::mt19937 random(static_cast<unsigned>(width * 31 + height));
  switch (content) {
    case Content::kNoise:
      return Draw(width, height,
                  [&](int, int, int) { return static_cast<std::uint8_t>(random()); });
    case Content::kFlat:
      return Draw(width, height, [](int, int, int c) { return static_cast<std::uint8_t>(40 + c); });
    case Content::kPhoto:  // smooth shading with a little grain
      return Draw(width, height, [&](int x, int y, int c) {
        // For example x 6, y 4, c 2 gives 6·3/3 + 4/2 + (0..5), a value of 8..13.
        return static_cast<std::uint8_t>((x * (c + 1) / 3 + y / 2 + random() % 6) & 0xFF);
      });
    case Content::kScreen:  // flat panels with thin lines and scattered marks
      return Draw(width, height, [&](int x, int y, int c) {
        // Lines of value 30 fall every 29 rows and every 97 columns. About one sample in 50 is
        // random. Panels step by 40 every 200 columns, with channels 20 apart.
        if (y % 29 == 0 || x % 97 == 0) return std::uint8_t{30};
        if (random() % 50 == 0) return static_cast<std::uint8_t>(random());
        return static_cast<std::uint8_t>(x / 200 * 40 + c * 20 + 100);
      });
  }
  // Reached only for a value outside the four enumerators.
  return Draw(width, height, [](int, int, int) { return std::uint8_t{0}; });
}

std::vector<std::uint8_t> RgbOf(const DecodedPicture& canvas) {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const std::uint8_t* bgr = canvas.Row(y) + 3 * x;
      // The canvas stores blue, green, red; the order is reversed to match libpng's PNG_FORMAT_RGB
      // output.
      rgb.insert(rgb.end(), {bgr[2], bgr[1], bgr[0]});
    }
  }
  return rgb;
}

std::optional<std::vector<std::uint8_t>> ReadWithLibpng(const platform::Bytes& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows; buffer size comes from PNG_IMAGE_SIZE for 8-bit
  // RGB. Any refusal by libpng gives nullopt.
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return std::nullopt;
  return rgb;
}

// PNG stores chunk lengths and CRCs big-endian.
std::uint32_t Read32(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         at[3];
}

// The rows as zlib inflates the IDAT chunks (each chunk's CRC checked): filter type and samples
// per row; empty when zlib refuses the stream or it does not end where the chunks do.
std::vector<std::uint8_t> InflateRows(const platform::Bytes& file, std::size_t expected) {
  std::vector<std::uint8_t> stream;
  // Starts after the 8-byte signature. Each chunk needs at least 12 bytes: a 4-byte length, a
  // 4-byte type, then the data and a 4-byte CRC taken over type and data.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = Read32(&file[at]);
    const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    if (crc32(0, &file[at + 4], length + 4) != Read32(&file[at + 8 + length])) return {};
    if (type == "IDAT") stream.insert(stream.end(), &file[at + 8], &file[at + 8 + length]);
    at += 12 + length;
  }
  // One byte is kept beyond the expected size. A stream that inflates to just one byte too many
  // still comes back Z_OK with a size that fails the caller's check.
  std::vector<std::uint8_t> rows(expected + 1);
  uLongf size = rows.size();
  if (uncompress(rows.data(), &size, stream.data(), stream.size()) != Z_OK) return {};
  rows.resize(size);
  return rows;
}

struct Case {
  Content content;
  int width;
  int height;
};

class PngFast : public testing::TestWithParam<Case> {};

TEST_P(PngFast, DecodesToThePictureWithEveryReader) {
  const auto [content, width, height] = GetParam();
  const DecodedPicture picture = Make(content, width, height);
  const std::optional<platform::Bytes> file = platform::convert::EncodePngFast(picture);
  ASSERT_TRUE(file);
  const std::vector<std::uint8_t> rgb = RgbOf(picture);

  const auto libpng = ReadWithLibpng(*file);
  ASSERT_TRUE(libpng) << "libpng refused the file";
  EXPECT_TRUE(*libpng == rgb) << "libpng";

  const std::optional<DecodedPicture> own = platform::convert::DecodePicture(*file);
  ASSERT_TRUE(own) << "the converter refused the file";
  EXPECT_TRUE(RgbOf(*own) == rgb) << "the converter";

  // Each PNG row is one filter byte plus 3 bytes per pixel; width 333 gives 1000 bytes a row, 7000
  // for 7 rows.
  const std::size_t lineBytes = 1 + 3 * static_cast<std::size_t>(width);
  const std::vector<std::uint8_t> rows = InflateRows(*file, lineBytes * height);
  ASSERT_EQ(rows.size(), lineBytes * height) << "zlib";
  // PNG defines only filter types 0 to 4.
  for (int y = 0; y < height; ++y) EXPECT_LE(rows[lineBytes * y], 4) << "filter of row " << y;
}

// The sizes cover single-pixel rows and columns, odd widths such as 257 and 1001, and a 2047-wide
// screen picture.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PngFast,
    testing::Values(Case{Content::kNoise, 1, 1}, Case{Content::kPhoto, 1, 1},
                    Case{Content::kNoise, 1, 257}, Case{Content::kPhoto, 1, 1001},
                    Case{Content::kNoise, 257, 1}, Case{Content::kFlat, 1001, 1},
                    Case{Content::kPhoto, 333, 7}, Case{Content::kNoise, 5, 3},
                    Case{Content::kFlat, 641, 480}, Case{Content::kNoise, 700, 600},
                    Case{Content::kPhoto, 1001, 701}, Case{Content::kScreen, 2047, 300}));

// A photo-like picture comes out smaller than its samples, a flat one tiny.
TEST(PngFastSize, CompressesWhatCompresses) {
  const DecodedPicture photo = Make(Content::kPhoto, 1001, 701);
  const DecodedPicture flat = Make(Content::kFlat, 1001, 701);
  // Counts samples only, without the filter bytes. For 1001 × 701 that is 2105103, so the flat
  // file must stay under 21051 bytes.
  const std::size_t raw = 3 * 1001 * 701;
  EXPECT_LT(platform::convert::EncodePngFast(photo)->size(), raw * 7 / 10);
  EXPECT_LT(platform::convert::EncodePngFast(flat)->size(), raw / 100);
}

TEST(PngFastBeside, RunsWorkBesideCompression) {
  for (const auto& [width, height] : {std::pair{700, 600}, {3, 2}}) {
    bool ran = false;
    const DecodedPicture picture = Make(Content::kPhoto, width, height);
    // The callback must be called for both a large and a tiny picture. The file made with it must
    // equal, byte for byte, the one made without it.
    const auto beside = platform::convert::EncodePngFast(picture, [&ran] { ran = true; });
    EXPECT_TRUE(ran) << width << " x " << height;
    EXPECT_EQ(*beside, *platform::convert::EncodePngFast(picture)) << width << " x " << height;
  }
}

// Counts that grow like the Fibonacci numbers would give codes as long as there are symbols:
// the lengths must still be within the limit and make a complete code.
TEST(HuffmanLengths, StayWithinTheLimitAndComplete) {
  std::vector<std::uint32_t> fibonacci(40);
  fibonacci[0] = fibonacci[1] = 1;
  for (std::size_t i = 2; i < fibonacci.size(); ++i)
    fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
  // There are 286 symbols, and only every third one is used, with count i·i + 1 (symbol 3 gets
  // 10). Each unused symbol must get length 0.
  std::vector<std::uint32_t> withUnused(286, 0);
  for (std::size_t i = 0; i < withUnused.size(); i += 3)
    withUnused[i] = static_cast<std::uint32_t>(i * i + 1);
  for (const auto& [counts, limit] :
       {std::pair{fibonacci, 15}, {fibonacci, 7}, {withUnused, 15}, {withUnused, 9}}) {
    std::vector<std::uint8_t> lengths(counts.size());
    platform::convert::deflate::BuildCodeLengths(counts, limit, lengths);
    double kraft = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      EXPECT_EQ(counts[i] == 0, lengths[i] == 0) << "symbol " << i;
      EXPECT_LE(lengths[i], limit);
      if (lengths[i] != 0) kraft += std::ldexp(1.0, -lengths[i]);
    }
    // A Kraft sum of exactly 1 means a complete prefix code with no code space left unused.
    EXPECT_DOUBLE_EQ(kraft, 1.0) << "limit " << limit;
  }
}

TEST(LiteralPackers, WriteTheSameBits) {
  if (!platform::convert::deflate::HaveAvx2Packer()) GTEST_SKIP() << "no AVX2 here";
  std::mt19937 random(5);
  std::vector<std::uint32_t> counts(256);
  for (auto& count : counts) count = static_cast<std::uint32_t>(1 + random() % 5000);
  std::vector<std::uint8_t> lengths(256);
  std::vector<std::uint16_t> codes(256);
  platform::convert::deflate::BuildCodeLengths(counts, 15, lengths);
  platform::convert::deflate::CanonicalCodes(lengths, codes);
  platform::convert::deflate::LiteralTable table;
  // Each entry holds the code in bits 0..15 and its length from bit 16.
  for (int i = 0; i < 256; ++i) table[i] = codes[i] | (std::uint32_t{lengths[i]} << 16);
  std::vector<std::uint8_t> data(1003);
  for (auto& byte : data) byte = static_cast<std::uint8_t>(random());
  // The sink starts with 0, 3 or 7 bits already pending, holding 0x5 when nonzero. This checks
  // that both packers join a partial byte the same way.
  for (const unsigned startBits : {0u, 3u, 7u}) {
    std::vector<std::uint8_t> portable(4096), avx2(4096);
    platform::convert::deflate::BitSink a{portable.data(), startBits == 0 ? 0u : 0x5u, startBits};
    platform::convert::deflate::BitSink b{avx2.data(), startBits == 0 ? 0u : 0x5u, startBits};
    platform::convert::deflate::PackLiteralsPortable(data.data(), data.size(), table, a);
    platform::convert::deflate::PackLiteralsAvx2(data.data(), data.size(), table, b);
    // The packers must agree on where output ends, on the pending bit count and value, and on
    // every byte written.
    EXPECT_EQ(a.out - portable.data(), b.out - avx2.data());
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.pending, b.pending);
    EXPECT_TRUE(std::equal(portable.data(), a.out, avx2.data())) << "from bit " << startBits;
  }
}

}  // namespace
}  // namespace nerav::test
