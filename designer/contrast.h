// How readable the frame texts are: the WCAG 2.x contrast between each tone's text colours
// (from its overlay.ini template) and the picture under each place the browser draws text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav::designer {

// Below this the window marks the ratio (WCAG AA for normal text), below the next it warns.
inline constexpr double kGoodContrast = 4.5;
inline constexpr double kPoorContrast = 3.0;

// The relative luminance (0 black .. 1 white) of an sRGB pixel (red in the low byte).
double RelativeLuminance(Pixel pixel);
// (lighter + 0.05) / (darker + 0.05): from 1 to 21.
double ContrastRatio(double luminance1, double luminance2);

// The colour "#rrggbb" an overlay.ini text gives a key, as a pixel; nullopt when the key is
// missing or its value is not such a colour.
std::optional<Pixel> IniColour(std::span<const std::uint8_t> ini, std::string_view key);

struct PlaceContrast {
  std::string_view place;  // "title", "tab", "address bar", "search bar", "toolbar", "status bar"
  double ratio = 0;
};

// One tone's contrast at every place the picture reaches, and the worst of them (the first in
// the order above among equals). Empty when the picture reaches no place.
struct ToneContrast {
  std::vector<PlaceContrast> places;
  std::optional<PlaceContrast> worst;
};

// Measures the tone on `band`: the picture as it shows under the mask, at the mask's size,
// pixels that no picture covers holding a value above 0xFFFFFF (they are not counted). Each
// place's background is the mean relative luminance of the pixels under its boxes, the
// fields' white fill laid over them first.
ToneContrast MeasureTone(const Bitmap& band, bool dark);

// Both tones and the one whose worst place contrasts better (light when they are equal or
// nothing was measured).
struct ToneChoice {
  bool dark = false;
  ToneContrast light, darkTone;
  const ToneContrast& Chosen() const { return dark ? darkTone : light; }
};
ToneChoice ChooseTone(const Bitmap& band);

// "dark, worst text contrast 3.20:1 at the tab" (or "... nothing measured"), for `nerav make`.
std::string DescribeToneChoice(const ToneChoice& choice);

}  // namespace nerav::designer
