// The layout of the mask pictures: their bands and bars.
#pragma once

#include <array>

#include "designer/form_layout.h"
#include "designer/text_places.h"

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

// The tab and the fields lie in their bars.
static_assert(designer::places::kTab.top == kTabStripTop + 5 &&
              designer::places::kTab.top + designer::places::kTab.height == kPageFirst);
static_assert(designer::places::kAddressField.top == kToolbarTop + 4 &&
              designer::places::kSearchField.top == kToolbarTop + 4);

}  // namespace nerav::masks
