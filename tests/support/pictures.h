// Test pictures that show where each pixel came from, and BMP files built by hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav::test {

// Every pixel encodes its own position: row << 12 | col.
Bitmap MakeCoded(std::int32_t height, std::int32_t width);
inline Pixel Code(std::int32_t row, std::int32_t col) {
  return static_cast<Pixel>(row << 12 | col);
}

// A picture from rows of pixel values, top row first.
Bitmap MakePicture(const std::vector<std::vector<Pixel>>& rows);
std::vector<std::vector<Pixel>> RowsOf(const Bitmap& picture);

// Every pixel the same value.
Bitmap MakeFilled(std::int32_t height, std::int32_t width, Pixel value);

// Random pixels (colour bytes only) from a fixed seed; `colours` > 0 limits them to that many
// distinct values, which makes ties common.
Bitmap MakeRandom(std::int32_t height, std::int32_t width, std::uint32_t seed, int colours = 0);

// An asymmetric 'F' in one colour on another: wrong turns, flips and red/blue swaps show.
Bitmap MakeLetterF(std::int32_t height, std::int32_t width, Pixel ink = 0x0000FF,
                   Pixel paper = 0xFFFF00);

}  // namespace nerav::test
