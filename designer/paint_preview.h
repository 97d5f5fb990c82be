// The preview painted without a window: what the browser shows under its frame for a picture
// and the options, for measuring the frame texts' contrast.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "bitmap/bitmap.h"
#include "designer/contrast.h"
#include "designer/options.h"

namespace nerav::designer {

// Lays out the picture (the working BMP's bytes; its strip is cut from workingBmp) as the
// preview does, on a canvas of the masks' size, and paints it (PaintingCanvas::Paint).
Bitmap PaintPreview(std::span<const std::uint8_t> picture, const DesignerOptions& options,
                    const std::string& workingBmp);

// Both tones measured on the working BMP laid out with the options (the tone among them does
// not matter); nullopt when the working BMP cannot be read.
std::optional<ToneChoice> ChooseToneForWorkingPicture(const DesignerOptions& options,
                                                      const WorkPaths& paths);

}  // namespace nerav::designer
