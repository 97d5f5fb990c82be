// Test pictures that show where each pixel came from.
#include "tests/support/pictures.h"

#include <algorithm>
#include <random>

namespace nerav::test {

Bitmap MakeCoded(std::int32_t height, std::int32_t width) {
  Bitmap picture;
  picture.SetSize(height, width);
  for (std::int32_t r = 1; r <= height; ++r) {
    // Rows and columns are 1-based. Code(2, 3) is 2 << 12 | 3 = 0x2003, so any pixel read back
    // shows where it came from.
    for (std::int32_t c = 1; c <= width; ++c) picture.SetPixel(r, c, Code(r, c));
  }
  return picture;
}

Bitmap MakePicture(const std::vector<std::vector<Pixel>>& rows) {
  Bitmap picture;
  const auto height = static_cast<std::int32_t>(rows.size());
  // The width comes from the first row, and no rows give a 0×0 picture; every row must hold at
  // least that many pixels.
  const auto width = height == 0 ? 0 : static_cast<std::int32_t>(rows.front().size());
  picture.SetSize(height, width);
  for (std::int32_t r = 1; r <= height; ++r) {
    for (std::int32_t c = 1; c <= width; ++c) {
      picture.SetPixel(r, c,
                       rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
    }
  }
  return picture;
}

// Inverse of MakePicture: rows top first, 1-based reads turned into 0-based vectors.
std::vector<std::vector<Pixel>> RowsOf(const Bitmap& picture) {
  std::vector<std::vector<Pixel>> rows;
  for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
    rows.emplace_back();
    for (std::int32_t c = 1; c <= picture.GetWidth(); ++c)
      rows.back().push_back(picture.GetPixel(r, c));
  }
  return rows;
}

Bitmap MakeFilled(std::int32_t height, std::int32_t width, Pixel value) {
  Bitmap picture;
  picture.SetSize(height, width);
  for (Pixel& p : picture.Pixels()) p = value;
  return picture;
}

Bitmap MakeRandom(std::int32_t height, std::int32_t width, std::uint32_t seed, int colours) {
  std::mt19937 random(seed);
  std::vector<Pixel> palette;
  // Palette colours are masked to the low 24 bits, matching the random pixels below.
  for (int i = 0; i < colours; ++i) palette.push_back(random() & 0xFFFFFFU);
  Bitmap picture;
  picture.SetSize(height, width);
  for (Pixel& p : picture.Pixels()) {
    // Each pixel draws from the generator in the same order, so the same seed gives the same
    // picture; with colours > 0, a few values repeat often, which makes ties common.
    p = colours > 0 ? palette[random() % palette.size()] : (random() & 0xFFFFFFU);
  }
  return picture;
}

Bitmap MakeLetterF(std::int32_t height, std::int32_t width, Pixel ink, Pixel paper) {
  Bitmap picture;
  picture.SetSize(height, width);
  for (Pixel& p : picture.Pixels()) p = paper;
  // The stem is a quarter of the width, at least one column; a width of 8 gives columns 1 and 2.
  const std::int32_t stem = std::max(1, width / 4);
  for (std::int32_t r = 1; r <= height; ++r) {
    for (std::int32_t c = 1; c <= stem; ++c) picture.SetPixel(r, c, ink);  // the stem
  }
  for (std::int32_t c = 1; c <= width; ++c) picture.SetPixel(1, c, ink);  // top bar
  // The middle bar sits at half the height and spans two thirds of the width: width 8 gives
  // columns 1 to 5, and height 1 puts the bar on row 1.
  const std::int32_t middle = std::max(1, height / 2);
  for (std::int32_t c = 1; c <= (width * 2) / 3; ++c) picture.SetPixel(middle, c, ink);
  return picture;
}

}  // namespace nerav::test
