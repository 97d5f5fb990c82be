// Opening a theme package: the two entries checked, overlay.png decoded, overlay.ini read.
#include "designer/theme_package.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "designer/contrast.h"
#include "designer/generate.h"
#include "platform/convert/decoded_picture.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "platform/zip_read.h"

namespace nerav::designer {
namespace {

constexpr std::string_view kExtension = ".vxtheme";
constexpr std::string_view kPngEntry = "overlay.png";
constexpr std::string_view kIniEntry = "overlay.ini";
// An overlay.png may hold a picture of the largest size pictures may have, with room for the
// PNG's own overhead; an overlay.ini is a page of text.
constexpr std::uint64_t kMaxPngBytes =
    static_cast<std::uint64_t>(platform::convert::kMaxPixels) * 4;
constexpr std::uint64_t kMaxIniBytes = 1 << 20;
constexpr std::size_t kMaxEntries = 64;

// The value of `key` in the INI text (lines "key = value", spaces around either allowed), or
// nullopt when no line sets it.
std::optional<std::string_view> IniValue(std::string_view text, std::string_view key) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    const std::size_t equals = line.find_first_not_of(" \t");
    if (equals == std::string_view::npos || line[equals] != '=') continue;
    line.remove_prefix(equals + 1);
    const std::size_t value = line.find_first_not_of(" \t");
    return value == std::string_view::npos ? std::string_view() : line.substr(value);
  }
  return std::nullopt;
}

DraftFailure Refused(DraftProblem problem, const std::string& path, std::string text = {}) {
  return {.problem = problem, .path = path, .text = std::move(text)};
}

// The colours the INI sets, as changes of the tone's template (a key set to the template's own
// colour is no change); `kept` gets the keys that hold no "#RRGGBB" colour.
ColourChanges ColourChangesOf(std::string_view ini, Tone tone, std::vector<ColourKey>& kept) {
  const bool dark = tone == Tone::kDark;
  IniColours read = ReadIniColours(ini, dark);
  ColourChanges changes;
  for (const ColourKey key : AllColourKeys()) {
    if (read.colours[key] != TemplateColours(dark)[key]) {
      changes[static_cast<std::size_t>(key)] = read.colours[key];
    }
  }
  kept = std::move(read.kept);
  return changes;
}

// The options the INI gives (the picture's own part), or the key it cannot give; `kept` gets the
// colour keys it holds no colour for, which keep the template's.
std::optional<std::string> ReadIni(std::string_view ini, DesignerOptions& options,
                                   std::vector<ColourKey>& kept) {
  const std::optional<std::string_view> code = IniValue(ini, "overlay");
  const std::optional<std::int32_t> number =
      code ? platform::ReadWholeNumber(*code, 3) : std::nullopt;
  const std::optional<Alignment> alignment = number ? AlignmentOfCode(*number) : std::nullopt;
  if (!alignment) return "overlay";
  options.alignment = *alignment;
  for (const auto& [key, width] :
       {std::pair<std::string_view, std::int32_t*>{"overlay_stretch_left", &options.stretchLeft},
        {"overlay_stretch_right", &options.stretchRight}}) {
    const std::optional<std::string_view> text = IniValue(ini, key);
    const std::optional<std::int32_t> read =
        text ? platform::ReadWholeNumber(*text, kMaxStretch) : std::nullopt;
    if (!read) return std::string(key);
    *width = *read;
  }
  // Nerav's own INI is one of the two templates with these keys and its colours set in place;
  // any other tells its tone by how light its status bar texts are (light when it cannot).
  for (const Tone tone : {Tone::kLight, Tone::kDark}) {
    options.texts = {.tone = tone, .changes = ColourChangesOf(ini, tone, kept)};
    if (OverlayIniText(options) == ini) return std::nullopt;
  }
  const ColourSet colours = ReadIniColours(ini, false).colours;
  const bool statusRead = std::find(kept.begin(), kept.end(), ColourKey::kStatusBar) == kept.end();
  const Tone tone = statusRead && RelativeLuminance(colours[ColourKey::kStatusBar]) > 0.5
                        ? Tone::kDark
                        : Tone::kLight;
  options.texts = {.tone = tone, .changes = ColourChangesOf(ini, tone, kept)};
  return std::nullopt;
}

}  // namespace

bool IsThemePackageName(std::string_view path) {
  if (path.size() < kExtension.size()) return false;
  const std::string_view end = path.substr(path.size() - kExtension.size());
  return std::equal(end.begin(), end.end(), kExtension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

OpenedPackage OpenThemePackage(const std::string& path) {
  platform::ZipRead zip = platform::ReadZipFile(path, kMaxPngBytes, kMaxEntries);
  switch (zip.status) {
    case platform::ZipReadStatus::kOk:
      break;
    case platform::ZipReadStatus::kUnreadable:
      return {.failure = Refused(DraftProblem::kPackageUnreadable, path)};
    case platform::ZipReadStatus::kDamaged:
      return {.failure = Refused(DraftProblem::kPackageDamaged, path)};
    case platform::ZipReadStatus::kTooLarge:
      return {.failure = Refused(DraftProblem::kPackageTooLarge, path, zip.tooLarge)};
  }
  const platform::ZipFileEntry* png = nullptr;
  const platform::ZipFileEntry* ini = nullptr;
  for (const platform::ZipFileEntry& entry : zip.entries) {
    const platform::ZipFileEntry** slot = entry.name == kPngEntry   ? &png
                                          : entry.name == kIniEntry ? &ini
                                                                    : nullptr;
    if (slot == nullptr || *slot != nullptr) {
      return {.failure = Refused(DraftProblem::kPackageOtherEntries, path, entry.name)};
    }
    *slot = &entry;
  }
  if (png == nullptr || ini == nullptr) {
    return {.failure = Refused(DraftProblem::kPackageDamaged, path)};
  }
  if (ini->bytes.size() > kMaxIniBytes) {
    return {.failure = Refused(DraftProblem::kPackageTooLarge, path, std::string(kIniEntry))};
  }
  OpenedPackage opened;
  const std::string_view text(reinterpret_cast<const char*>(ini->bytes.data()), ini->bytes.size());
  if (auto key = ReadIni(text, opened.options, opened.keptColours)) {
    return {.failure = Refused(DraftProblem::kPackageIniUnreadable, path, *key)};
  }
  opened.options.name = std::filesystem::path(path).filename().string();
  opened.options.name.resize(opened.options.name.size() - kExtension.size());
  platform::PictureRead read = platform::ReadPictureBytes(png->bytes);
  if (read.status != platform::PictureReadStatus::kOk || !read.picture) {
    return {.failure = DraftFailure{.problem = DraftProblem::kPackagePictureUnreadable,
                                    .path = path,
                                    .readStatus = read.status}};
  }
  opened.picture = std::move(read.picture);
  return opened;
}

}  // namespace nerav::designer
