// Scaling and cutting the working picture to the part the user chose.
#include "designer/picture_fit.h"

#include <cmath>

#include "bitmap/bitmap.h"
#include "designer/resample.h"
#include "platform/convert/decoders.h"

namespace nerav::designer {

ScaledSize ScaledPictureSize(const PictureChoice& choice, std::int32_t width, std::int32_t height) {
  if (!choice.width || width <= 0 || *choice.width == width) return {width, height};
  const double rows =
      std::max(1.0, std::round(static_cast<double>(height) * *choice.width / width));
  return {*choice.width, static_cast<std::int32_t>(std::min(rows, 2.0e9))};
}

ChosenPicture ApplyPictureChoice(const PictureChoice& choice, const Picture& source) {
  if (choice.IsWhole()) return {.picture = source};
  const ScaledSize size = ScaledPictureSize(choice, source.Width(), source.Height());
  if (choice.top >= size.height) {
    return {.failure = DraftFailure{.problem = DraftProblem::kTopRowBelowPicture,
                                    .value = choice.top,
                                    .limit = size.height}};
  }
  if (choice.left >= size.width) {
    return {.failure = DraftFailure{.problem = DraftProblem::kLeftColumnPastPicture,
                                    .value = choice.left,
                                    .limit = size.width}};
  }
  Bitmap picture;
  picture.LoadBmpBytes(source.FileBytes());
  if (picture.IsEmpty()) return {.failure = DraftFailure{.problem = DraftProblem::kOutOfMemory}};
  if (size.width != picture.GetWidth()) {
    if (static_cast<double>(size.height) * size.width > static_cast<double>(kMaxPixels) ||
        !Resample(picture, size.height, size.width, ResampleFilter::kLanczos)) {
      return {.failure = DraftFailure{.problem = DraftProblem::kCannotScale, .value = size.width}};
    }
  }
  if (choice.top > 0 || choice.left > 0) picture.Crop(choice.top, 0, choice.left, 0);
  std::optional<Picture> chosen = platform::convert::DecodeBmp(picture.ToBmpBytes());
  if (!chosen) return {.failure = DraftFailure{.problem = DraftProblem::kOutOfMemory}};
  return {.picture = std::move(chosen)};
}

}  // namespace nerav::designer
