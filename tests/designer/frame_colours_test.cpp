// Tests of the frame texts' colour keys: "#RRGGBB" values, the templates' colours, and the
// in-place rewrite that keeps every other byte of the template.
#include "designer/frame_colours.h"

#include <gtest/gtest.h>

#include "designer/ini_templates.h"

namespace nerav {
namespace {

using designer::ColourKey;

std::string TemplateText(bool dark) {
  const auto bytes = designer::IniTemplate(dark);
  return {bytes.begin(), bytes.end()};
}

// The lines of a text, each with its line end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

TEST(FrameColours, HexValues) {
  EXPECT_EQ(designer::ParseHexColour("#006392"), 0x926300U);
  EXPECT_EQ(designer::ParseHexColour("#AAaaFf"), 0xFFAAAAU);
  for (const char* refused : {"", "#", "006392", "#00639", "#0063921", "#00639g", " #006392",
                              "#006392 ", "0x006392", "#-06392"}) {
    EXPECT_EQ(designer::ParseHexColour(refused), std::nullopt) << refused;
  }
  EXPECT_EQ(designer::FormatHexColour(0x926300), "#006392");
  EXPECT_EQ(designer::FormatHexColour(0xFFAAAA), "#aaaaff");
}

TEST(FrameColours, KeysAsTheIniSpellsThem) {
  ASSERT_EQ(designer::AllColourKeys().size(), designer::kColourKeyCount);
  EXPECT_EQ(designer::IniKeyName(ColourKey::kSeparators), "toolbar_seperator_color");
  EXPECT_EQ(designer::IniKeyName(ColourKey::kToolbarHover), "toolbar_text_Hover_color");
  EXPECT_EQ(designer::FindColourKey("toolbar_text_Hover_color"), ColourKey::kToolbarHover);
  EXPECT_EQ(designer::FindColourKey("toolbar_text_hover_color"), std::nullopt);
  EXPECT_EQ(designer::FindColourKey("overlay"), std::nullopt);
  // Every key lies in both templates, on its own line.
  for (const bool dark : {false, true}) {
    const std::string text = TemplateText(dark);
    for (const ColourKey key : designer::AllColourKeys()) {
      EXPECT_NE(text.find("\r\n" + std::string(designer::IniKeyName(key)) + " = #"),
                std::string::npos)
          << designer::IniKeyName(key);
    }
  }
  EXPECT_EQ(designer::TemplateColours(true)[ColourKey::kTabs], 0x926300U);
  EXPECT_EQ(designer::TemplateColours(false)[ColourKey::kSearchHint], 0xAAAAAAU);
  EXPECT_EQ(designer::TemplateColours(false)[ColourKey::kCurrentTab], 0x012100U);
}

TEST(FrameColours, TheTemplateColoursLeaveTheTemplateByteForByte) {
  for (const bool dark : {false, true}) {
    const std::string text = TemplateText(dark);
    EXPECT_EQ(designer::SetColoursInIni(text, designer::TemplateColours(dark)), text);
  }
}

// A changed key is replaced on its own line; every other line (comments, blank lines, the
// lines holding a space, "#AAAAAA" in capitals) stays byte for byte.
TEST(FrameColours, ChangedKeysAreReplacedInPlace) {
  struct Change {
    ColourKey key;
    designer::Colour colour;
    const char* line;
  };
  for (const bool dark : {false, true}) {
    for (const Change& change :
         {Change{ColourKey::kTabs, 0x123456, "tabbar_text_color = #563412\r\n"},
          Change{ColourKey::kToolbarHover, 0xFFFFFF, "toolbar_text_Hover_color = #ffffff\r\n"},
          Change{ColourKey::kStatusBar, 0x0000FF, "statusbar_text_color = #ff0000"}}) {
      const std::string before = TemplateText(dark);
      designer::ColourSet colours = designer::TemplateColours(dark);
      colours[change.key] = change.colour;
      const std::string after = designer::SetColoursInIni(before, colours);
      const auto old = Lines(before), now = Lines(after);
      ASSERT_EQ(old.size(), now.size());
      int changed = 0;
      for (std::size_t i = 0; i < old.size(); ++i) {
        if (old[i] == now[i]) continue;
        ++changed;
        EXPECT_EQ(now[i], change.line);
        EXPECT_TRUE(old[i].starts_with(designer::IniKeyName(change.key)));
      }
      EXPECT_EQ(changed, 1) << designer::IniKeyName(change.key);
      EXPECT_EQ(designer::ReadIniColours(after, dark).colours, colours);
    }
  }
}

// A package's colours come back; a value that is not "#RRGGBB" keeps the template's colour and
// is listed.
TEST(FrameColours, ReadFromAnIniText) {
  std::string text = TemplateText(true);
  designer::ColourSet colours = designer::TemplateColours(true);
  colours[ColourKey::kTitle] = 0x224466;
  text = designer::SetColoursInIni(text, colours);
  const designer::IniColours read = designer::ReadIniColours(text, true);
  EXPECT_EQ(read.colours, colours);
  EXPECT_TRUE(read.kept.empty());
  const std::string broken =
      "[theme]\r\ntabbar_text_color = red\r\nstatusbar_text_color = #12345\r\n"
      "toolbar_text_color = #0a0B0c\r\n";
  const designer::IniColours partly = designer::ReadIniColours(broken, false);
  EXPECT_EQ(partly.colours[ColourKey::kToolbar], 0x0C0B0AU);
  EXPECT_EQ(partly.colours[ColourKey::kTabs], designer::TemplateColours(false)[ColourKey::kTabs]);
  EXPECT_EQ(partly.kept.size(), designer::kColourKeyCount - 1);
  EXPECT_EQ(std::count(partly.kept.begin(), partly.kept.end(), ColourKey::kToolbar), 0);
}

}  // namespace
}  // namespace nerav
