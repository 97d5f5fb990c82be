// Whether the picture fills the browser's frame: a picture lower than the top band leaves the
// rest of the band to the browser's own frame, one narrower than the frame is tiled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "designer/options.h"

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

// Rewrites the working BMP as the choice says: scaled with a Lanczos filter (height in
// proportion, at least 1), then cut to start at the top row. Nothing happens for the whole
// picture. nullopt, or what failed (the working BMP then stays as it was).
std::optional<std::string> ApplyPictureChoice(const PictureChoice& choice, const WorkPaths& paths);

}  // namespace nerav::designer
