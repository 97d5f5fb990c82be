// The layout of the two mask pictures: their bands, and the places where the light and the
// dark picture differ (the title text, the toolbar label, the status texts).
#pragma once

#include <array>

#include "designer/form_layout.h"

namespace nerav::masks {

using designer::Box;

inline constexpr int kWidth = 924;
inline constexpr int kHeight = 574;
inline constexpr int kTopBandFirst = 1;  // the transparent top frame band, rows 1 to 92
inline constexpr int kTopBandLast = 92;
inline constexpr int kPageFirst = 93;  // the opaque page, rows 93 to 548
inline constexpr int kPageLast = 548;
inline constexpr int kStatusFirst = 549;  // the transparent status bar, rows 549 to 571
inline constexpr int kStatusLast = 571;
inline constexpr unsigned kPageColour = 0x333333;

// Rows of the top band's three bars.
inline constexpr int kTitleBarTop = 1;
inline constexpr int kToolbarTop = 29;
inline constexpr int kTabStripTop = 63;

// Text whose colour follows the tone: black on the light picture, white on the dark one.
inline constexpr Box kTitleTextArea{30, 3, 320, 22};
inline constexpr Box kToolbarLabelArea{846, 33, 40, 24};
inline constexpr std::array<Box, 2> kStatusTextAreas{{{26, 550, 90, 21}, {826, 550, 50, 21}}};

}  // namespace nerav::masks
