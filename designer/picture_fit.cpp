// Scaling and cutting the working picture to the part the user chose.
#include "designer/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "bitmap/bitmap.h"
#include "designer/resample.h"
#include "platform/bmp_header.h"
#include "platform/convert/decoders.h"

namespace nerav::designer {

// The height at scaledWidth with the same aspect, rounded and at least 1: 4000 x 3000 at width
// 2000 gives 1500. No width, the same width or a non-positive width keep the height unchanged.
std::int64_t ScaledHeight(std::int32_t width, std::int32_t height,
                          std::optional<std::int32_t> scaledWidth) {
  if (!scaledWidth || *scaledWidth == width || width <= 0) return height;
  return static_cast<std::int64_t>(
      std::max(1.0, std::round(static_cast<double>(height) * *scaledWidth / width)));
}

ScaledSize ScaledPictureSize(const PictureChoice& choice, std::int32_t width, std::int32_t height) {
  // Uses the same rounding as ScaledHeight, with the row count capped at 2.0e9 so it fits in 32
  // bits.
  if (!choice.width || width <= 0 || *choice.width == width) return {width, height};
  const double rows =
      std::max(1.0, std::round(static_cast<double>(height) * *choice.width / width));
  return {*choice.width, static_cast<std::int32_t>(std::min(rows, 2.0e9))};
}

std::int32_t WidestScaledWidth(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0) return 1;
  const auto pixels = static_cast<double>(platform::bmp::kMaxPixels);
  // The width whose aspect-true height gives kMaxPixels pixels, kept within 1 and kMaxChosenWidth.
  // A square photo gives floor(sqrt(kMaxPixels)).
  auto widest = static_cast<std::int32_t>(
      std::clamp(std::floor(std::sqrt(pixels * width / height)), 1.0, double{kMaxChosenWidth}));
  // The height is rounded: step back while the rounding takes it past the limit.
  while (widest > 1 && static_cast<double>(ScaledHeight(width, height, widest)) * widest > pixels) {
    --widest;
  }
  return widest;
}

ChosenPicture ScalePicture(const PictureChoice& choice, const Picture& source) {
  const ScaledSize size = ScaledPictureSize(choice, source.Width(), source.Height());
  // At the source width nothing is resampled.
  if (size.width == source.Width()) return {.picture = source};
  // Sizes with too many pixels are refused before resampling, and the failure's limit is the
  // widest width allowed.
  if (static_cast<double>(size.height) * size.width > static_cast<double>(kMaxPixels)) {
    return {.failure = DraftFailure{.problem = DraftProblem::kCannotScale,
                                    .value = size.width,
                                    .limit = WidestScaledWidth(source.Width(), source.Height())}};
  }
  const BgrRows rows{.top = source.Row(0),
                     .stride = -static_cast<std::ptrdiff_t>(source.RowBytes()),
                     .width = source.Width(),
                     .height = source.Height()};
  Bitmap picture;
  if (!ResampleBgr(rows, size.height, size.width, ResampleFilter::kLanczos, picture)) {
    return {.failure = DraftFailure{.problem = DraftProblem::kCannotScale,
                                    .value = size.width,
                                    .limit = WidestScaledWidth(source.Width(), source.Height())}};
  }
  // The resampled Bitmap becomes a Picture by a round trip through BMP bytes, and a failed decode
  // is reported as out of memory.
  std::optional<Picture> scaled = platform::convert::DecodeBmp(picture.ToBmpBytes());
  if (!scaled) return {.failure = DraftFailure{.problem = DraftProblem::kOutOfMemory}};
  return {.picture = std::move(scaled)};
}

ChosenPicture CutPicture(const PictureChoice& choice, const Picture& scaled) {
  // top and left count in the scaled picture's rows and columns. A first row or column past its
  // end fails, and the failure names the value and the limit.
  if (choice.top >= scaled.Height()) {
    return {.failure = DraftFailure{.problem = DraftProblem::kTopRowBelowPicture,
                                    .value = choice.top,
                                    .limit = scaled.Height()}};
  }
  if (choice.left >= scaled.Width()) {
    return {.failure = DraftFailure{.problem = DraftProblem::kLeftColumnPastPicture,
                                    .value = choice.left,
                                    .limit = scaled.Width()}};
  }
  // When nothing is cut, the scaled picture is returned as it is.
  if (choice.top == 0 && choice.left == 0) return {.picture = scaled};
  // The kept rows and columns copied straight from the scaled picture's rows.
  std::optional<Picture> cut =
      Picture::Create(scaled.Width() - choice.left, scaled.Height() - choice.top);
  if (!cut) return {.failure = DraftFailure{.problem = DraftProblem::kOutOfMemory}};
  const std::size_t bytes = static_cast<std::size_t>(cut->Width()) * 3;
  for (int row = 0; row < cut->Height(); ++row) {
    // Row r of the cut is scaled row r + top from column left onward, width x 3 bytes.
    std::memcpy(cut->Row(row), scaled.Row(row + choice.top) + std::size_t{3} * choice.left, bytes);
  }
  return {.picture = std::move(cut)};
}

ChosenPicture ApplyPictureChoice(const PictureChoice& choice, const Picture& source) {
  // Scales first, then cuts. A scaling failure is returned unchanged, so the cut's top and left
  // always refer to the scaled picture.
  ChosenPicture scaled = ScalePicture(choice, source);
  if (!scaled.picture) return scaled;
  return CutPicture(choice, *scaled.picture);
}

}  // namespace nerav::designer
