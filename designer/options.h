// The designer's options as the window's controls hold them, and the paths of its working files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "designer/frame_colours.h"
#include "designer/scrim.h"

namespace nerav::designer {

// Where the picture is anchored in the browser's frame. The numbers are the codes of the INI
// key `overlay`; nowhere else is the alignment a number.
enum class Alignment { kLeft = 1, kRight = 2, kCentre = 3 };

// The INI code of an alignment, and the alignment of a code (nullopt for any other number).
constexpr int AlignmentCode(Alignment alignment) {
  return static_cast<int>(alignment);
}
constexpr std::optional<Alignment> AlignmentOfCode(int code) {
  if (code < 1 || code > 3) return std::nullopt;
  return static_cast<Alignment>(code);
}

// Whether the browser's frame texts are black (light, for a light picture) or white (dark).
enum class Tone { kLight, kDark };

// The colours of the frame texts: the tone's INI template, the colours set over it, and the
// scrim behind the texts. Everything that carries the tone carries them too.
struct FrameTextColours {
  Tone tone = Tone::kLight;
  ColourChanges changes;  // colours set; the other keys keep the tone's template's
  Scrim scrim;            // the shade behind the frame texts (0 %: none)
  bool Dark() const { return tone == Tone::kDark; }
  // The colours of all thirteen keys, as the package holds them.
  ColourSet Colours() const { return WithChanges(TemplateColours(Dark()), changes); }
  bool operator==(const FrameTextColours&) const = default;
};

// Largest stretch width, in pixels.
inline constexpr std::int32_t kMaxStretch = 100000;

// What the window shows at start and what `nerav make` uses when an option is not given.
inline constexpr Alignment kDefaultAlignment = Alignment::kRight;
inline constexpr std::int32_t kDefaultStretch = 265;
inline constexpr Tone kDefaultTone = Tone::kLight;
inline constexpr const char* kDefaultThemeName = "1MySkin";

// The part of the picture the package holds: scaled to `width` columns (its own width when
// nullopt), starting at row `top` and column `left` (0-based) of the scaled picture.
struct PictureChoice {
  std::optional<std::int32_t> width;
  std::int32_t top = 0;
  std::int32_t left = 0;
  bool IsWhole() const { return !width && top == 0 && left == 0; }
  bool operator==(const PictureChoice&) const = default;
};

// How overlay.png is compressed: fast (the project's own writer, a few times quicker, smaller on
// photos) or small (libdeflate at level 1, smaller on screenshots). The window uses fast.
enum class PngCompression { kFast, kSmall };

// Everything a package is made from besides the picture (ThemeDraft holds it with the picture).
// The stretch widths are numbers, read once from what was typed. Texts are UTF-8.
struct DesignerOptions {
  Alignment alignment = kDefaultAlignment;
  std::int32_t stretchLeft = kDefaultStretch;   // pixels, 0..kMaxStretch
  std::int32_t stretchRight = kDefaultStretch;  // pixels, 0..kMaxStretch
  FrameTextColours texts;                       // the frame texts' colours and scrim
  std::string name = kDefaultThemeName;         // the theme name
  PictureChoice choice;                         // width, top row and first column
  PngCompression png = PngCompression::kFast;   // how overlay.png is compressed
  bool operator==(const DesignerOptions&) const = default;
};

// The working files, relative to a base folder: the current directory by default.
class WorkPaths {
 public:
  // base: "" for the current directory, or a folder ('/' at its end optional).
  explicit WorkPaths(std::string base = "");

  std::string TempFolder() const { return Join("temp/"); }
  std::string WorkingBmp() const { return Join("temp/temp.bmp"); }
  std::string PrepareFolder() const { return Join("temp/prepare/"); }
  std::string PreparedPng() const { return Join("temp/prepare/overlay.png"); }
  std::string PreparedIni() const { return Join("temp/prepare/overlay.ini"); }
  std::string ReleaseFolder() const { return Join("release/"); }
  std::string Package(std::string_view name) const { return Released(name, ".vxtheme"); }
  std::string PreviewJpeg(std::string_view name) const { return Released(name, ".jpg"); }
  // Held while the working files are written, so that runs sharing the folders take turns.
  std::string LockFile() const { return Join("release/.nerav.lock"); }
  // The base folder: empty for the current directory, else ending in '/'.
  const std::string& Base() const { return base_; }

 private:
  std::string Join(std::string_view relative) const;
  std::string Released(std::string_view name, std::string_view extension) const;

  std::string base_;  // empty, or ending in '/'
};

}  // namespace nerav::designer
