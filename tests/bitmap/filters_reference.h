// The filters and recognition written step by step as their definitions read, slow and plain:
// the reference that the tests and benchmarks hold the real operations against.
#pragma once

#include <cstdint>
#include <string>

#include "bitmap/bitmap.h"

namespace nerav::reference {

void MedianCross(Bitmap& picture);
void MedianWindow(Bitmap& picture, std::int32_t rows, std::int32_t columns);
// The same result by replaying the ordering run by run, linear in the window rather than
// quadratic: for windows too large for the literal ordering (the tests hold the two together
// on small ones).
void MedianWindowByQueues(Bitmap& picture, std::int32_t rows, std::int32_t columns);
void MinMaxWindow(Bitmap& picture, std::int32_t rows, std::int32_t columns, bool brightest = true);
// One marking pass and write-back of Erode4/Erode8 (erode) or Dilate4/Dilate8, no threshold.
void MorphologyStep(Bitmap& picture, bool eightNeighbours, bool erode, Pixel foreground = 0,
                    Pixel background = 0xFFFFFF);
void RecursiveBlur(Bitmap& picture, double strength);
void Equalize(Bitmap& picture);
// RecognizeText with the default search area: every position, every glyph through
// RegionDifference, and no skipping after a match.
std::string RecognizeText(const Bitmap& picture, const Bitmap& sheet, double threshold,
                          std::int32_t count, const std::string& chars);

}  // namespace nerav::reference
