// The part of the picture the user chose (scaled, cut at a top row and a first column), and whether
// it fills the browser's frame: a picture lower than the top band leaves the rest of the band to
// the browser's own frame, one narrower than the frame is tiled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "designer/draft_failure.h"
#include "designer/options.h"
#include "designer/working_picture.h"

namespace nerav::designer {

// The frame's width and the rows of its top band (row 0 to 92) that the picture shows under.
inline constexpr std::int32_t kFrameWidth = 924;
inline constexpr std::int32_t kTopBandRows = 93;

struct PictureFit {
  bool lowerThanTopBand = false;
  bool narrowerThanFrame = false;
};

constexpr PictureFit CheckPictureFit(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0) return {};
  return {.lowerThanTopBand = height < kTopBandRows, .narrowerThanFrame = width < kFrameWidth};
}

// Largest width the picture may be scaled to.
inline constexpr std::int32_t kMaxChosenWidth = 30000;
// The widest a width x height picture may be scaled to: kMaxChosenWidth, and no more pixels than
// a picture may hold (at least 1).
std::int32_t WidestScaledWidth(std::int32_t width, std::int32_t height);

// The height of a width x height picture scaled to `scaledWidth` columns (its own width when
// nullopt or the same): in proportion, rounded, at least 1.
std::int64_t ScaledHeight(std::int32_t width, std::int32_t height,
                          std::optional<std::int32_t> scaledWidth);

// The picture as the choice says, or what failed (kCannotScale with WidestScaledWidth as its
// limit).
struct ChosenPicture {
  std::optional<Picture> picture;
  std::optional<DraftFailure> failure;
};

// The size of the picture scaled to `width` columns (its own size without a width): the height
// in proportion, rounded, at least 1.
struct ScaledSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};
ScaledSize ScaledPictureSize(const PictureChoice& choice, std::int32_t width, std::int32_t height);

// The picture scaled with a Lanczos filter to ScaledPictureSize, then cut to start at the top
// row and the first column; the picture itself (its bytes shared) for the whole picture.
ChosenPicture ApplyPictureChoice(const PictureChoice& choice, const Picture& source);

// The two halves of ApplyPictureChoice, so that a picture scaled once can be cut again and
// again (a drag): the scale alone (the choice's top row and first column not applied), and the
// cut of an already scaled picture.
ChosenPicture ScalePicture(const PictureChoice& choice, const Picture& source);
ChosenPicture CutPicture(const PictureChoice& choice, const Picture& scaled);

}  // namespace nerav::designer
