// In-place transposition of a square row-major array, tile by tile.
#pragma once

#include <algorithm>
#include <cstddef>

namespace nerav {

// Exchanges element (i, j) and element (j, i) for every pair; the diagonal stays.
//
// Each tile and its mirror tile are copied out row by row, then written back transposed, so
// memory is only ever touched along rows; with power-of-two sides a direct exchange walks
// down columns whose elements all fall into the same cache sets.
template <typename T>
void TransposeSquare(T* data, std::size_t side) {
  constexpr std::size_t kTile = 16;
  T upper[kTile][kTile];
  T lower[kTile][kTile];
  for (std::size_t i0 = 0; i0 < side; i0 += kTile) {
    const std::size_t rows = std::min(kTile, side - i0);
    for (std::size_t j0 = 0; j0 <= i0; j0 += kTile) {
      const std::size_t cols = std::min(kTile, side - j0);
      for (std::size_t i = 0; i < rows; ++i) {
        const T* line = data + (i0 + i) * side + j0;
        for (std::size_t j = 0; j < cols; ++j) lower[i][j] = line[j];
      }
      for (std::size_t j = 0; j < cols; ++j) {
        const T* line = data + (j0 + j) * side + i0;
        for (std::size_t i = 0; i < rows; ++i) upper[j][i] = line[i];
      }
      for (std::size_t i = 0; i < rows; ++i) {
        T* line = data + (i0 + i) * side + j0;
        for (std::size_t j = 0; j < cols; ++j) line[j] = upper[j][i];
      }
      for (std::size_t j = 0; j < cols; ++j) {
        T* line = data + (j0 + j) * side + i0;
        for (std::size_t i = 0; i < rows; ++i) line[i] = lower[i][j];
      }
    }
  }
}

}  // namespace nerav
