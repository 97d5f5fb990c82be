// RaggedFrame: a torn border of random thickness.
#include <cstdint>
#include <random>

#include "bitmap/bitmap.h"

namespace nerav {
namespace {

constexpr std::int32_t kMinimumSide = 10;
constexpr std::uint64_t kThicknesses = 6;  // 0..5 pixels

std::uint64_t FreshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) ^ device();
}

// An evenly spread thickness 0..5; the mapping is our own, so a seed gives the same frame on
// every standard library.
std::int32_t DrawThickness(std::mt19937_64& generator) {
  constexpr std::uint64_t kUsable = UINT64_MAX - UINT64_MAX % kThicknesses;
  std::uint64_t draw = generator();
  while (draw >= kUsable) draw = generator();
  return static_cast<std::int32_t>(draw % kThicknesses);
}

}  // namespace

void Bitmap::RaggedFrame(Pixel colour, std::optional<std::uint64_t> seed) {
  if (width_ < kMinimumSide || height_ < kMinimumSide) return;
  std::mt19937_64 generator(seed ? *seed : FreshSeed());
  auto draw = [&] { return scratchCount_ = DrawThickness(generator); };
  for (std::int32_t r = 1; r <= height_; ++r) {
    for (std::int32_t j = 1, t = draw(); j <= t; ++j) SetPixel(r, j, colour);
    for (std::int32_t j = 1, t = draw(); j <= t; ++j) SetPixel(r, width_ - j + 1, colour);
  }
  for (std::int32_t c = 1; c <= width_; ++c) {
    for (std::int32_t k = 1, t = draw(); k <= t; ++k) SetPixel(k, c, colour);
    for (std::int32_t k = 1, t = draw(); k <= t; ++k) SetPixel(height_ - k + 1, c, colour);
  }
}

}  // namespace nerav
