// The frame's text colours: their keys, "#RRGGBB" values and their lines in overlay.ini.
#include "designer/frame_colours.h"

#include <algorithm>
#include <cstdio>

#include "designer/ini_templates.h"
#include "platform/ini.h"

namespace nerav::designer {
namespace {

// The two spellings of one key, looked up by the key's number.
struct KeyNames {
  std::string_view ini;
  std::string_view place;
};

// The rows follow ColourKey's enumerators in order, because IniKeyName and PlaceName index this
// table by the key's number; moving a row would give a key another key's names.
constexpr std::array<KeyNames, kColourKeyCount> kKeyNames{{
    {"frame_border_title_activate_color", "title"},
    {"frame_border_title_deactivate_color", "inactive title"},
    {"toolbar_seperator_color", "separators"},
    {"toolbar_text_color", "toolbar"},
    {"toolbar_text_Hover_color", "toolbar hover"},
    {"address_bar_input_text_color", "address text"},
    {"address_bar_input_text_domain_color", "address domain"},
    {"address_bar_tip_text_color", "address hint"},
    {"search_bar_input_text_color", "search text"},
    {"search_bar_tip_text_color", "search hint"},
    {"tabbar_text_color", "tabs"},
    {"tabbar_text_current_color", "current tab"},
    {"statusbar_text_color", "status bar"},
}};

// Each enumerator from 0 to 12 in order, built at compile time, so every loop over it walks the
// keys in overlay.ini's order.
constexpr std::array<ColourKey, kColourKeyCount> kAllKeys = [] {
  std::array<ColourKey, kColourKeyCount> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<ColourKey>(i);
  return keys;
}();

// Any other character gives -1, which makes ParseHexColour reject the whole text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The carriage return counts as a blank so that a CRLF line trims to the same value; the newline
// does not, as the lines are split on it.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The value of the key's first line "KEY = VALUE" (blanks around both trimmed), or nullopt.
std::optional<std::string_view> IniValue(std::string_view text, std::string_view key) {
  // Sections are not looked at: the first line in any section whose trimmed left side equals the
  // key wins, and lines without '=' are skipped. For "  toolbar_text_color = #FFFFFF\r" the value
  // is "#FFFFFF".
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline runs to the end of the text.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // When the line ended at the text's end, start passes the size and the loop stops.
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != key) continue;
    return Trim(line.substr(equals + 1));
  }
  return std::nullopt;
}

// The key's colour in the text, when its value is "#RRGGBB".
std::optional<Colour> IniColour(std::string_view text, std::string_view key) {
  const std::optional<std::string_view> value = IniValue(text, key);
  return value ? ParseHexColour(*value) : std::nullopt;
}

// The same bytes seen as characters, with no copy; the view lasts only as long as the bytes do.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ColourSet ColoursOfTemplate(bool dark) {
  ColourSet colours;
  for (const ColourKey key : kAllKeys) {
    // A key that the template lacks, or whose value is not "#RRGGBB", gets 0 (black).
    colours[key] = IniColour(AsText(IniTemplate(dark)), IniKeyName(key)).value_or(0);
  }
  return colours;
}

}  // namespace

std::string_view IniKeyName(ColourKey key) {
  return kKeyNames[static_cast<std::size_t>(key)].ini;
}

std::string_view PlaceName(ColourKey key) {
  return kKeyNames[static_cast<std::size_t>(key)].place;
}

std::span<const ColourKey> AllColourKeys() {
  return kAllKeys;
}

// The comparison is exact and case-sensitive, so "toolbar_text_hover_color" is not found.
std::optional<ColourKey> FindColourKey(std::string_view name) {
  for (const ColourKey key : kAllKeys) {
    if (IniKeyName(key) == name) return key;
  }
  return std::nullopt;
}

ColourSet WithChanges(ColourSet colours, const ColourChanges& changes) {
  for (const ColourKey key : kAllKeys) {
    // Only keys with a change overwrite the colour; the others keep what was passed in.
    if (const auto& change = changes[static_cast<std::size_t>(key)]) colours[key] = *change;
  }
  return colours;
}

std::optional<Colour> ParseHexColour(std::string_view text) {
  // For "#FF8000" the loop builds 0xFF8000 and the swap below returns 0x0080FF: red 0xFF in the
  // low byte, blue 0x00 in the third.
  if (text.size() != 7 || text.front() != '#') return std::nullopt;
  Colour rgb = 0;
  for (const char c : text.substr(1)) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    // Each digit shifts the value by four bits, so the six digits fill exactly 24 bits.
    rgb = rgb << 4 | static_cast<Colour>(digit);
  }
  // "#rrggbb" holds red first; a Colour holds it in the low byte.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

std::string FormatHexColour(Colour colour) {
  // Eight bytes hold '#', six digits and the terminator; each byte is masked, so bits above the
  // 24th never print.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, colour >> 8 & 0xFF,
                colour >> 16 & 0xFF);
  return text;
}

const ColourSet& TemplateColours(bool dark) {
  // Each template is parsed once, on the first call, and both sets are kept for the program's
  // life.
  static const ColourSet light = ColoursOfTemplate(false);
  static const ColourSet darkColours = ColoursOfTemplate(true);
  return dark ? darkColours : light;
}

std::string SetColoursInIni(std::string text, const ColourSet& colours) {
  for (const ColourKey key : kAllKeys) {
    const std::optional<Colour> written = IniColour(text, IniKeyName(key));
    // A key already written with this colour is left alone, which keeps the template byte for byte
    // when the colours are its own; a key missing from the text reads as nullopt, never equals,
    // and goes to SetIniValueInText under [theme].
    if (written == colours[key]) continue;
    text =
        platform::SetIniValueInText(text, "theme", IniKeyName(key), FormatHexColour(colours[key]));
  }
  return text;
}

IniColours ReadIniColours(std::string_view text, bool dark) {
  // Starting from the template's colours is what gives every unread key the template's colour.
  IniColours read{.colours = TemplateColours(dark)};
  for (const ColourKey key : kAllKeys) {
    const std::optional<Colour> colour = IniColour(text, IniKeyName(key));
    if (colour) {
      read.colours[key] = *colour;
    } else {
      // Kept keys are listed in key order, as the loop visits them.
      read.kept.push_back(key);
    }
  }
  return read;
}

Sentence DescribeKeptColours(const std::vector<ColourKey>& kept) {
  std::string keys;
  for (const ColourKey key : kept)
    keys += (keys.empty() ? "" : ", ") + std::string(IniKeyName(key));
  // QT_TRANSLATE_NOOP only marks the text for the "cli" context; it stays English here, and the
  // joined names fill %1 later.
  return {QT_TRANSLATE_NOOP("cli",
                            "The package's overlay.ini holds no #RRGGBB colour for %1: the "
                            "template's colour is kept."),
          {keys}};
}

}  // namespace nerav::designer
