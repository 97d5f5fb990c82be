// The texts of the browser mock-up's frame (the window title, the address, the search hint, the
// tab's title, the favourites label and the status texts), drawn at run time over the mask
// picture in the colours the package holds, so that the preview shows what the browser will.
#pragma once

#include <QImage>

#include "designer/canvas_setup.h"
#include "designer/frame_colours.h"

namespace nerav::designer {

// The frame's texts share this opacity, over whatever lies under them.
inline constexpr int kFrameTextAlpha = 230;

// The mask picture with the frame's texts in the language drawn over it in the colours; the
// mask's other pixels are kept exactly.
QImage MaskWithFrameTexts(const QImage& mask, const ColourSet& colours, Language language);

}  // namespace nerav::designer
