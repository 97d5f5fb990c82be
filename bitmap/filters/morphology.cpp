// Erosion and dilation of two-colour pictures over the 4- and 8-neighbourhood, on byte masks.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "bitmap/bitmap.h"
#include "bitmap/filters/threshold_mask_avx2.h"
#include "bitmap/interrupt.h"
#include "bitmap/parallel.h"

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
    const std::size_t done =
        avx2 ? filters::ThresholdMaskAvx2(row, w, sumLimit, blackMark, whiteMark, mark) : 0;
    for (std::size_t c = done; c < w; ++c) {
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

// One morphology run over a picture: the masks it reads and writes, shared by the bands of rows
// that two threads take in turn.
class Morphology {
 public:
  Morphology(Bitmap& picture, std::int32_t passes, const MorphologyOptions& options,
             Neighbourhood neighbourhood, bool erode)
      : options_(options),
        neighbourhood_(neighbourhood),
        passes_(passes),
        spreading_(erode ? options.background : options.foreground),
        other_(erode ? options.foreground : options.background),
        height_(picture.GetHeight()),
        w_(static_cast<std::size_t>(picture.GetWidth())),
        pixels_(picture.Pixels().data()),
        border_(other_ == spreading_ ? 1 : 0) {}

  // Thresholds when asked, then applies the step `passes` times, each to the previous result;
  // it stops early once a step changes nothing, as every later one would do the same. The
  // threshold is fused into the reading of the masks, and the first step runs over three
  // rolling rows of masks read from the pixels; further steps go between two whole masks.
  // Every pixel of the result is one of the two colours. Interrupted, the picture stays as it
  // was.
  void Run() {
    const auto bands = RowBands::AtMost(height_, kBands);
    // With one pass, the first step writes the pixels in place: a band overwrites its first row
    // before the band above reads that row's mask, so the masks on both sides of every border
    // between bands are read first.
    std::vector<std::uint8_t> edges(2 * static_cast<std::size_t>(bands.Count()) * (w_ + 2),
                                    border_);
    const auto edge = [&](std::int32_t band, int side) {
      return edges.data() + (2 * static_cast<std::size_t>(band) + side) * (w_ + 2) + 1;
    };
    for (std::int32_t band = 1; band < bands.Count(); ++band) {
      ReadMaskOfRow(bands.First(band) - 1, edge(band, 0));
      ReadMaskOfRow(bands.First(band), edge(band, 1));
    }
    if (passes_ > 1) current_ = std::make_unique<Mask>(height_, w_, border_);
    const std::int64_t pixels = std::int64_t{height_} * static_cast<std::int64_t>(w_);
    std::atomic<bool> changed{false};
    ForEachBand(
        bands.Count(), pixels,
        [&](std::int32_t band) {
          const std::uint8_t* above = band > 0 ? edge(band, 0) : nullptr;
          const std::uint8_t* below = band + 1 < bands.Count() ? edge(band + 1, 1) : nullptr;
          if (FirstStep(bands.First(band), bands.End(band), above, below)) changed = true;
        },
        current_ ? Interruptible::kYes : Interruptible::kNo);  // with one pass it writes pixels
    if (!current_ || InterruptRequested()) return;

    Mask next(height_, w_, border_);
    for (std::int32_t pass = 1; pass < passes_ && changed; ++pass) {
      if (InterruptRequested()) return;
      changed = false;
      ForEachBand(bands.Count(), pixels, [&](std::int32_t band) {
        std::vector<std::uint8_t> column(w_ + 2);
        bool any = false;
        for (std::int32_t r = bands.First(band); r < bands.End(band); ++r) {
          any |= StepRow(current_->Row(r - 1), current_->Row(r), current_->Row(r + 1), next.Row(r),
                         w_, neighbourhood_, column.data()) != 0;
        }
        if (any) changed = true;
      });
      std::swap(*current_, next);
    }
    if (InterruptRequested()) return;
    ForEachBand(
        bands.Count(), pixels,
        [&](std::int32_t band) {
          for (std::int32_t r = bands.First(band); r < bands.End(band); ++r) {
            WritePixels(current_->Row(r), w_, spreading_, other_, PixelRow(r));
          }
        },
        Interruptible::kNo);
  }

 private:
  // Bands of rows: a few more than threads, so that a thread slowed by others does not hold
  // the run back.
  static constexpr std::int32_t kBands = 8;

  Pixel* PixelRow(std::int32_t r) const { return pixels_ + static_cast<std::size_t>(r) * w_; }
  void ReadMaskOfRow(std::int32_t r, std::uint8_t* mark) const {
    ReadMask(PixelRow(r), w_, options_, spreading_, mark);
  }

  // The first step over rows [first, last), reading the masks of the rows just outside from
  // `above` and `below` (none at the picture's edges). True when some position changed.
  bool FirstStep(std::int32_t first, std::int32_t last, const std::uint8_t* above,
                 const std::uint8_t* below) {
    // Pixel row r is overwritten only after the masks of rows r and r + 1 are read.
    Mask rolling(3, w_, border_);
    std::array<std::uint8_t*, 3> rows = {rolling.Row(-1), rolling.Row(0), rolling.Row(1)};
    const auto copyOrBorder = [&](const std::uint8_t* from, std::uint8_t* to) {
      if (from != nullptr) {
        std::copy_n(from - 1, w_ + 2, to - 1);
      } else {
        std::fill_n(to - 1, w_ + 2, border_);
      }
    };
    copyOrBorder(above, rows[0]);
    ReadMaskOfRow(first, rows[1]);
    std::vector<std::uint8_t> column(w_ + 2);
    std::vector<std::uint8_t> out(w_);
    bool changed = false;
    for (std::int32_t r = first; r < last; ++r) {
      if (r + 1 < last) {
        ReadMaskOfRow(r + 1, rows[2]);
      } else {
        copyOrBorder(below, rows[2]);
      }
      std::uint8_t* target = current_ ? current_->Row(r) : out.data();
      changed |= StepRow(rows[0], rows[1], rows[2], target, w_, neighbourhood_, column.data()) != 0;
      if (!current_) WritePixels(target, w_, spreading_, other_, PixelRow(r));
      std::rotate(rows.begin(), rows.begin() + 1, rows.end());
    }
    return changed;
  }

  const MorphologyOptions& options_;
  Neighbourhood neighbourhood_;
  std::int32_t passes_;
  Pixel spreading_, other_;
  std::int32_t height_;
  std::size_t w_;
  Pixel* pixels_;
  std::uint8_t border_;  // outside positions read as `other`
  std::unique_ptr<Mask> current_;
};

void Morph(Bitmap& picture, std::int32_t passes, const MorphologyOptions& options,
           Neighbourhood neighbourhood, bool erode) {
  if (picture.IsEmpty() || passes <= 0) return;
  Morphology(picture, passes, options, neighbourhood, erode).Run();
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
