// A theme package opened again: its overlay.png as the picture, and from its overlay.ini the
// options it was made with; the theme name is the package's file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/draft_failure.h"
#include "designer/options.h"
#include "designer/working_picture.h"

namespace nerav::designer {

// True for a file name ending in ".vxtheme" (any case).
bool IsThemePackageName(std::string_view path);

struct OpenedPackage {
  std::optional<Picture> picture;
  DesignerOptions options;  // alignment, stretch widths, text colours and name; the whole picture
  // The colour keys whose value is not "#RRGGBB" (or missing): they keep the template's colour.
  std::vector<ColourKey> keptColours;
  std::optional<DraftFailure> failure;
};

// Reads the package. It is refused, naming the cause, when it cannot be read, is not a ZIP
// archive or a damaged one, holds an entry larger than a picture may be, holds anything but
// overlay.png and overlay.ini (or lacks one), or when its INI lacks a readable alignment or
// stretch width. A colour key without a "#RRGGBB" value keeps the template's colour (an INI that
// is not one of Nerav's tells its tone by its status bar colour). Nothing is written. A package
// Nerav made opens to the options it was made with: OverlayIniText of them gives its INI byte for
// byte.
OpenedPackage OpenThemePackage(const std::string& path);

}  // namespace nerav::designer
