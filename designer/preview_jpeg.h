// The 208 x 67 preview strip beside the package: the picture averaged to 67 rows and cut for
// the alignment; a picture narrower than 208 columns at 67 rows is averaged to 208 columns
// instead and its first 67 rows are kept, so that the strip holds no filler. Only the one or
// two columns by which the centre cut widens the strip show a blurred, dimmed extension.
#pragma once

#include <optional>
#include <string>

#include "bitmap/bitmap.h"
#include "designer/draft_failure.h"
#include "designer/options.h"
#include "platform/convert/decoded_picture.h"

namespace nerav::designer {

// Size of the preview JPEG beside the package.
inline constexpr int kPreviewHeight = 67;
inline constexpr int kPreviewWidth = 208;

// Scales the picture to kPreviewHeight rows, its aspect ratio kept (width trunc(w x 67 / h)),
// averaging the source pixels, into `strip`; nullopt, or what is wrong (kPreviewTooWide,
// kCannotCutPreview). The picture's rows are read where they are: no full-size copy is made
// unless averaging cannot be done.
std::optional<DraftFailure> ScaleToPreviewHeight(const platform::convert::DecodedPicture& picture,
                                                 Bitmap& strip);

// The preview strip of the picture for the alignment, into `strip`: ScaleToPreviewHeight and
// CutPreviewStrip where the picture at 67 rows is at least 208 columns wide, else the picture at
// 208 columns, its first 67 rows; nullopt, or what failed.
std::optional<DraftFailure> MakePreviewStrip(const platform::convert::DecodedPicture& picture,
                                             Alignment alignment, Bitmap& strip);

// Cuts the preview's 208 columns for the alignment (left: the first 208, right: the last 208,
// centre: the middle, widened at the left), the columns the cut adds (a narrow picture, the
// centre's one or two) filled from the strip's own edge, mirrored, blurred and dimmed. False
// when the cut leaves no column.
bool CutPreviewStrip(Bitmap& picture, Alignment alignment);

}  // namespace nerav::designer
