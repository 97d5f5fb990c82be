// The AVX2 path of reading a thresholded row as a mask (threshold_mask_avx2.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"

namespace nerav::filters {

// Whether this processor can take the AVX2 path.
bool HasAvx2();

// mark[c] = below when the channel sum of row[c] lies below `sum_limit`, else `at_or_above`,
// for the whole groups of 32 columns from the row's start; the marks are 0 or 1. Answers the
// first column not done. For processors with AVX2 only.
std::size_t ThresholdMaskAvx2(const Pixel* row, std::size_t w, std::int32_t sum_limit,
                              std::uint8_t below, std::uint8_t at_or_above, std::uint8_t* mark);

}  // namespace nerav::filters
