// The preview painted without a window: what the browser shows under its frame for a picture
// and the options, for measuring the frame texts' contrast.
#pragma once

#include <cstdint>
#include <span>

#include "bitmap/bitmap.h"
#include "designer/contrast.h"
#include "designer/options.h"
#include "designer/working_picture.h"

namespace nerav::designer {

// Lays out the picture (the bytes of a 24-bit BMP) as the preview does, on a canvas of the
// masks' size, and paints it (PaintingCanvas::Paint).
Bitmap PaintPreview(std::span<const std::uint8_t> picture, const DesignerOptions& options);

// The picture behind the frame texts, laid out with the options (their colours do not matter).
TextBackdrops BackdropsForPicture(const DesignerOptions& options, const Picture& picture);

}  // namespace nerav::designer
