// Scaling and cutting the working picture to the part the user chose.
#include "designer/picture_fit.h"

#include <cmath>
#include <string>

#include "bitmap/bitmap.h"
#include "designer/resample.h"
#include "platform/convert/decoders.h"

namespace nerav::designer {

std::int64_t ScaledHeight(std::int32_t width, std::int32_t height,
                          std::optional<std::int32_t> scaledWidth) {
  if (!scaledWidth || *scaledWidth == width || width <= 0) return height;
  return static_cast<std::int64_t>(
      std::max(1.0, std::round(static_cast<double>(height) * *scaledWidth / width)));
}

ChosenPicture ApplyPictureChoice(const PictureChoice& choice, const Picture& source) {
  if (choice.IsWhole()) return {.picture = source};
  Bitmap picture;
  picture.LoadBmpBytes(source.FileBytes());
  if (picture.IsEmpty()) return {.failure = "cannot read the working picture"};
  if (choice.width && *choice.width != picture.GetWidth()) {
    const auto height =
        static_cast<double>(ScaledHeight(picture.GetWidth(), picture.GetHeight(), choice.width));
    const std::string cannot =
        "cannot scale the picture to " + std::to_string(*choice.width) + " columns: ";
    if (height * *choice.width > static_cast<double>(kMaxPixels)) {
      return {.failure = cannot + "at " + std::to_string(*choice.width) + " × " +
                         std::to_string(static_cast<std::int64_t>(height)) +
                         " it would be over the 100-megapixel limit"};
    }
    if (!Resample(picture, static_cast<std::int32_t>(height), *choice.width,
                  ResampleFilter::kLanczos)) {
      return {.failure = cannot + "not enough memory"};
    }
  }
  if (choice.top >= picture.GetHeight()) {
    return {.failure = "the top row " + std::to_string(choice.top) +
                       " lies below the picture, which has " + std::to_string(picture.GetHeight()) +
                       " rows"};
  }
  if (choice.top > 0) picture.Crop(choice.top, 0, 0, 0);
  std::optional<Picture> chosen = platform::convert::DecodeBmp(picture.ToBmpBytes());
  if (!chosen) return {.failure = "cannot read the working picture"};
  return {.picture = std::move(chosen)};
}

}  // namespace nerav::designer
