// Where the browser draws text on its frame, in mask picture pixels: the boxes the mock-up draws
// the title, tab, fields, toolbar label, separators and status texts in, and the text contrast
// measures the picture under.
#pragma once

#include <array>

#include "designer/form_layout.h"

namespace nerav::designer::places {

// The title text and the toolbar's favourites label, in the tone's text colour.
inline constexpr Box kTitleText{30, 3, 320, 22};
inline constexpr Box kToolbarLabel{846, 33, 40, 24};
// The one tab, from its top edge to the page.
inline constexpr Box kTab{8, 68, 196, 25};
// The address and search fields, filled white at kFieldFillAlpha over the picture.
inline constexpr Box kAddressField{150, 33, 496, 24};
inline constexpr Box kSearchField{654, 33, 164, 24};
inline constexpr int kFieldFillAlpha = 215;
// The current tab's own panel: a light fill whose thinnest part (its foot) is this grey at
// this opacity.
inline constexpr unsigned kCurrentTabFill = 0xF0F0F0;
inline constexpr int kCurrentTabFillAlpha = 140;
// The toolbar's separators: between the buttons and the address field, and after the search
// field.
inline constexpr std::array<Box, 2> kToolbarSeparators{{{143, 33, 3, 24}, {821, 33, 3, 24}}};
// The status bar's two texts.
inline constexpr std::array<Box, 2> kStatusTexts{{{26, 550, 90, 21}, {826, 550, 50, 21}}};

}  // namespace nerav::designer::places
