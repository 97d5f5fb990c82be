// The browser's whole frame at the width the package is made for: the draft's picture laid out
// under the top band and the status bar exactly as the preview lays it out (LayoutPreview), with
// the mask's bands widened to that width and the frame texts in the draft's colours.
#pragma once

#include <QImage>

#include "designer/canvas_setup.h"
#include "designer/picture_fit.h"
#include "designer/theme_draft.h"

namespace nerav::designer {

// The width the browser's window is shown at: the chosen width (the screen's for "Screen"), else
// the picture's own width, and never narrower than the mock-up's frame (kFrameWidth): a
// narrower picture is tiled across it, as the browser tiles it.
int FrameTargetWidth(const ThemeDraft& draft);

// The frame at FrameTargetWidth columns: the top band and the status bar over the picture, a
// short plain page between them (kFrameRows rows in all). The mask's bands are widened by repeating
// the column kStretchColumn (inside the address field, clear of every other drawing), as a browser
// widens its address field. Null without a picture.
QImage DrawFrame(const ThemeDraft& draft, Language language);

inline constexpr int kStretchColumn = 600;
// The frame's rows: the top band, a short page (what the browser shows of the picture does not
// depend on the page's height: the top band shows its first rows, the status bar its last) and
// the status bar with the frame line below it.
inline constexpr int kFramePageRows = 160;
inline constexpr int kFrameStatusRows = 25;
inline constexpr int kFrameRows = kTopBandRows + kFramePageRows + kFrameStatusRows;

}  // namespace nerav::designer
