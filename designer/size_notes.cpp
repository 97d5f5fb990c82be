// The notes on surprising sizes, as sentences with their figures.
#include "designer/size_notes.h"

#include <cstdio>

namespace nerav::designer {
namespace {

// A ratio with one decimal ("76.8").
std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Megabytes with one decimal.
std::string Megabytes(std::uint64_t bytes) {
  return OneDecimal(static_cast<double>(bytes) / 1e6);
}

}  // namespace

std::vector<std::string> NoteOddSizes(const SizeFacts& facts) {
  std::vector<std::string> notes;
  if (facts.stretchLeft && facts.stretchRight && facts.width > 0 &&
      std::int64_t{*facts.stretchLeft} + *facts.stretchRight > facts.width) {
    notes.push_back("The stretch widths " + std::to_string(*facts.stretchLeft) + " + " +
                    std::to_string(*facts.stretchRight) + " are wider than the picture (" +
                    std::to_string(facts.width) + " pixels): no middle strip is left to stretch.");
  }
  if (facts.ownWidth > 0 && facts.width > kNotedEnlargement * facts.ownWidth) {
    notes.push_back("The picture is enlarged " +
                    OneDecimal(static_cast<double>(facts.width) / facts.ownWidth) +
                    " times, from " + std::to_string(facts.ownWidth) + " to " +
                    std::to_string(facts.width) + " pixels wide: it will look soft.");
  }
  if (facts.width > 0 && facts.height > kNotedHeightPerWidth * facts.width) {
    notes.push_back("The package picture overlay.png is " + std::to_string(facts.width) + " x " +
                    std::to_string(facts.height) +
                    " pixels, more than 4 times as high as wide: the browser shows only its top.");
  }
  if (facts.pngBytes && *facts.pngBytes > kNotedPngBytes) {
    notes.push_back("The package picture overlay.png takes " + Megabytes(*facts.pngBytes) +
                    " MB, more than 40 MB: the browser may be slow to load the theme.");
  }
  if (facts.flattened) {
    notes.push_back("Transparent parts of the picture were laid on white.");
  }
  return notes;
}

}  // namespace nerav::designer
