// RaggedFrame and ClearBmpScratch.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::RowsOf;

// Returns a picture of the given size with every pixel set to 0xFFFFFF, white with a zero top
// byte. The RaggedFrame tests build a second one to compare against, because the call paints in
// place.
Bitmap White(std::int32_t height, std::int32_t width) {
  Bitmap picture;
  picture.SetSize(height, width);
  for (Pixel& p : picture.Pixels()) p = 0xFFFFFF;
  return picture;
}

// Nine rows, or nine columns, is one short of the size the frame needs. Neither picture may
// change, whatever the seed.
TEST(RaggedFrame, PicturesUnderTenPixelsAreLeftAlone) {
  for (const auto& [height, width] : std::vector<std::pair<int, int>>{{9, 100}, {100, 9}}) {
    Bitmap picture = White(height, width);
    picture.RaggedFrame(0, 7);
    EXPECT_EQ(RowsOf(picture), RowsOf(White(height, width)));
  }
}

// The frame a seed gives, drawn from the documented draws through the checked accessors;
// `last` receives the last thickness drawn.
Bitmap ExpectedFrame(Bitmap picture, Pixel colour, std::uint64_t seed, std::int32_t& last) {
  // Seeded the same way as RaggedFrame, this generator must yield the same sequence of draws. Any
  // mismatch in seeding or order fails the comparison in the test below.
  std::mt19937_64 generator(seed);
  const auto draw = [&] {
    // Values from usable up to UINT64_MAX are drawn again, so that each remainder 0 to 5 comes up
    // equally often.
    const std::uint64_t usable = UINT64_MAX - UINT64_MAX % 6;
    std::uint64_t d = generator();
    while (d >= usable) d = generator();
    return last = static_cast<std::int32_t>(d % 6);
  };
  const std::int32_t h = picture.GetHeight(), w = picture.GetWidth();
  // The draw order has to match RaggedFrame's exactly. For each row, the left thickness comes
  // first and then the right. After all rows, each column draws its top thickness and then its
  // bottom one, so `last` ends as the bottom thickness of the last column.
  for (std::int32_t r = 1; r <= h; ++r) {
    // A thickness of 0 paints nothing. The largest draw, 5, paints columns 1 to 5 on the left or
    // the last five columns on the right.
    for (std::int32_t t = draw(), j = 1; j <= t; ++j) picture.SetPixelChecked(r, j, colour);
    for (std::int32_t t = draw(), j = 1; j <= t; ++j) picture.SetPixelChecked(r, w + 1 - j, colour);
  }
  for (std::int32_t c = 1; c <= w; ++c) {
    for (std::int32_t t = draw(), k = 1; k <= t; ++k) picture.SetPixelChecked(k, c, colour);
    for (std::int32_t t = draw(), k = 1; k <= t; ++k) picture.SetPixelChecked(h + 1 - k, c, colour);
  }
  return picture;
}

TEST(RaggedFrame, PaintsTheSeedsThicknessesAndKeepsTheLast) {
  for (const std::uint64_t seed : {42U, 7U, 123456789U}) {
    Bitmap picture = White(23, 31);
    picture.RaggedFrame(0x123456, seed);
    std::int32_t last = -1;
    EXPECT_EQ(RowsOf(picture), RowsOf(ExpectedFrame(White(23, 31), 0x123456, seed, last))) << seed;
    // ScratchCount is expected to report the final thickness drawn, the bottom of column 31.
    EXPECT_EQ(picture.ScratchCount(), last) << seed;
    // Only the five outer pixels of each side may be painted.
    for (std::int32_t r = 6; r <= 23 - 5; ++r) {
      for (std::int32_t c = 6; c <= 31 - 5; ++c) ASSERT_EQ(picture.GetPixel(r, c), 0xFFFFFFU);
    }
  }
}

TEST(RaggedFrame, ASeedGivesTheSameFrameAndDefaultsToBlack) {
  // The same seed must repeat the frame, and a neighbouring seed must change it. With colour 0 the
  // painted pixels are black.
  Bitmap first = White(12, 14), second = White(12, 14), third = White(12, 14);
  first.RaggedFrame(0, 99);
  second.RaggedFrame(0, 99);
  third.RaggedFrame(0, 100);
  EXPECT_EQ(RowsOf(first), RowsOf(second));
  EXPECT_NE(RowsOf(first), RowsOf(third));
  // Fresh seeds differ from call to call (2 x 12 + 2 x 14 draws each).
  Bitmap fresh = White(12, 14), another = White(12, 14);
  // With no arguments, the call uses its own seed and the default colour.
  fresh.RaggedFrame();
  another.RaggedFrame();
  EXPECT_NE(RowsOf(fresh), RowsOf(another));
  // Any draw above 0 paints at least one pixel 0, so a black pixel shows that the default colour
  // is black.
  bool black = false;
  for (Pixel p : fresh.Pixels()) black = black || p == 0;
  EXPECT_TRUE(black);
}

TEST(ClearBmpScratch, GivesTheBufferBackAndTheNextEncodingIsWholeAgain) {
  Bitmap picture = test::MakeLetterF(7, 5);
  // Clearing before any encoding must be harmless and leave the scratch size at 0.
  picture.ClearBmpScratch();  // nothing to release yet
  EXPECT_EQ(picture.BmpScratchSize(), 0U);
  const Bytes first = picture.ToBmpBytes();
  // The size is 54 header bytes plus 7 rows of 16 bytes each: 5 pixels at 3 bytes make 15, padded
  // to 16.
  EXPECT_EQ(first.size(), 54U + 7 * 16);
  // The encoding leaves behind a scratch buffer exactly as large as the bytes it returned.
  EXPECT_EQ(picture.BmpScratchSize(), first.size());
  picture.ClearBmpScratch();
  EXPECT_EQ(picture.BmpScratchSize(), 0U);
  // After the buffer is released, encoding again must produce byte for byte the same result.
  EXPECT_EQ(picture.ToBmpBytes(), first);
}

}  // namespace
}  // namespace nerav
