// Putting the mask on the canvas: at the window's creation and at the start of every preview.
#pragma once

#include "designer/canvas.h"

namespace nerav::designer {

// The language of the texts printed on the mask pictures and of the About page.
enum class Language { kChinese, kEnglish };

// The mask of the language on the mask template, two empty background objects at the top and
// bottom, then the mask object over them. Returns the mask object's id (the window's maskObjectId).
// The mask's frame texts, whose colours follow the theme, are the canvas's to draw.
int SetUpCanvas(Canvas& canvas, Language language = Language::kChinese);

// Empties the canvas and puts back the language's mask alone, on layer 1. Returns the new mask
// object's id.
int ResetCanvas(Canvas& canvas, Language language = Language::kChinese);

// Layer of the mask object after a reset; preview objects stay on layer 0 under it.
inline constexpr int kMaskLayer = 1;

}  // namespace nerav::designer
