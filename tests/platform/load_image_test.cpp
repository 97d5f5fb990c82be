// Bitmap::LoadImage and PasteImage through the converter: pixels land where they belong, a
// failure changes nothing, and runs at the same time in one folder do not clash.
#include <gtest/gtest.h>

#include <thread>

#include "bitmap/bitmap.h"
#include "tests/platform/sample_files.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

// Packs the RGB bytes at 0-based (x, y) into a Pixel: red in bits 0..7, green in 8..15, blue in
// 16..23. That is the layout GetPixel's results are compared in.
Pixel PixelOf(const Rgba& picture, int x, int y) {
  const std::uint8_t* p = picture.At(x, y);
  return Pixel{p[0]} | Pixel{p[1]} << 8 | Pixel{p[2]} << 16;
}

TEST(LoadImage, ReadsAPngThroughTheConverter) {
  const TempDir dir(true);
  const Rgba picture = MakeSample(9, 5);
  WriteFileBytes("picture.PNG", PngFile(picture, PngKind::kRgb8));
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.LoadImage("picture.PNG"));
  ASSERT_EQ(bitmap.GetHeight(), 5);
  ASSERT_EQ(bitmap.GetWidth(), 9);
  // GetPixel takes (row, column) counted from 1. So (1, 1) is picture (0, 0), (5, 9) is the
  // bottom-right (8, 4), and (2, 7) is x 6, y 1. The file is named with an upper-case ".PNG" and
  // still loads.
  EXPECT_EQ(bitmap.GetPixel(1, 1), PixelOf(picture, 0, 0));
  EXPECT_EQ(bitmap.GetPixel(5, 9), PixelOf(picture, 8, 4));
  EXPECT_EQ(bitmap.GetPixel(2, 7), PixelOf(picture, 6, 1));
}

TEST(LoadImage, FailureLeavesThePictureAsItWas) {
  const TempDir dir(true);
  // A full PNG signature followed by three stray bytes: it looks like a PNG but cannot be decoded.
  WriteFileBytes("broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3});
  const Bitmap before = MakeLetterF(5, 4);
  Bitmap bitmap = before.Clone();
  EXPECT_FALSE(bitmap.LoadImage("broken.png"));
  EXPECT_FALSE(bitmap.LoadImage("missing.jpg"));
  EXPECT_FALSE(bitmap.PasteImage("broken.png", 0, 0));
  // Both the pixel rows and the header bytes must match the clone. A failed load or paste may
  // neither repaint nor resize the bitmap.
  EXPECT_EQ(RowsOf(bitmap), RowsOf(before));
  EXPECT_EQ(bitmap.HeaderBytes(), before.HeaderBytes());
}

TEST(PasteImage, PastesAGifAtTheOffsetAndNothingElse) {
  const TempDir dir(true);
  Rgba frame = MakeSample(3, 2);
  WriteFileBytes("patch.gif", GifFile(frame, 3, 2, 0, 0, false));
  // The bitmap is 4 rows by 6 columns. Pasting the 3 × 2 GIF at offset (1, 2) covers rows 2..3 and
  // columns 3..5 counted from 1; every other pixel must keep 0x123456.
  Bitmap bitmap = MakeFilled(4, 6, 0x123456);
  ASSERT_TRUE(bitmap.PasteImage("patch.gif", 1, 2));
  for (std::int32_t r = 1; r <= 4; ++r) {
    for (std::int32_t c = 1; c <= 6; ++c) {
      const bool pasted = r >= 2 && r <= 3 && c >= 3 && c <= 5;
      if (!pasted) {
        EXPECT_EQ(bitmap.GetPixel(r, c), 0x123456U) << r << ", " << c;
      }
    }
  }
  EXPECT_EQ(bitmap.GetPixel(2, 3), 0xFFFFFFu) << "red 0 is the GIF's transparent colour: white";
  // The GIF's bottom-right pixel (2, 1) lands at row 1 + 2, column 2 + 3.
  EXPECT_EQ(bitmap.GetPixel(3, 5), PixelOf(frame, 2, 1));
  const Bitmap pasted = bitmap.Clone();
  // Row offset 3 with a frame 2 high would reach row 5 of a 4-row bitmap. The paste is refused
  // whole, and the earlier result stays unchanged row by row.
  EXPECT_FALSE(bitmap.PasteImage("patch.gif", 3, 0)) << "one row would stick out";
  EXPECT_EQ(RowsOf(bitmap), RowsOf(pasted));
}

// Four threads each load their own WebP twenty times in the same folder. A thread records its
// width only if every load succeeded with the width 20 + i. A failure, or a picture belonging to
// another run, leaves a 0 in widths. Each thread writes only its own element.
TEST(LoadImage, RunsAtTheSameTimeInOneFolderEachGetTheirOwnPicture) {
  const TempDir dir(true);
  constexpr int kRuns = 4;
  for (int i = 0; i < kRuns; ++i) {
    WriteFileBytes("p" + std::to_string(i) + ".webp",
                   WebpLosslessFile(MakeSample(20 + i, 10), false));
  }
  std::vector<int> widths(kRuns, 0);
  std::vector<std::thread> runs;
  runs.reserve(kRuns);
  for (int i = 0; i < kRuns; ++i) {
    runs.emplace_back([i, &widths] {
      for (int repeat = 0; repeat < 20; ++repeat) {
        Bitmap bitmap;
        if (!bitmap.LoadImage("p" + std::to_string(i) + ".webp") || bitmap.GetWidth() != 20 + i)
          return;
      }
      widths[static_cast<std::size_t>(i)] = 20 + i;
    });
  }
  for (auto& run : runs) run.join();
  EXPECT_EQ(widths, (std::vector<int>{20, 21, 22, 23}));
}

}  // namespace
}  // namespace nerav::test
