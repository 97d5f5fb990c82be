// Scaling and cutting the working picture to the part the user chose.
#include "designer/picture_fit.h"

#include <cmath>

#include "bitmap/bitmap.h"
#include "designer/resample.h"

namespace nerav::designer {

std::optional<std::string> ApplyPictureChoice(const PictureChoice& choice, const WorkPaths& paths) {
  if (choice.IsWhole()) return std::nullopt;
  const std::string workingBmp = paths.WorkingBmp();
  Bitmap picture;
  if (!picture.LoadBmp(workingBmp) || picture.IsEmpty()) {
    return "no picture to scale: cannot read " + workingBmp;
  }
  if (choice.width && *choice.width != picture.GetWidth()) {
    const double height = std::max(1.0, std::round(static_cast<double>(picture.GetHeight()) *
                                                   *choice.width / picture.GetWidth()));
    if (height * *choice.width > static_cast<double>(kMaxPixels) ||
        !Resample(picture, static_cast<std::int32_t>(height), *choice.width,
                  ResampleFilter::kLanczos)) {
      return "cannot scale the picture to " + std::to_string(*choice.width) + " columns";
    }
  }
  if (choice.top >= picture.GetHeight()) {
    return "the top row " + std::to_string(choice.top) + " lies below the picture, which has " +
           std::to_string(picture.GetHeight()) + " rows";
  }
  if (choice.top > 0) picture.Crop(choice.top, 0, 0, 0);
  if (!picture.SaveBmp(workingBmp)) return "cannot write " + workingBmp;
  return std::nullopt;
}

}  // namespace nerav::designer
