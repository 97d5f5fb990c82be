// The preview strip: averaged to 67 rows, cut for the alignment, added columns filled.
#include "designer/preview_jpeg.h"

#include <algorithm>
#include <cmath>

#include "designer/options.h"
#include "designer/resample.h"

namespace nerav::designer {
namespace {

// Radius of the box blur over the added columns (three passes come close to a Gaussian), and
// how much of their light they keep.
constexpr int kBlurRadius = 6;
constexpr int kBlurPasses = 3;
constexpr Pixel kDimNumerator = 3, kDimDenominator = 4;

DraftFailure CannotCut() {
  return {.problem = DraftProblem::kCannotCutPreview};
}

// The cut's geometry: the first 208 columns for the left, the last 208 for the right, and for
// the centre the middle 206 or 207 widened at the left to 208; negative margins add columns.
bool CutColumns(Bitmap& picture, Alignment alignment) {
  auto excess = [&picture] {
    return static_cast<std::int32_t>(std::trunc(picture.GetWidth() - double{kPreviewWidth}));
  };
  switch (alignment) {
    case Alignment::kLeft:
      return picture.Crop(0, 0, 0, excess());
    case Alignment::kCentre: {
      const auto margin =
          static_cast<std::int32_t>(std::trunc(picture.GetWidth() / 2.0 - kPreviewWidth / 2.0 + 1));
      return picture.Crop(0, 0, margin, margin) && picture.Crop(0, 0, excess(), 0);
    }
    case Alignment::kRight:
      break;
  }
  return picture.Crop(0, 0, excess(), 0);
}

// Column c (1-based) reflected into first..last, as a mirror at each end of the range repeats.
std::int32_t Reflect(std::int32_t c, std::int32_t first, std::int32_t last) {
  const std::int32_t span = last - first + 1;
  std::int32_t offset = (c - first) % (2 * span);
  if (offset < 0) offset += 2 * span;
  return offset < span ? first + offset : last - (offset - span);
}

// One box-blur pass along rows (horizontal) or columns, edges clamped.
void BoxBlur(Bitmap& picture, bool horizontal) {
  const std::int32_t rows = picture.GetHeight(), cols = picture.GetWidth();
  const Bitmap source = picture.Clone();
  const std::int32_t length = horizontal ? cols : rows;
  for (std::int32_t line = 1; line <= (horizontal ? rows : cols); ++line) {
    for (std::int32_t at = 1; at <= length; ++at) {
      std::array<Pixel, 3> sum{};
      for (std::int32_t d = -kBlurRadius; d <= kBlurRadius; ++d) {
        const std::int32_t k = std::clamp(at + d, 1, length);
        const Pixel p = horizontal ? source.GetPixel(line, k) : source.GetPixel(k, line);
        for (int ch = 0; ch < 3; ++ch) sum[static_cast<std::size_t>(ch)] += (p >> (8 * ch)) & 0xFF;
      }
      Pixel blurred = 0;
      for (int ch = 0; ch < 3; ++ch) {
        blurred |= (sum[static_cast<std::size_t>(ch)] / (2 * kBlurRadius + 1)) << (8 * ch);
      }
      if (horizontal) {
        picture.SetPixel(line, at, blurred);
      } else {
        picture.SetPixel(at, line, blurred);
      }
    }
  }
}

Pixel Dim(Pixel p) {
  Pixel dimmed = 0;
  for (int ch = 0; ch < 3; ++ch) {
    dimmed |= (((p >> (8 * ch)) & 0xFF) * kDimNumerator / kDimDenominator) << (8 * ch);
  }
  return dimmed;
}

}  // namespace

std::optional<DraftFailure> ScaleToPreviewHeight(const platform::convert::DecodedPicture& picture,
                                                 Bitmap& strip) {
  const double width =
      std::trunc(static_cast<double>(picture.Width()) * kPreviewHeight / picture.Height());
  if (width * kPreviewHeight > static_cast<double>(kMaxPixels)) {
    return DraftFailure{.problem = DraftProblem::kPreviewTooWide,
                        .value = picture.Width(),
                        .limit = picture.Height()};
  }
  const auto columns = static_cast<std::int32_t>(width);
  // The canvas holds a BMP's rows: bottom-up, so the top row is followed by the one before it.
  const BgrRows rows{.top = picture.Row(0),
                     .stride = -static_cast<std::ptrdiff_t>(picture.RowBytes()),
                     .width = picture.Width(),
                     .height = picture.Height()};
  if (columns >= 1 && ResampleBgr(rows, kPreviewHeight, columns, ResampleFilter::kArea, strip)) {
    return std::nullopt;
  }
  // A picture too tall for a single column keeps the plain rule: no column at all.
  strip.LoadBmpBytes(picture.FileBytes());
  if (strip.IsEmpty()) return CannotCut();
  strip.Scale(kPreviewHeight, columns);
  return std::nullopt;
}

std::optional<DraftFailure> MakePreviewStrip(const platform::convert::DecodedPicture& picture,
                                             Alignment alignment, Bitmap& strip) {
  const double width = static_cast<double>(picture.Width()) * kPreviewHeight / picture.Height();
  if (width >= kPreviewWidth) {
    if (auto why = ScaleToPreviewHeight(picture, strip)) return why;
    if (!CutPreviewStrip(strip, alignment)) return CannotCut();
    return std::nullopt;
  }
  // Narrower than the strip at 67 rows: 208 columns wide instead, the first 67 rows (the
  // package picture starts at the chosen top row).
  // A picture so tall that it would exceed the size a picture may have at 208 columns is read
  // only as far down as the 67 rows need.
  const double fullRows = static_cast<double>(picture.Height()) * kPreviewWidth / picture.Width();
  const auto sourceRows = static_cast<std::int32_t>(
      fullRows * kPreviewWidth <= static_cast<double>(kMaxPixels)
          ? picture.Height()
          : std::min<double>(
                picture.Height(),
                std::ceil(double{kPreviewHeight} * picture.Width() / kPreviewWidth) + 1));
  const auto rows = static_cast<std::int32_t>(
      std::max(double{kPreviewHeight},
               std::round(static_cast<double>(sourceRows) * kPreviewWidth / picture.Width())));
  const BgrRows source{.top = picture.Row(0),
                       .stride = -static_cast<std::ptrdiff_t>(picture.RowBytes()),
                       .width = picture.Width(),
                       .height = sourceRows};
  if (!ResampleBgr(source, rows, kPreviewWidth, ResampleFilter::kArea, strip) ||
      !strip.Crop(0, rows - kPreviewHeight, 0, 0)) {
    return CannotCut();
  }
  return std::nullopt;
}

bool CutPreviewStrip(Bitmap& picture, Alignment alignment) {
  // Which picture column each strip column shows: the cut run on a row of column numbers
  // (0 where the cut adds a column).
  Bitmap numbers;
  numbers.SetSize(1, picture.GetWidth());
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c)
    numbers.SetPixel(1, c, static_cast<Pixel>(c));
  if (!CutColumns(picture, alignment)) return false;
  if (!CutColumns(numbers, alignment)) return true;  // the picture has no column to number
  std::int32_t first = 0, last = 0;                  // strip columns the picture covers
  for (std::int32_t c = 1; c <= numbers.GetWidth(); ++c) {
    if (numbers.GetPixel(1, c) == 0) continue;
    if (first == 0) first = c;
    last = c;
  }
  if (first == 0 || (first == 1 && last == picture.GetWidth())) return true;
  Bitmap extension = picture.Clone();
  for (std::int32_t r = 1; r <= extension.GetHeight(); ++r) {
    for (std::int32_t c = 1; c <= extension.GetWidth(); ++c) {
      if (c < first || c > last)
        extension.SetPixel(r, c, picture.GetPixel(r, Reflect(c, first, last)));
    }
  }
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    BoxBlur(extension, true);
    BoxBlur(extension, false);
  }
  for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
    for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
      if (c < first || c > last) picture.SetPixel(r, c, Dim(extension.GetPixel(r, c)));
    }
  }
  return true;
}

}  // namespace nerav::designer
