// The colour the browser draws each of its frame texts in, for the frame view: read from the
// draft's FrameTextColours through this one function, so that what it holds decides them alone.
#pragma once

#include "bitmap/bitmap.h"
#include "designer/options.h"

namespace nerav::designer {

// The frame texts whose colour follows the draft: the window title, the toolbar's label and the
// status bar's texts.
enum class FrameText { kTitle, kToolbar, kStatus };

// The text's colour (red in the low byte), as overlay.ini gives it.
Pixel FrameTextColour(const FrameTextColours& colours, FrameText text);

}  // namespace nerav::designer
