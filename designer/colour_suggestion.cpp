// Choosing each frame text's colour among the shades of the palette's hues.
#include "designer/colour_suggestion.h"

#include <algorithm>
#include <array>
#include <optional>

#include "designer/colour_space.h"

namespace nerav::designer {
namespace {

// OKLab lightness of the shades: very dark ones and very light ones.
constexpr double kShadeLightness[] = {0.14, 0.2, 0.26, 0.32, 0.84, 0.89, 0.93, 0.97};
// The most chroma a shade keeps of its hue: enough to see the tint, not enough to glare.
constexpr double kShadeChroma = 0.1;
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// The shade at that lightness of the hue, its chroma lowered until it lies inside sRGB.
std::optional<Colour> ShadeOfHue(const Lab& hue, double lightness) {
  const double chroma = Chroma(hue);
  double kept = std::min(chroma, kShadeChroma);
  while (kept >= kTintedChroma) {
    const double scale = kept / chroma;
    if (auto colour = FromOkLab({lightness, hue.a * scale, hue.b * scale})) return colour;
    kept *= 0.8;
  }
  return std::nullopt;
}

bool IsTinted(Colour colour) {
  return Chroma(ToOkLab(colour)) >= kTintedChroma;
}

// A shade and its worst ratio for one text.
struct Candidate {
  Colour colour;
  double ratio;
};

// The best of the candidates by the rules (see the header), or nullopt when there are none.
std::optional<Colour> Best(const std::vector<Candidate>& candidates, double required) {
  const Candidate* best = nullptr;
  auto better = [required](const Candidate& a, const Candidate& b) {
    const bool aReaches = a.ratio >= required, bReaches = b.ratio >= required;
    if (aReaches != bReaches) return aReaches;
    if (aReaches && IsTinted(a.colour) != IsTinted(b.colour)) return IsTinted(a.colour);
    return a.ratio > b.ratio;
  };
  for (const Candidate& candidate : candidates) {
    if (best == nullptr || better(candidate, *best)) best = &candidate;
  }
  return best == nullptr ? std::nullopt : std::optional(best->colour);
}

// The key whose colour a key must differ from, if any.
std::optional<ColourKey> PlainNeighbour(ColourKey key) {
  if (key == ColourKey::kToolbarHover) return ColourKey::kToolbar;
  if (key == ColourKey::kCurrentTab) return ColourKey::kTabs;
  return std::nullopt;
}

}  // namespace

std::vector<Colour> ShadesOfPalette(const std::vector<Colour>& palette) {
  std::vector<Colour> shades;
  for (const Colour colour : palette) {
    const Lab hue = ToOkLab(colour);
    if (Chroma(hue) < kTintedChroma) continue;
    for (const double lightness : kShadeLightness) {
      const std::optional<Colour> shade = ShadeOfHue(hue, lightness);
      if (shade && std::find(shades.begin(), shades.end(), *shade) == shades.end()) {
        shades.push_back(*shade);
      }
    }
  }
  // Greys at the same lightness, then black and white.
  for (const double lightness : kShadeLightness) {
    if (const auto grey = FromOkLab({lightness, 0, 0})) shades.push_back(*grey);
  }
  shades.push_back(kBlack);
  shades.push_back(kWhite);
  return shades;
}

ColourSet SuggestColours(const std::vector<Colour>& palette, const TextBackdrops& backdrops,
                         const Scrim& scrim) {
  const std::vector<Colour> shades = ShadesOfPalette(palette);
  ColourSet chosen;
  // The plain neighbours come before their pairs in the keys' order.
  for (const ColourKey key : AllColourKeys()) {
    const std::vector<double> cells = backdrops.CellLuminances(key, scrim);
    const std::optional<ColourKey> neighbour = PlainNeighbour(key);
    std::vector<Candidate> all, apart;
    for (const Colour shade : shades) {
      const Candidate candidate{shade, WorstRatio(shade, cells)};
      all.push_back(candidate);
      if (neighbour && DeltaE(shade, chosen[*neighbour]) >= kPairDifference) {
        apart.push_back(candidate);
      }
    }
    // A pair that cannot both differ and reach what it must gives up the difference.
    const double required = RequiredContrast(key);
    std::optional<Colour> pick = Best(apart, required);
    if (!pick || WorstRatio(*pick, cells) < required) pick = Best(all, required);
    chosen[key] = *pick;
  }
  return chosen;
}

namespace {

// The colours chosen for the scrim, and how near their worst text comes to what it must reach
// (1 or more: every text reads).
struct Trial {
  ColoursAndScrim choice;
  double reach = 0;
};

Trial Try(const std::vector<Colour>& palette, const TextBackdrops& backdrops,
          const ColourChanges& given, const Scrim& scrim) {
  Trial trial{{WithChanges(SuggestColours(palette, backdrops, scrim), given), scrim}};
  const ToneContrast contrast = MeasureColours(backdrops, trial.choice.colours, scrim);
  trial.reach = contrast.worst ? contrast.worst->ratio / RequiredContrast(contrast.worst->key) : 1;
  return trial;
}

// The four ways the scrim can shade the top band and the status bar.
constexpr std::array<std::pair<bool, bool>, 4> kWays{
    {{true, true}, {false, false}, {true, false}, {false, true}}};

}  // namespace

ColoursAndScrim SuggestColoursAndScrim(const std::vector<Colour>& palette,
                                       const TextBackdrops& backdrops, const ColourChanges& given,
                                       std::optional<int> scrimPercent) {
  const Trial none = Try(palette, backdrops, given, {});
  if (scrimPercent.value_or(0) == 0 && (scrimPercent || none.reach >= 1)) return none.choice;
  const int strongest = scrimPercent.value_or(kMaxScrimPercent);
  Trial best = none;
  std::optional<Trial> least;
  for (const std::pair<bool, bool>& way : kWays) {
    auto attempt = [&](int percent) {
      return Try(palette, backdrops, given, {percent, way.first, way.second});
    };
    const Trial full = attempt(strongest);
    if (full.reach > best.reach) best = full;
    if (scrimPercent || full.reach < 1) continue;
    // The least strength that reads, by halving (more shade reads no worse).
    int low = 0, high = strongest;
    Trial found = full;
    while (high - low > 1) {
      const int middle = (low + high) / 2;
      Trial trial = attempt(middle);
      if (trial.reach >= 1) {
        high = middle;
        found = std::move(trial);
      } else {
        low = middle;
      }
    }
    if (!least || found.choice.scrim.percent < least->choice.scrim.percent) least = found;
  }
  return least ? least->choice : best.choice;
}

}  // namespace nerav::designer
