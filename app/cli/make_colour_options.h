// The options of `nerav make` for the frame texts: --colour (--color), --colours, --scrim and
// --verbose.
#pragma once

#include <optional>

#include "app/cli/options.h"
#include "designer/frame_colours.h"

namespace nerav::cli {

// What they ask for; the colours given land in the request's ColourChanges.
struct ColourRequest {
  designer::ColourChanges given;
  // --colours auto (true) or template (false); not given: a picture's template colours, or a
  // package's own colours.
  std::optional<bool> fromPicture;
  std::optional<int> scrimPercent = 0;  // --scrim N (off: 0), or nullopt for --scrim auto
  bool verbose = false;                 // the contrast of every text on stderr
};

// Adds their rows to the table, each writing into `request` (which must outlive the table).
void AddColourOptions(OptionTable& table, ColourRequest& request);

}  // namespace nerav::cli
