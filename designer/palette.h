// The picture's palette where the browser's frame shows it: the rows of its top band and of its
// status bar, cut into a few colours by median cut in OKLab.
#pragma once

#include <vector>

#include "designer/frame_colours.h"
#include "platform/convert/decoded_picture.h"

namespace nerav::designer {

inline constexpr int kPaletteSize = 8;

// Up to `size` colours, the most common first. Deterministic: the same pixels give the same
// palette. Every second pixel of every second row is read.
std::vector<Colour> FramePalette(const platform::convert::DecodedPicture& picture,
                                 int size = kPaletteSize);

// The same cut of any list of colours (the palette of FramePalette's rows).
std::vector<Colour> MedianCutPalette(std::vector<Colour> colours, int size = kPaletteSize);

}  // namespace nerav::designer
