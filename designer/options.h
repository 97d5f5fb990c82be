// The designer's options as the window's controls hold them, and the paths of its working files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "designer/frame_colours.h"
#include "designer/scrim.h"

namespace nerav::designer {

// Alignment codes, as ReadAlignment answers them and the INI key `overlay` stores them.
inline constexpr int kAlignLeft = 1;
inline constexpr int kAlignRight = 2;
inline constexpr int kAlignCentre = 3;

// What the window shows at start and what `nerav make` uses when an option is not given.
inline constexpr int kDefaultAlignment = kAlignRight;
inline constexpr const char* kDefaultStretch = "265";
inline constexpr bool kDefaultDark = false;
inline constexpr const char* kDefaultThemeName = "1MySkin";

// The part of the picture the package holds: scaled to `width` columns (its own width when
// nullopt), starting at row `top` (0-based) of the scaled picture.
struct PictureChoice {
  std::optional<std::int32_t> width;
  std::int32_t top = 0;
  bool IsWhole() const { return !width && top == 0; }
  bool operator==(const PictureChoice&) const = default;
};

// The options, read afresh from the controls for every action. Texts are UTF-8.
struct DesignerOptions {
  int alignment = kDefaultAlignment;           // 1 left, 2 right, 3 centre
  std::string stretchLeft = kDefaultStretch;   // text of 裁切_左
  std::string stretchRight = kDefaultStretch;  // text of 裁切_右
  bool dark = kDefaultDark;                    // 选择_深色 ticked
  std::string name = kDefaultThemeName;        // text of 编辑框3: the theme name
  PictureChoice choice;                        // width and top row of the package picture
  ColourChanges colours;  // frame text colours set; the others are the tone's template's
  Scrim scrim;            // the shade behind the frame texts (0 %: none)
  // The frame texts' colours the package holds.
  ColourSet FrameColours() const { return WithChanges(TemplateColours(dark), colours); }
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

 private:
  std::string Join(std::string_view relative) const;
  std::string Released(std::string_view name, std::string_view extension) const;

  std::string base_;  // empty, or ending in '/'
};

}  // namespace nerav::designer
