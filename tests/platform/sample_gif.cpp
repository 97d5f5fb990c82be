// GIF sample files with a frame smaller than the screen and a transparent colour, written by
// giflib.
#include <gif_lib.h>

#include <map>
#include <vector>

#include "tests/platform/sample_files.h"

namespace nerav::test {

FileBytes GifFile(const Rgba& frame, int screenWidth, int screenHeight, int left, int top,
                  bool interlaced) {
  // The write callback appends each chunk giflib produces to `out`, which it reaches through the
  // file's UserData set by EGifOpen.
  FileBytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* file, const GifByteType* data, int length) {
        auto* bytes = static_cast<FileBytes*>(file->UserData);
        bytes->insert(bytes->end(), data, data + length);
        return length;
      },
      &error);
  // Builds a palette of at most 255 distinct colours in first-seen order, starting at index 1;
  // index 0 stays black and is kept for transparency.
  std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
  std::map<std::uint32_t, int> index;
  std::vector<GifByteType> indexes;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t* p = frame.At(x, y);
      // Any pixel whose red is 0 takes the transparent index, whatever its green and blue.
      if (p[0] == 0) {
        indexes.push_back(0);
        continue;
      }
      const std::uint32_t key = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
      auto found = index.find(key);
      if (found == index.end()) {
        const int next = static_cast<int>(index.size()) + 1;
        // A frame that needs more than 255 colours returns empty bytes.
        if (next > 255) return {};
        colours[static_cast<std::size_t>(next)] = {p[0], p[1], p[2]};
        found = index.emplace(key, next).first;
      }
      indexes.push_back(static_cast<GifByteType>(found->second));
    }
  }
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  EGifSetGifVersion(gif, true);
  // Writes colour resolution 8 and background index 0, with the 256-entry map as the global colour
  // table.
  EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 0, map);
  GraphicsControlBlock control{};
  // The graphic control extension marks index 0 transparent; it is written before the image
  // descriptor it applies to.
  control.TransparentColor = 0;
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  GifByteType extension[4];
  const auto length = EGifGCBToExtension(&control, extension);
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
  EGifPutImageDesc(gif, left, top, frame.width, frame.height, interlaced, nullptr);
  std::vector<int> order;
  if (interlaced) {
    // An interlaced frame's rows go in the GIF four-pass order: every eighth row from 0, every
    // eighth from 4, every fourth from 2, then every second from 1. Example: height 5 gives 0, 4,
    // 2, 1, 3.
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      for (int y = start; y < frame.height; y += step) order.push_back(y);
    }
  } else {
    for (int y = 0; y < frame.height; ++y) order.push_back(y);
  }
  for (const int y : order) {
    EGifPutLine(gif, indexes.data() + static_cast<std::size_t>(y) * frame.width, frame.width);
  }
  // Closing writes the remaining data into `out`; the colour map is freed separately afterwards.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

}  // namespace nerav::test
