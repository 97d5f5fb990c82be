// Contrast of the frame texts against the picture under them.
#include "designer/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "designer/ini_templates.h"
#include "designer/text_places.h"

namespace nerav::designer {
namespace {

// A place where the browser draws text, the boxes it covers and the key of its colour.
struct TextPlace {
  std::string_view name;
  std::span<const Box> boxes;
  std::string_view key;
  bool field;  // the text lies on a field filled white over the picture
};

constexpr std::array<Box, 1> kTitleBoxes{places::kTitleText};
constexpr std::array<Box, 1> kTabBoxes{places::kTab};
constexpr std::array<Box, 1> kAddressBoxes{places::kAddressField};
constexpr std::array<Box, 1> kSearchBoxes{places::kSearchField};
constexpr std::array<Box, 1> kToolbarBoxes{places::kToolbarLabel};

// The tab's key is the colour of the tab titles drawn on the frame itself (the current tab has
// a panel of its own); the fields' keys are their input texts.
const std::array<TextPlace, 6> kPlaces{{
    {"title", kTitleBoxes, "frame_border_title_activate_color", false},
    {"tab", kTabBoxes, "tabbar_text_color", false},
    {"address bar", kAddressBoxes, "address_bar_input_text_color", true},
    {"search bar", kSearchBoxes, "search_bar_input_text_color", true},
    {"toolbar", kToolbarBoxes, "toolbar_text_color", false},
    {"status bar", places::kStatusTexts, "statusbar_text_color", false},
}};

// Linear light of each 8-bit sRGB level.
const std::array<double, 256>& LinearLevels() {
  static const std::array<double, 256> levels = [] {
    std::array<double, 256> table{};
    for (int level = 0; level < 256; ++level) {
      const double c = level / 255.0;
      table[static_cast<std::size_t>(level)] =
          c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  return levels;
}

// The pixel under the field's white fill.
Pixel UnderFieldFill(Pixel pixel) {
  constexpr int kAlpha = places::kFieldFillAlpha;
  Pixel filled = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = static_cast<int>((pixel >> shift) & 0xFF);
    const int blended = (kAlpha * 255 + (255 - kAlpha) * channel + 127) / 255;
    filled |= static_cast<Pixel>(blended) << shift;
  }
  return filled;
}

// Mean relative luminance of the covered pixels in the boxes, or nullopt when none is covered.
std::optional<double> MeanLuminance(const Bitmap& band, const TextPlace& place) {
  double sum = 0;
  std::int64_t count = 0;
  for (const Box& box : place.boxes) {
    for (int y = box.top; y < box.top + box.height; ++y) {
      for (int x = box.left; x < box.left + box.width; ++x) {
        const Pixel pixel = band.GetPixelOr(y + 1, x + 1, 0xFFFFFFFFU);
        if (pixel > 0xFFFFFF) continue;
        sum += RelativeLuminance(place.field ? UnderFieldFill(pixel) : pixel);
        ++count;
      }
    }
  }
  if (count == 0) return std::nullopt;
  return sum / static_cast<double>(count);
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

double RelativeLuminance(Pixel pixel) {
  const auto& linear = LinearLevels();
  return 0.2126 * linear[pixel & 0xFF] + 0.7152 * linear[(pixel >> 8) & 0xFF] +
         0.0722 * linear[(pixel >> 16) & 0xFF];
}

double ContrastRatio(double luminance1, double luminance2) {
  const auto [darker, lighter] = std::minmax(luminance1, luminance2);
  return (lighter + 0.05) / (darker + 0.05);
}

std::optional<Pixel> IniColour(std::span<const std::uint8_t> ini, std::string_view key) {
  const std::string_view text(reinterpret_cast<const char*>(ini.data()), ini.size());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    const auto equals = line.find_first_not_of(" \t");
    if (equals == std::string_view::npos || line[equals] != '=') continue;
    line.remove_prefix(equals + 1);
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line.size() < hash + 7 || line[hash] != '#') continue;
    const std::string_view digits = line.substr(hash + 1, 6);
    if (!std::all_of(digits.begin(), digits.end(), IsHexDigit)) continue;
    const auto rgb = static_cast<Pixel>(std::stoul(std::string(digits), nullptr, 16));
    // "#rrggbb" to red in the low byte.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
  }
  return std::nullopt;
}

ToneContrast MeasureTone(const Bitmap& band, bool dark) {
  ToneContrast measured;
  for (const TextPlace& place : kPlaces) {
    const std::optional<Pixel> colour = IniColour(IniTemplate(dark), place.key);
    const std::optional<double> background = MeanLuminance(band, place);
    if (!colour || !background) continue;
    const PlaceContrast contrast{place.name,
                                 ContrastRatio(RelativeLuminance(*colour), *background)};
    measured.places.push_back(contrast);
    if (!measured.worst || contrast.ratio < measured.worst->ratio) measured.worst = contrast;
  }
  return measured;
}

ToneChoice ChooseTone(const Bitmap& band) {
  ToneChoice choice{.light = MeasureTone(band, false), .darkTone = MeasureTone(band, true)};
  choice.dark = choice.light.worst && choice.darkTone.worst &&
                choice.darkTone.worst->ratio > choice.light.worst->ratio;
  return choice;
}

std::string DescribeToneChoice(const ToneChoice& choice) {
  const std::string tone = choice.dark ? "dark" : "light";
  const std::optional<PlaceContrast>& worst = choice.Chosen().worst;
  if (!worst) return tone + ", nothing measured: the picture reaches no text place";
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.2f:1", worst->ratio);
  return tone + ", worst text contrast " + ratio + " at the " + std::string(worst->place);
}

}  // namespace nerav::designer
