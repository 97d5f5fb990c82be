// "Colours from the picture": a colour for each frame text, a very dark or very light shade of
// one of the picture's own hues that reads against the worst place behind that text.
//
// The rules, in order:
// - each text's colour reaches what it must (4.5:1, the separators 3:1) against its worst cell,
//   measured as the contrast figure measures it (panels and scrim laid over the picture);
// - among the shades that reach it a tinted one (OKLab chroma of at least kTintedChroma) wins
//   over pure black and white, and among those the one with the highest ratio;
// - where none reaches it, the colour with the highest ratio;
// - the toolbar's hover text and the current tab's text differ from their plain neighbours (the
//   toolbar text and the tabs) by a CIELAB ΔE of at least kPairDifference, chosen by the same
//   rules among the shades that do.
#pragma once

#include <optional>
#include <vector>

#include "designer/contrast.h"

namespace nerav::designer {

inline constexpr double kTintedChroma = 0.02;
inline constexpr double kPairDifference = 10;

// The shades offered for a palette: for each of its hues a few very dark and very light ones,
// then greys as dark and light, black and white.
std::vector<Colour> ShadesOfPalette(const std::vector<Colour>& palette);

// All thirteen colours from the palette, for the picture behind the texts with the scrim.
ColourSet SuggestColours(const std::vector<Colour>& palette, const TextBackdrops& backdrops,
                         const Scrim& scrim = {});

// Colours chosen together with the scrim behind them.
struct ColoursAndScrim {
  ColourSet colours;
  Scrim scrim;
};

// The colours from the palette with the `given` ones laid over them, and a scrim: of the given
// strength, shading each band the way that reads best; or, for nullopt, none when the colours
// alone let every text reach what it must, else the least with which they do (the colours
// chosen anew for it), else the strongest that brings the worst text nearest.
ColoursAndScrim SuggestColoursAndScrim(const std::vector<Colour>& palette,
                                       const TextBackdrops& backdrops, const ColourChanges& given,
                                       std::optional<int> scrimPercent);

}  // namespace nerav::designer
