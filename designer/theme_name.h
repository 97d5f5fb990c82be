// The theme name's check: it becomes the file names release/NAME.vxtheme and release/NAME.jpg.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "designer/draft_failure.h"

namespace nerav::designer {

// Longest theme name accepted, in bytes: the package's file name must stay within the 255
// bytes a file name may have, with room for the extension and a temporary suffix.
inline constexpr std::size_t kMaxNameBytes = 200;

// Why the name cannot name a package (empty, too long, holding "..", a path separator or a
// character a file name cannot hold), or nullopt when it can.
std::optional<DraftFailure> CheckThemeName(std::string_view name);

}  // namespace nerav::designer
