// Grey, black and white, dither, negative, blending one pixel and fading the edges.
#include <cstdint>

#include "bitmap/bitmap.h"

namespace nerav {
namespace {

constexpr Pixel kWhite = 0xFFFFFF;

Pixel GreyLevel(Pixel p) {
  return ((p & 255U) + ((p >> 8) & 255U) + ((p >> 16) & 255U)) / 3U;
}

Pixel GreyPixel(Pixel p) {
  return GreyLevel(p) * 0x010101U;
}

// A double truncated toward zero into 32 bits; values outside the range give INT32_MIN, the
// processor's "integer indefinite".
std::uint32_t TruncateToInt32Bits(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return 0x80000000U;
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

// The colour argument (red in bits 16-23) in pixel order, bits 0-7 and 16-23 exchanged; a top
// byte leaks into the green byte through the arithmetic shift.
Pixel ColourToPixelOrder(std::int32_t colour) {
  const auto bits = static_cast<std::uint32_t>(colour);
  return ((bits << 16) | (bits & 0xFF00U) | static_cast<std::uint32_t>(colour >> 16)) & kWhite;
}

// Pixel p blended with colour c (pixel order) at opacity a; channels that leave 0..255 become 255.
Pixel Blend(Pixel p, Pixel c, float opacity) {
  const double a = opacity;
  const double keep = 1.0 - a;
  std::uint32_t v[3];
  for (unsigned k = 0; k < 3; ++k) {
    const double own = (p >> (8 * k)) & 255U;
    const double added = (c >> (8 * k)) & 255U;
    v[k] = TruncateToInt32Bits(own * keep + added * a);
  }
  if ((v[0] & 0xFFFF00U) != 0) v[0] = 255;
  std::uint32_t result = v[0] | (v[1] << 8);
  if ((result & 0xFF0000U) != 0) result = (result | 0xFF00U) & 0xFFFFU;
  result |= v[2] << 16;
  if ((result & 0x7F000000U) != 0) result = (result | 0xFF0000U) & kWhite;
  return result & kWhite;
}

// Opacity of band step i (1 = outermost) of a band k steps wide, in single precision.
float BandOpacity(std::int32_t i, std::int32_t k) {
  const auto f = static_cast<float>((i - 0.1) / k);
  return 1.0f - f;
}

// Error-carrying dither of the grey levels along the given visiting order: the accumulator
// starts at 128 and carries from one line into the next.
template <typename Visit>
void Dither(Visit&& visit) {
  std::uint32_t acc = 128;
  visit([&acc](Pixel& p) {
    acc += p & 255U;
    if (acc < 255) {
      p = 0;
    } else {
      p = kWhite;
      acc -= 255;
    }
  });
}

}  // namespace

void Bitmap::ToGrey() {
  for (Pixel& p : pixels_) p = GreyPixel(p);
}

void Bitmap::Threshold(std::int32_t level) {
  for (Pixel& p : pixels_) {
    p = static_cast<std::int32_t>(GreyLevel(p)) < level ? 0 : kWhite;
  }
}

void Bitmap::DitherRows() {
  ToGrey();
  Dither([this](auto&& step) {
    for (Pixel& p : pixels_) step(p);
  });
}

void Bitmap::DitherColumns() {
  ToGrey();
  Dither([this](auto&& step) {
    const auto w = static_cast<std::size_t>(width_);
    for (std::size_t c = 0; c < w; ++c) {
      for (std::size_t i = c; i < pixels_.size(); i += w) step(pixels_[i]);
    }
  });
}

void Bitmap::Negate() {
  for (Pixel& p : pixels_) p ^= kWhite;
}

void Bitmap::BlendPixel(std::int32_t row, std::int32_t col, std::int32_t colour, float opacity) {
  Pixel& p = pixels_[Index(row, col)];
  p = Blend(p, ColourToPixelOrder(colour), opacity);
}

void Bitmap::FadeEdges(EdgeSet edges, std::int32_t width, std::int32_t colour) {
  const Pixel c = ColourToPixelOrder(colour);
  const std::int32_t k = width;
  const auto w = static_cast<std::size_t>(width_);
  auto blendRow = [&](std::int32_t row, float a) {
    Pixel* line = pixels_.data() + static_cast<std::size_t>(row - 1) * w;
    for (std::size_t j = 0; j < w; ++j) line[j] = Blend(line[j], c, a);
  };
  auto blendColumn = [&](std::int32_t col, float a) {
    for (std::size_t i = static_cast<std::size_t>(col - 1); i < pixels_.size(); i += w) {
      pixels_[i] = Blend(pixels_[i], c, a);
    }
  };
  if (edges[0] && k < height_) {
    for (std::int32_t i = 1; i <= k; ++i) blendRow(i, BandOpacity(i, k));
  }
  if (edges[1] && k < height_) {
    for (std::int32_t i = 1; i <= k; ++i) blendRow(height_ - i + 1, BandOpacity(i, k));
  }
  if (edges[2] && k < width_) {
    for (std::int32_t i = 1; i <= k; ++i) blendColumn(i, BandOpacity(i, k));
  }
  if (edges[3] && k < width_) {
    for (std::int32_t i = 1; i <= k; ++i) blendColumn(width_ - i + 1, BandOpacity(i, k));
  }
}

}  // namespace nerav
