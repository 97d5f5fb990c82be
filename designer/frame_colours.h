// The thirteen text colours of the browser's frame that overlay.ini sets, and how they are read
// from and written into its text without touching any other byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designer/sentence.h"

namespace nerav::designer {

// A colour with red in the low byte, as Bitmap pixels hold it.
using Colour = std::uint32_t;

// The keys in the order overlay.ini lists them.
enum class ColourKey : std::uint8_t {
  kTitle,
  kInactiveTitle,
  kSeparators,
  kToolbar,
  kToolbarHover,
  kAddressText,
  kAddressDomain,
  kAddressHint,
  kSearchText,
  kSearchHint,
  kTabs,
  kCurrentTab,
  kStatusBar,
};
inline constexpr std::size_t kColourKeyCount = 13;

// The key as overlay.ini spells it ("toolbar_seperator_color", "toolbar_text_Hover_color") and
// the place of its text in English words ("toolbar hover").
std::string_view IniKeyName(ColourKey key);
std::string_view PlaceName(ColourKey key);
// Every key, in order.
std::span<const ColourKey> AllColourKeys();
// The key spelt exactly so (as overlay.ini writes it), or nullopt.
std::optional<ColourKey> FindColourKey(std::string_view name);

// A colour for every key.
class ColourSet {
 public:
  Colour& operator[](ColourKey key) { return colours_[static_cast<std::size_t>(key)]; }
  Colour operator[](ColourKey key) const { return colours_[static_cast<std::size_t>(key)]; }
  bool operator==(const ColourSet&) const = default;

 private:
  std::array<Colour, kColourKeyCount> colours_{};
};

// Colours set for some keys; the others keep the colour of the tone's template.
using ColourChanges = std::array<std::optional<Colour>, kColourKeyCount>;
// The colours with the changes laid over them.
ColourSet WithChanges(ColourSet colours, const ColourChanges& changes);

// "#RRGGBB" in either case; nullopt for anything else (no spaces, no other length).
std::optional<Colour> ParseHexColour(std::string_view text);
// "#rrggbb".
std::string FormatHexColour(Colour colour);

// The colours that the tone's template writes.
const ColourSet& TemplateColours(bool dark);

// The INI text with each key whose colour differs from `colours` set to it in place; every
// other line, comment and key stays byte for byte, so the tone's template comes back unchanged
// when the colours are its own.
std::string SetColoursInIni(std::string text, const ColourSet& colours);

// The colours an overlay.ini text holds, each key missing or not "#RRGGBB" taking the colour of
// the tone's template; `kept` lists those keys.
struct IniColours {
  ColourSet colours;
  std::vector<ColourKey> kept;
};
IniColours ReadIniColours(std::string_view text, bool dark);
// "The package's overlay.ini holds no #RRGGBB colour for KEY, KEY: the template's colour is
// kept.", naming the keys as overlay.ini spells them; said at the edge.
Sentence DescribeKeptColours(const std::vector<ColourKey>& kept);

}  // namespace nerav::designer
