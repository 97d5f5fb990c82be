// In-place transposition of a square row-major array, tile by tile.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace nerav {

// Exchanges element (i, j) and element (j, i) for every pair; the diagonal stays.
template <typename T>
void TransposeSquare(T* data, std::size_t side) {
  constexpr std::size_t kTile = 32;
  for (std::size_t i0 = 0; i0 < side; i0 += kTile) {
    const std::size_t i1 = std::min(side, i0 + kTile);
    // Tiles on the diagonal: the lower triangle of the tile.
    for (std::size_t i = i0; i < i1; ++i) {
      for (std::size_t j = i0; j < i; ++j) std::swap(data[i * side + j], data[j * side + i]);
    }
    // Tiles below the diagonal exchange with their mirror tiles above it.
    for (std::size_t j0 = 0; j0 < i0; j0 += kTile) {
      const std::size_t j1 = j0 + kTile;
      for (std::size_t i = i0; i < i1; ++i) {
        for (std::size_t j = j0; j < j1; ++j) std::swap(data[i * side + j], data[j * side + i]);
      }
    }
  }
}

}  // namespace nerav
