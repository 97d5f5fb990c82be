// The notes on surprising sizes, as sentences with their figures.
#include "designer/size_notes.h"

#include <cstdio>

namespace nerav::designer {
namespace {

// A ratio with one decimal ("76.8").
std::string OneDecimal(double value) {
  // snprintf cuts the text to fit the 32 bytes, terminator included.
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Megabytes with one decimal.
std::string Megabytes(std::uint64_t bytes) {
  // Decimal megabytes (10^6 bytes), the same unit as kNotedPngBytes: 41,500,000 bytes gives
  // "41.5".
  return OneDecimal(static_cast<double>(bytes) / 1e6);
}

}  // namespace

// Each check stands alone and appends in this fixed order, so several notes can come at once; the
// vector is empty when none apply.
std::vector<Sentence> NoteOddSizes(const SizeFacts& facts) {
  std::vector<Sentence> notes;
  // Both widths must be known; the sum is taken in 64 bits so two widths near INT32_MAX cannot
  // overflow. With a 3840-pixel picture, 3000 + 1000 is noted and 2000 + 1000 is not.
  if (facts.stretchLeft && facts.stretchRight && facts.width > 0 &&
      std::int64_t{*facts.stretchLeft} + *facts.stretchRight > facts.width) {
    notes.push_back({QT_TRANSLATE_NOOP("cli",
                                       "The stretch widths %1 + %2 are wider than the picture (%3 "
                                       "pixels): no middle strip is left to stretch."),
                     {std::to_string(*facts.stretchLeft), std::to_string(*facts.stretchRight),
                      std::to_string(facts.width)}});
  }
  // The ownWidth check also keeps the ratio below from dividing by zero. From 50 to 3840 pixels:
  // 3840 > 100, ratio "76.8".
  if (facts.ownWidth > 0 && facts.width > kNotedEnlargement * facts.ownWidth) {
    notes.push_back({QT_TRANSLATE_NOOP("cli",
                                       "The picture is enlarged %1 times, from %2 to %3 pixels "
                                       "wide: it will look soft."),
                     {OneDecimal(static_cast<double>(facts.width) / facts.ownWidth),
                      std::to_string(facts.ownWidth), std::to_string(facts.width)}});
  }
  // The product is taken in 64 bits; at 1000 wide, 4001 rows are noted and 4000 are not.
  if (facts.width > 0 && facts.height > kNotedHeightPerWidth * facts.width) {
    notes.push_back({QT_TRANSLATE_NOOP("cli",
                                       "The package picture overlay.png is %1 x %2 pixels, more "
                                       "than 4 times as high as wide: the browser shows only its "
                                       "top."),
                     {std::to_string(facts.width), std::to_string(facts.height)}});
  }
  // Only once overlay.png has been made and its size is known; exactly 40,000,000 bytes is not
  // noted.
  if (facts.pngBytes && *facts.pngBytes > kNotedPngBytes) {
    notes.push_back({QT_TRANSLATE_NOOP("cli",
                                       "The package picture overlay.png takes %1 MB, more than 40 "
                                       "MB: the browser may be slow to load the theme."),
                     {Megabytes(*facts.pngBytes)}});
  }
  // The one note without values.
  if (facts.flattened) {
    notes.push_back(
        {QT_TRANSLATE_NOOP("cli", "Transparent parts of the picture were laid on white.")});
  }
  return notes;
}

}  // namespace nerav::designer
