// The scrim's strength by row and its shading of the picture's pixels.
#include "designer/scrim.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "designer/colour_space.h"

namespace nerav::designer {
namespace {

// Luminance of middle grey for contrast: as far from black as from white.
constexpr double kMiddleLuminance = 0.179;

// The keys whose texts lie on the top band's picture itself (the fields and the current tab
// have panels of their own, which the scrim hardly changes).
constexpr ColourKey kTopBandKeys[] = {ColourKey::kTitle,        ColourKey::kInactiveTitle,
                                      ColourKey::kSeparators,   ColourKey::kToolbar,
                                      ColourKey::kToolbarHover, ColourKey::kTabs};

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

std::uint8_t Shade(unsigned level, double strength, bool darken) {
  const double target = darken ? 0.0 : 255.0;
  return static_cast<std::uint8_t>(std::lround(level + (target - level) * strength));
}

}  // namespace

Scrim ScrimFor(const ColourSet& colours, int percent) {
  double top = 0;
  for (const ColourKey key : kTopBandKeys) top += RelativeLuminance(colours[key]);
  top /= static_cast<double>(std::size(kTopBandKeys));
  return {.percent = std::clamp(percent, 0, kMaxScrimPercent),
          .darkenTop = top > kMiddleLuminance,
          .darkenStatus = RelativeLuminance(colours[ColourKey::kStatusBar]) > kMiddleLuminance};
}

Pixel ShadePixel(Pixel pixel, double strength, bool darken) {
  Pixel shaded = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    shaded |= static_cast<Pixel>(Shade(pixel >> shift & 0xFF, strength, darken)) << shift;
  }
  return shaded;
}

double ScrimWeight(int row, int height) {
  const int fromTop = row - (kScrimTopRows - 1);
  const int fromStatus = (height - kScrimStatusRows) - row;
  auto weight = [](int beyond) {
    return beyond <= 0 ? 1.0 : 1.0 - SmoothStep(static_cast<double>(beyond) / kScrimFadeRows);
  };
  return std::max(weight(fromTop), weight(fromStatus));
}

platform::convert::DecodedPicture WithScrim(const platform::convert::DecodedPicture& source,
                                            const Scrim& scrim) {
  if (scrim.percent <= 0) return source;
  platform::convert::DecodedPicture picture =
      *platform::convert::DecodedPicture::Create(source.Width(), source.Height());
  const std::size_t rowSamples = static_cast<std::size_t>(source.Width()) * 3;
  const int height = picture.Height();
  const double full = scrim.percent / 100.0;
  for (int row = 0; row < height; ++row) {
    std::copy_n(source.Row(row), rowSamples, picture.Row(row));
    const double weight = ScrimWeight(row, height);
    if (weight <= 0) continue;
    // Rows nearer the top than the status bar take the top band's way.
    const bool darken = row < height / 2 ? scrim.darkenTop : scrim.darkenStatus;
    // One table per row: the level each sample becomes.
    std::array<std::uint8_t, 256> levels{};
    for (unsigned level = 0; level < 256; ++level)
      levels[level] = Shade(level, full * weight, darken);
    std::uint8_t* samples = picture.Row(row);
    for (std::size_t i = 0; i < rowSamples; ++i) samples[i] = levels[samples[i]];
  }
  return picture;
}

}  // namespace nerav::designer
