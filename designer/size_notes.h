// Words for sizes that work but may surprise: stretch widths wider together than the picture,
// a picture enlarged more than twice, an overlay.png much taller than wide or very large, and
// transparent pixels flattened. Each is a one-line note, never a refusal: `nerav make` prints
// them on stderr, the window shows them under the preview.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/sentence.h"

namespace nerav::designer {

// Past these a size gets its note.
inline constexpr double kNotedEnlargement = 2.0;
inline constexpr std::int64_t kNotedHeightPerWidth = 4;
inline constexpr std::uint64_t kNotedPngBytes = 40ULL * 1000 * 1000;

// What is known of the picture and the package when the notes are made.
struct SizeFacts {
  std::int32_t ownWidth = 0;  // the picture as read
  std::int32_t width = 0;     // overlay.png: the picture scaled and cut as chosen
  std::int32_t height = 0;
  std::optional<std::int32_t> stretchLeft;  // nullopt while no width is known
  std::optional<std::int32_t> stretchRight;
  std::optional<std::uint64_t> pngBytes;  // known once overlay.png is made
  bool flattened = false;                 // transparent pixels were laid on a background
};

// The notes that apply, each one full sentence with its figures ("The picture is enlarged 76.8
// times, from 50 to 3840 pixels wide: it will look soft."), said at the edge.
std::vector<Sentence> NoteOddSizes(const SizeFacts& facts);

}  // namespace nerav::designer
