// The parts of the mask pictures and the window icon, each drawn by its own painter.
#pragma once

#include <QImage>
#include <QPainter>

#include "tools/draw_masks/drawing.h"
#include "tools/draw_masks/texts.h"

namespace nerav::masks {

// Rows 1 to 92: title bar, navigation toolbar and the tab strip with one tab, without their
// texts (the designer draws those at run time in the theme's colours, designer/frame_texts).
void DrawTopBand(QPainter& painter);
// Rows 549 to 571: status icons, without the texts.
void DrawStatusBar(QPainter& painter);
// Row 0, the side columns and rows 572 and 573.
void DrawFrameLines(QPainter& painter);
// Rows 93 to 548: the page with the three steps, the option labels and the start-page mock-up.
void DrawPage(QPainter& painter, const MaskTexts& texts);

// A whole mask picture, its texts in one language.
QImage DrawMask(const MaskTexts& texts);
// The window icon, size x size pixels.
QImage DrawIcon(int size);

}  // namespace nerav::masks
