// Erosion and dilation of two-colour pictures over the 4- and 8-neighbourhood, on byte masks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/filters/threshold_mask_avx2.h"
#include "bitmap/interrupt.h"

namespace nerav {
namespace {

enum class Neighbourhood { kFour, kEight };

// The loops over one row, also built for AVX2 and chosen by the processor at load time: their
// work is integer masks and selections, the same results on either path.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define NERAV_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define NERAV_ROW_LOOP
#endif

// One step of one row of masks (1 where a pixel has the spreading colour; the rows readable one
// position beyond both ends): a position is set when it or a neighbour is set. `column` is
// room for w + 2 bytes. Answers non-zero when some position of the row changed.
NERAV_ROW_LOOP std::uint8_t StepRow(const std::uint8_t* up, const std::uint8_t* mid,
                                    const std::uint8_t* down, std::uint8_t* out, std::size_t w,
                                    Neighbourhood neighbourhood, std::uint8_t* column) {
  std::uint8_t changed = 0;
  if (neighbourhood == Neighbourhood::kEight) {
    const std::uint8_t* upLeft = up - 1;
    const std::uint8_t* midLeft = mid - 1;
    const std::uint8_t* downLeft = down - 1;
    for (std::size_t c = 0; c < w + 2; ++c) column[c] = upLeft[c] | midLeft[c] | downLeft[c];
    for (std::size_t c = 0; c < w; ++c) {
      out[c] = column[c] | column[c + 1] | column[c + 2];
      changed |= out[c] ^ mid[c];
    }
  } else {
    const std::uint8_t* left = mid - 1;
    const std::uint8_t* right = mid + 1;
    for (std::size_t c = 0; c < w; ++c) {
      out[c] = up[c] | down[c] | left[c] | mid[c] | right[c];
      changed |= out[c] ^ mid[c];
    }
  }
  return changed;
}

// A mask of rows x w positions with a border of one position all round; rows are w + 2 bytes
// apart. Only the border is initialised.
class Mask {
 public:
  Mask(std::int32_t rows, std::size_t w, std::uint8_t border)
      : stride_(w + 2),
        size_(stride_ * (static_cast<std::size_t>(rows) + 2)),
        bytes_(new std::uint8_t[size_]) {
    std::fill_n(bytes_.get(), stride_, border);
    std::fill_n(bytes_.get() + size_ - stride_, stride_, border);
    for (std::int32_t r = 0; r < rows; ++r) {
      Row(r)[-1] = border;
      Row(r)[w] = border;
    }
  }
  // Row r (0-based; -1 and rows are the border rows) at its first position inside.
  std::uint8_t* Row(std::int32_t r) {
    return bytes_.get() + static_cast<std::size_t>(r + 1) * stride_ + 1;
  }

 private:
  std::size_t stride_;
  std::size_t size_;
  std::unique_ptr<std::uint8_t[]> bytes_;
};

// The mask of one row of pixels: whether each pixel has the spreading colour, after the
// threshold when asked (which gives black or white).
NERAV_ROW_LOOP void ReadMask(const Pixel* row, std::size_t w, const MorphologyOptions& options,
                             Pixel spreading, std::uint8_t* mark) {
  if (options.binarize) {
    const std::uint8_t blackMark = spreading == 0 ? 1 : 0;
    const std::uint8_t whiteMark = spreading == 0xFFFFFFU ? 1 : 0;
    // The grey level trunc(sum / 3) lies below the level exactly when the channel sum lies
    // below three times the level.
    const std::int64_t limit = std::clamp<std::int64_t>(std::int64_t{3} * options.level, -1, 766);
    const auto sumLimit = static_cast<std::int32_t>(limit);
    static const bool avx2 = filters::HasAvx2();
    if (avx2) {
      filters::ThresholdMaskAvx2(row, w, sumLimit, blackMark, whiteMark, mark);
      return;
    }
    for (std::size_t c = 0; c < w; ++c) {
      const Pixel p = row[c];
      const auto sum =
          static_cast<std::int32_t>((p & 255U) + ((p >> 8) & 255U) + ((p >> 16) & 255U));
      mark[c] = sum < sumLimit ? blackMark : whiteMark;
    }
  } else {
    for (std::size_t c = 0; c < w; ++c) mark[c] = row[c] == spreading ? 1 : 0;
  }
}

NERAV_ROW_LOOP void WritePixels(const std::uint8_t* mark, std::size_t w, Pixel spreading,
                                Pixel other, Pixel* row) {
  for (std::size_t c = 0; c < w; ++c) row[c] = mark[c] != 0 ? spreading : other;
}

// Thresholds when asked, then applies the step `passes` times, each to the previous result;
// it stops early once a step changes nothing, as every later one would do the same. The
// threshold is fused into the reading of the masks, and the first step runs over three rolling
// rows of masks read from the pixels; further steps go between two whole masks. Every pixel of
// the result is one of the two colours. Interrupted, the picture stays as it was.
void Morph(Bitmap& picture, std::int32_t passes, const MorphologyOptions& options,
           Neighbourhood neighbourhood, bool erode) {
  if (picture.IsEmpty() || passes <= 0) return;
  const Pixel spreading = erode ? options.background : options.foreground;
  const Pixel other = erode ? options.foreground : options.background;
  const std::int32_t height = picture.GetHeight();
  const auto w = static_cast<std::size_t>(picture.GetWidth());
  Pixel* pixels = picture.Pixels().data();
  // Outside positions read as `other`.
  const std::uint8_t border = other == spreading ? 1 : 0;
  std::vector<std::uint8_t> column(w + 2);

  // The first step. Pixel row r is overwritten only after the masks of rows r and r + 1 are read.
  Mask rolling(3, w, border);
  std::array<std::uint8_t*, 3> rows = {rolling.Row(-1), rolling.Row(0), rolling.Row(1)};
  std::fill_n(rows[0] - 1, w + 2, border);
  ReadMask(pixels, w, options, spreading, rows[1]);
  std::unique_ptr<Mask> current;
  if (passes > 1) current = std::make_unique<Mask>(height, w, border);
  std::vector<std::uint8_t> out(w);
  bool changed = false;
  for (std::int32_t r = 0; r < height; ++r) {
    if (r + 1 < height) {
      ReadMask(pixels + static_cast<std::size_t>(r + 1) * w, w, options, spreading, rows[2]);
    } else {
      std::fill_n(rows[2] - 1, w + 2, border);
    }
    std::uint8_t* target = current ? current->Row(r) : out.data();
    changed |= StepRow(rows[0], rows[1], rows[2], target, w, neighbourhood, column.data()) != 0;
    if (!current)
      WritePixels(target, w, spreading, other, pixels + static_cast<std::size_t>(r) * w);
    std::rotate(rows.begin(), rows.begin() + 1, rows.end());
  }
  if (!current || InterruptRequested()) return;

  Mask next(height, w, border);
  for (std::int32_t pass = 1; pass < passes && changed; ++pass) {
    if (InterruptRequested()) return;
    changed = false;
    for (std::int32_t r = 0; r < height; ++r) {
      changed |= StepRow(current->Row(r - 1), current->Row(r), current->Row(r + 1), next.Row(r), w,
                         neighbourhood, column.data()) != 0;
    }
    std::swap(*current, next);
  }
  for (std::int32_t r = 0; r < height; ++r) {
    WritePixels(current->Row(r), w, spreading, other, pixels + static_cast<std::size_t>(r) * w);
  }
}

}  // namespace

void Bitmap::Erode4(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kFour, true);
}
void Bitmap::Erode8(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kEight, true);
}
void Bitmap::Dilate4(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kFour, false);
}
void Bitmap::Dilate8(std::int32_t passes, const MorphologyOptions& options) {
  Morph(*this, passes, options, Neighbourhood::kEight, false);
}

}  // namespace nerav
