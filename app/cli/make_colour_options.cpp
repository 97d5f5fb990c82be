// --colour KEY=#RRGGBB, --colours auto|template, --scrim auto|off|N and --verbose.
#include "app/cli/make_colour_options.h"

#include "designer/scrim.h"
#include "platform/printable.h"
#include "platform/text.h"

namespace nerav::cli {
namespace {

// The order is relied on: index 1 ("auto") sets fromPicture to true, and index 0 sets it to false.
constexpr std::string_view kColoursWords[] = {"template", "auto"};
// Index 0 ("off") means 0 per cent. Index 1 ("auto") means nullopt, for which the least sufficient
// scrim is chosen.
constexpr std::string_view kScrimWords[] = {"off", "auto"};
constexpr std::string_view kColourForm = "KEY=#RRGGBB (# and six hexadecimal digits)";

// The keys are listed comma-separated in AllColourKeys order. The list is used in the help line
// and in the unknown-key message.
std::string KeyList() {
  std::string keys;
  for (const designer::ColourKey key : designer::AllColourKeys()) {
    keys += (keys.empty() ? "" : ", ") + std::string(designer::IniKeyName(key));
  }
  return keys;
}

// Reads "KEY=#RRGGBB" into the changes; false with the reason in `error`.
bool ReadColour(std::string_view option, std::string_view value, designer::ColourChanges& given,
                std::string& error) {
  // The value is split at the first '='. Anything after it, further '=' included, is read as the
  // colour text.
  const std::size_t equals = value.find('=');
  const std::string_view name = value.substr(0, equals);
  if (equals == std::string_view::npos) {
    error = std::string(option) + " takes " + std::string(kColourForm) + ", not '" +
            platform::Printable(value) + "'";
    return false;
  }
  const std::optional<designer::ColourKey> key = designer::FindColourKey(name);
  if (!key) {
    error = std::string(option) + ": unknown key '" + platform::Printable(name) +
            "'; the form is " + std::string(kColourForm) + " with KEY one of " + KeyList();
    return false;
  }
  const std::string_view text = value.substr(equals + 1);
  const std::optional<designer::Colour> colour = designer::ParseHexColour(text);
  if (!colour) {
    error = std::string(option) + " " + std::string(name) + ": '" + platform::Printable(text) +
            "' is not a colour; the form is " + std::string(kColourForm);
    return false;
  }
  // The slot is indexed by the key's enumerator, so `given` holds one slot per key. A key given a
  // second time is refused, even with the same colour.
  auto& slot = given[static_cast<std::size_t>(*key)];
  if (slot) {
    error = std::string(option) + " " + std::string(name) +
            " is given twice; give each key once, as " + std::string(kColourForm);
    return false;
  }
  slot = colour;
  return true;
}

// The name is captured as a view of the string literals passed below. Both rows write to the same
// `request.given`, so "--colour K=..." and "--color K=..." together count as giving K twice.
OptionRow ColourRow(std::string_view name, std::string help, ColourRequest& request) {
  return {name,
          "KEY=#RRGGBB",
          {},
          std::move(help),
          [name, &request](std::string_view value, std::string& error) {
            return ReadColour(name, value, request.given, error);
          }};
}

}  // namespace

void AddColourOptions(OptionTable& table, ColourRequest& request) {
  table.push_back(ColourRow(
      "--colour", "set one frame text colour of overlay.ini (repeatable), KEY one of " + KeyList(),
      request));
  table.push_back(ColourRow("--color", "the same as --colour", request));
  table.push_back(WordOption(
      "--colours", {std::begin(kColoursWords), std::end(kColoursWords)}, 2,
      "template: the tone's template colours as they stand; auto: all thirteen chosen from the "
      "picture so that each text reads (--colour keys still win); default template (for a package: "
      "its own colours)",
      [&request](std::size_t at) { request.fromPicture = at == 1; }));
  table.push_back(
      {"--scrim",
       "auto|off|N",
       {std::begin(kScrimWords), std::end(kScrimWords)},
       "a soft shade behind the frame texts, baked into overlay.png: N per cent (0 to " +
           std::to_string(designer::kMaxScrimPercent) +
           "), auto: the least with which every text reaches 4.5:1; default off",
       [&request](std::string_view value, std::string& error) {
         if (const auto word = MatchWord(value, kScrimWords)) {
           // MatchWord yields the index in kScrimWords: 0 is "off" (0 per cent) and 1 is "auto"
           // (nullopt).
           request.scrimPercent = *word == 0 ? std::optional(0) : std::nullopt;
           return true;
         }
         // A value that ReadWholeNumber refuses, such as one above kMaxScrimPercent, falls through
         // to the error below.
         if (const auto number = platform::ReadWholeNumber(value, designer::kMaxScrimPercent)) {
           request.scrimPercent = *number;
           return true;
         }
         error = "--scrim takes auto, off or a whole number from 0 to " +
                 std::to_string(designer::kMaxScrimPercent) + ", not '" +
                 platform::Printable(value) + "'";
         return false;
       }});
  table.push_back({"--verbose",
                   "",
                   {},
                   "print the contrast of every frame text on stderr",
                   [&request](std::string_view, std::string&) {
                     // The flag takes no value, and giving it twice is harmless.
                     request.verbose = true;
                     return true;
                   }});
}

}  // namespace nerav::cli
