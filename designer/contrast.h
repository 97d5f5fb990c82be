// How readable the frame texts are: the WCAG 2.x contrast between each of the thirteen text
// colours and the worst place of the picture behind that text, the mock-up's own panels (the
// fields' white, the current tab's light fill) and the scrim laid over it first.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/bitmap.h"
#include "designer/colour_space.h"
#include "designer/frame_colours.h"
#include "designer/scrim.h"

namespace nerav::designer {

// Below this the window marks the ratio (WCAG AA for normal text), below the next it warns;
// the next is also what WCAG asks of marks that are not text (the separators).
inline constexpr double kGoodContrast = 4.5;
inline constexpr double kPoorContrast = 3.0;

// The ratio a key's text must reach: 3:1 for the separators, 4.5:1 for the texts.
double RequiredContrast(ColourKey key);

// The picture behind the texts, gathered once from a band (the picture as it shows under the
// mask, at the mask's size, pixels that no picture covers holding a value above 0xFFFFFF): the
// pixels of each text place, in cells one glyph wide. A text is judged against its worst cell.
class TextBackdrops {
 public:
  explicit TextBackdrops(const Bitmap& band);

  // The relative luminance of each cell behind the key's text with the scrim and the place's
  // panel laid over the picture; empty when the picture reaches no cell of the place.
  std::vector<double> CellLuminances(ColourKey key, const Scrim& scrim) const;

 private:
  struct Place {
    std::vector<std::vector<Pixel>> cells;
  };
  std::array<Place, 8> places_;
};

struct PlaceContrast {
  ColourKey key = ColourKey::kTitle;
  std::string_view place;  // PlaceName(key)
  double ratio = 0;
};

// Every text the picture reaches, in the keys' order, and the worst of them relative to what
// it must reach (the first among equals). Empty when the picture reaches no place.
struct ToneContrast {
  std::vector<PlaceContrast> places;
  std::optional<PlaceContrast> worst;
};

// The lowest ratio of the colour against the cells (21 when there are none).
double WorstRatio(Colour colour, const std::vector<double>& cellLuminances);

ToneContrast MeasureColours(const TextBackdrops& backdrops, const ColourSet& colours,
                            const Scrim& scrim = {});
// The tone's template colours on the band.
ToneContrast MeasureTone(const Bitmap& band, bool dark);

// Both tones and the one whose texts contrast better: the worst text first, then the next
// worst and so on (light when they are equal or nothing was measured).
struct ToneChoice {
  bool dark = false;
  ToneContrast light, darkTone;
  const ToneContrast& Chosen() const { return dark ? darkTone : light; }
};
ToneChoice ChooseTone(const TextBackdrops& backdrops);
ToneChoice ChooseTone(const Bitmap& band);

// "tone dark, worst text contrast 3.20:1 at the tabs" (or "... nothing measured"), for `nerav
// make --tone auto`; the place is named as PlaceName names it.
Sentence DescribeToneChoice(const ToneChoice& choice);
// "worst text contrast 3.20:1 at the tabs", or "nothing measured: ...".
std::string DescribeWorst(const ToneContrast& contrast);
// One line per text: "  title  #000000  12.34:1", marked "  (below 4.5:1)" where it fails.
std::string DescribeEveryText(const ToneContrast& contrast, const ColourSet& colours);

// The least scrim (whole per cent, up to kMaxScrimPercent) with which every text reaches what
// it must: 0 when the colours alone reach it (or nothing is measured); where no scrim gets
// there, the one that brings the worst text nearest.
int LeastScrimPercent(const TextBackdrops& backdrops, const ColourSet& colours);

}  // namespace nerav::designer
