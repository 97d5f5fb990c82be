// Contrast of the frame texts against the worst place of the picture behind each.
#include "designer/contrast.h"

#include <algorithm>
#include <cstdio>

#include "designer/text_places.h"

namespace nerav::designer {
namespace {

// Shares of the required ratio closer than this are the same figure.
constexpr double kSameReach = 1e-9;

// Width of a cell: about one glyph of the frame's 12-pixel texts.
constexpr int kCellWidth = 16;

// What lies over the picture at a place: nothing, or a panel of a colour at an opacity.
struct Panel {
  // 0..255. Alpha 0 means no panel, and UnderPanel then returns the pixel unchanged.
  Pixel colour = 0;
  int alpha = 0;
};

struct PlaceLayout {
  std::span<const Box> boxes;
  Panel panel;
  // Picks which of the scrim's flags, darkenStatus or darkenTop, applies to this place.
  bool statusBar = false;  // shaded as the status bar, else as the top band
};

// Single boxes are wrapped in arrays so every place can hold its boxes as a span, like the
// separators and status texts.
constexpr std::array<Box, 1> kTitleBoxes{places::kTitleText};
constexpr std::array<Box, 1> kToolbarBoxes{places::kToolbarLabel};
constexpr std::array<Box, 1> kAddressBoxes{places::kAddressField};
constexpr std::array<Box, 1> kSearchBoxes{places::kSearchField};
constexpr std::array<Box, 1> kTabBoxes{places::kTab};
constexpr Panel kFieldPanel{0xFFFFFF, places::kFieldFillAlpha};
constexpr Panel kCurrentTabPanel{places::kCurrentTabFill, places::kCurrentTabFillAlpha};

// The places, in the order of TextBackdrops' store. The tabs' key colours the tab titles drawn
// on the frame itself; the current tab has a panel of its own.
const std::array<PlaceLayout, 8> kPlaces{{
    {kTitleBoxes, {}, false},
    {places::kToolbarSeparators, {}, false},
    {kToolbarBoxes, {}, false},
    {kAddressBoxes, kFieldPanel, false},
    {kSearchBoxes, kFieldPanel, false},
    {kTabBoxes, {}, false},
    {kTabBoxes, kCurrentTabPanel, false},
    {places::kStatusTexts, {}, true},
}};

// The place behind each key's text, in the keys' order.
constexpr std::array<std::size_t, kColourKeyCount> kPlaceOfKey{0, 0, 1, 2, 2, 3, 3,
                                                               3, 4, 4, 5, 6, 7};

std::size_t PlaceOf(ColourKey key) {
  // The key's enum value indexes kPlaceOfKey, so several keys share one place's cells: value 5
  // maps to kPlaces[3], the address field with its white panel.
  return kPlaceOfKey[static_cast<std::size_t>(key)];
}

Pixel UnderPanel(Pixel pixel, Panel panel) {
  if (panel.alpha == 0) return pixel;
  Pixel covered = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int under = static_cast<int>(pixel >> shift & 0xFF);
    const int over = static_cast<int>(panel.colour >> shift & 0xFF);
    // Per-channel blend; the +127 rounds to nearest. Alpha 128 of 255 over 0 gives 32767 / 255 =
    // 128.
    const int blended = (panel.alpha * over + (255 - panel.alpha) * under + 127) / 255;
    covered |= static_cast<Pixel>(blended) << shift;
  }
  return covered;
}

// How far the ratio is from what the key must reach: below 1 it fails.
double Reach(const PlaceContrast& contrast) {
  // A ratio of 3.6 where 4.5 is required gives 0.8, which fails.
  return contrast.ratio / RequiredContrast(contrast.key);
}

// The ratios relative to what each must reach, lowest first.
std::vector<double> SortedReaches(const ToneContrast& contrast) {
  std::vector<double> reaches;
  for (const PlaceContrast& place : contrast.places) reaches.push_back(Reach(place));
  // Lowest first, so ChooseTone can compare two tones lexicographically, worst text first.
  std::sort(reaches.begin(), reaches.end());
  return reaches;
}

std::string Ratio(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f:1", ratio);
  return text;
}

}  // namespace

double RequiredContrast(ColourKey key) {
  // Only the separators take the lower requirement, kPoorContrast.
  return key == ColourKey::kSeparators ? kPoorContrast : kGoodContrast;
}

TextBackdrops::TextBackdrops(const Bitmap& band) {
  for (std::size_t at = 0; at < kPlaces.size(); ++at) {
    for (const Box& box : kPlaces[at].boxes) {
      // Each box is cut into columns 16 pixels wide, and the last one may be narrower: a 40-pixel
      // box gives cells of 16, 16 and 8.
      for (int left = box.left; left < box.left + box.width; left += kCellWidth) {
        std::vector<Pixel> cell;
        const int right = std::min(left + kCellWidth, box.left + box.width);
        for (int y = box.top; y < box.top + box.height; ++y) {
          for (int x = left; x < right; ++x) {
            // A pixel outside the band returns the fallback, which is above 0xFFFFFF and skipped.
            // A cell with no pixels is dropped, so a place the picture misses has no cells.
            const Pixel pixel = band.GetPixelOr(y + 1, x + 1, 0xFFFFFFFFU);
            if (pixel <= 0xFFFFFF) cell.push_back(pixel);
          }
        }
        if (!cell.empty()) places_[at].cells.push_back(std::move(cell));
      }
    }
  }
}

std::vector<double> TextBackdrops::CellLuminances(ColourKey key, const Scrim& scrim) const {
  const std::size_t at = PlaceOf(key);
  const PlaceLayout& layout = kPlaces[at];
  const double strength = scrim.percent / 100.0;
  const bool darken = layout.statusBar ? scrim.darkenStatus : scrim.darkenTop;
  std::vector<double> luminances;
  for (const std::vector<Pixel>& cell : places_[at].cells) {
    double sum = 0;
    for (const Pixel pixel : cell) {
      // The scrim shades the picture first, then the place's panel is laid over it; at strength 0
      // ShadePixel is skipped.
      const Pixel shaded = strength > 0 ? ShadePixel(pixel, strength, darken) : pixel;
      sum += RelativeLuminance(UnderPanel(shaded, layout.panel));
    }
    // Cells are never empty (the constructor drops them), so the division is safe from zero.
    luminances.push_back(sum / static_cast<double>(cell.size()));
  }
  return luminances;
}

double WorstRatio(Colour colour, const std::vector<double>& cellLuminances) {
  const double text = RelativeLuminance(colour);
  // 21 is the highest possible ratio, and it is what a place with no cells returns.
  double worst = 21;
  for (const double cell : cellLuminances) worst = std::min(worst, ContrastRatio(text, cell));
  return worst;
}

ToneContrast MeasureColours(const TextBackdrops& backdrops, const ColourSet& colours,
                            const Scrim& scrim) {
  ToneContrast measured;
  for (const ColourKey key : AllColourKeys()) {
    const std::vector<double> cells = backdrops.CellLuminances(key, scrim);
    // Keys whose place has no cells are skipped, so worst stays empty when the picture reaches no
    // text place.
    if (cells.empty()) continue;
    const PlaceContrast contrast{key, PlaceName(key), WorstRatio(colours[key], cells)};
    measured.places.push_back(contrast);
    // Equal figures (up to rounding) keep the first.
    if (!measured.worst || Reach(contrast) < Reach(*measured.worst) - kSameReach) {
      measured.worst = contrast;
    }
  }
  return measured;
}

ToneContrast MeasureTone(const Bitmap& band, bool dark) {
  return MeasureColours(TextBackdrops(band), TemplateColours(dark));
}

ToneChoice ChooseTone(const Bitmap& band) {
  return ChooseTone(TextBackdrops(band));
}

ToneChoice ChooseTone(const TextBackdrops& backdrops) {
  ToneChoice choice{.light = MeasureColours(backdrops, TemplateColours(false)),
                    .darkTone = MeasureColours(backdrops, TemplateColours(true))};
  // Dark wins only when light's sorted reaches compare lower, worst first. Light {0.8, 1.2}
  // against dark {0.9, 1.0} picks dark; on a tie light stays.
  choice.dark = SortedReaches(choice.light) < SortedReaches(choice.darkTone);
  return choice;
}

std::string DescribeWorst(const ToneContrast& contrast) {
  if (!contrast.worst) return "nothing measured: the picture reaches no text place";
  return "worst text contrast " + Ratio(contrast.worst->ratio) + " at the " +
         std::string(contrast.worst->place);
}

Sentence DescribeToneChoice(const ToneChoice& choice) {
  const std::optional<PlaceContrast>& worst = choice.Chosen().worst;
  if (!worst) {
    // QT_TRANSLATE_NOOP only marks these texts for translation in the "cli" context; the ratio and
    // place fill %1 and %2 later.
    return {choice.dark
                ? QT_TRANSLATE_NOOP(
                      "cli", "tone dark, nothing measured: the picture reaches no text place")
                : QT_TRANSLATE_NOOP(
                      "cli", "tone light, nothing measured: the picture reaches no text place")};
  }
  return {choice.dark ? QT_TRANSLATE_NOOP("cli", "tone dark, worst text contrast %1 at the %2")
                      : QT_TRANSLATE_NOOP("cli", "tone light, worst text contrast %1 at the %2"),
          {Ratio(worst->ratio), std::string(worst->place)}};
}

std::string DescribeEveryText(const ToneContrast& contrast, const ColourSet& colours) {
  std::string lines;
  for (const PlaceContrast& place : contrast.places) {
    char line[128];
    // Place and key are padded to 15 and 36 columns, so the colours and ratios line up.
    std::snprintf(line, sizeof line, "  %-15s %-36s %s  %s", std::string(place.place).c_str(),
                  std::string(IniKeyName(place.key)).c_str(),
                  FormatHexColour(colours[place.key]).c_str(), Ratio(place.ratio).c_str());
    lines += line;
    // Names the required ratio only for a text that fails.
    if (Reach(place) < 1) lines += "  (below " + Ratio(RequiredContrast(place.key)) + ")";
    lines += '\n';
  }
  return lines;
}

int LeastScrimPercent(const TextBackdrops& backdrops, const ColourSet& colours) {
  int best = 0;
  double bestReach = 0;
  // Tries every percent upward and returns the first at which every text reads; with no place
  // measured it returns 0.
  for (int percent = 0; percent <= kMaxScrimPercent; ++percent) {
    const ToneContrast measured = MeasureColours(backdrops, colours, ScrimFor(colours, percent));
    if (!measured.worst) return 0;
    const double reach = Reach(*measured.worst);
    if (reach >= 1) return percent;
    // Strictly greater keeps the lowest percent among equal reaches. Since a ratio is at least 1,
    // percent 0 always sets the first best.
    if (reach > bestReach) {
      best = percent;
      bestReach = reach;
    }
  }
  return best;
}

}  // namespace nerav::designer
