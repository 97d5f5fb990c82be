// The scrim: a soft shade laid into the picture behind the frame texts, darkening it under
// light texts and lightening it under dark ones, where no text colour alone can be read.
//
// In overlay.png it covers, at its full strength, the rows the browser shows in its top band
// (title bar, toolbar and tab strip: rows 0 to 92) and in its status bar (the last 26 rows),
// then fades out over the next kScrimFadeRows rows with a smooth step, so that it has no edge
// wherever the browser's frame ends.
#pragma once

#include "bitmap/bitmap.h"
#include "designer/frame_colours.h"
#include "platform/convert/decoded_picture.h"

namespace nerav::designer {

inline constexpr int kMaxScrimPercent = 60;
inline constexpr int kScrimTopRows = 93;
inline constexpr int kScrimStatusRows = 26;
inline constexpr int kScrimFadeRows = 32;

// How strong the scrim is (0 to kMaxScrimPercent per cent) and which way it shades the top band
// and the status bar.
struct Scrim {
  int percent = 0;
  bool darkenTop = true;
  bool darkenStatus = true;
  bool operator==(const Scrim&) const = default;
};

// The scrim of that strength for the colours: it darkens under a band's texts when they are
// lighter than middle grey (on average, the texts on the frame itself), else it lightens.
Scrim ScrimFor(const ColourSet& colours, int percent);

// A pixel (red in the low byte) under the scrim at `strength` (0..1 of full white or black).
Pixel ShadePixel(Pixel pixel, double strength, bool darken);

// The strength (0..1) of the scrim at a row of a picture `height` rows high.
double ScrimWeight(int row, int height);

// The picture with the scrim laid into its rows: a copy of its own (the picture itself when the
// scrim is 0, as a canvas shares its memory with its copies).
platform::convert::DecodedPicture WithScrim(const platform::convert::DecodedPicture& picture,
                                            const Scrim& scrim);

}  // namespace nerav::designer
