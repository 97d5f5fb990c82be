// Colours in perceptual spaces: OKLab for the palette and the shades of a hue, CIELAB for the
// colour difference that a reader sees (ΔE), and WCAG's relative luminance.
#pragma once

#include <optional>

#include "designer/frame_colours.h"

namespace nerav::designer {

struct Lab {
  double l = 0, a = 0, b = 0;
};

// Linear light (0..1) of an 8-bit sRGB level.
double LinearLevel(unsigned level);
// The relative luminance (0 black .. 1 white) of a colour.
double RelativeLuminance(Colour colour);
// (lighter + 0.05) / (darker + 0.05): from 1 to 21.
double ContrastRatio(double luminance1, double luminance2);

Lab ToOkLab(Colour colour);
// The nearest 8-bit colour, or nullopt when the OKLab colour lies outside sRGB by more than
// rounding.
std::optional<Colour> FromOkLab(const Lab& lab);
// The OKLab chroma: how far from grey.
double Chroma(const Lab& lab);

// CIE 1976 colour difference of the two colours in CIELAB (D65).
double DeltaE(Colour first, Colour second);

}  // namespace nerav::designer
