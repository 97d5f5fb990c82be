// RegionDifference and RecognizeText: comparing rectangles of two pictures, and reading
// characters out of a picture against a sheet of glyphs.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav {
namespace {

constexpr double kTolerance = 1e-7;
constexpr double kPixelRange = 195075;  // 3 x 255 x 255, the largest squared pixel difference
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

std::int64_t SquaredDistance(Pixel p, Pixel q) {
  std::int64_t total = 0;
  for (unsigned shift = 0; shift <= 16; shift += 8) {
    const std::int64_t d = static_cast<std::int64_t>((p >> shift) & 255U) -
                           static_cast<std::int64_t>((q >> shift) & 255U);
    total += d * d;
  }
  return total;
}

// Inclusive 0-based offsets of a rectangle side; empty when first > last.
struct Offsets {
  std::int64_t first, last;
};
// Offsets 0..length-1 whose position start + offset lies in 1..size.
Offsets Inside(std::int64_t start, std::int64_t length, std::int64_t size) {
  return {std::max<std::int64_t>(0, 1 - start), std::min(length - 1, size - start)};
}

// Calls visit(i) for every i in the union of two ranges, each once.
template <class Visit>
bool VisitUnion(Offsets a, Offsets b, Visit visit) {
  if (a.first > a.last) a = b;
  if (b.first > b.last) b = a;
  if (a.first > b.first) std::swap(a, b);
  const std::int64_t firstEnd = b.first <= a.last + 1 ? std::max(a.last, b.last) : a.last;
  for (std::int64_t i = a.first; i <= firstEnd; ++i) {
    if (!visit(i)) return false;
  }
  for (std::int64_t i = std::max(b.first, firstEnd + 1); i <= b.last; ++i) {
    if (!visit(i)) return false;
  }
  return true;
}

// A rectangle's place on one picture: its top-left pixel (1-based).
struct Placed {
  const Bitmap& picture;
  std::int64_t row, col;
  const Pixel* Row(std::int64_t j) const {  // null outside the picture
    const std::int64_t r = row + j;
    if (r < 1 || r > picture.GetHeight()) return nullptr;
    return picture.Pixels().data() + (r - 1) * picture.GetWidth() - 1;
  }
  bool Holds(std::int64_t k) const { return col + k >= 1 && col + k <= picture.GetWidth(); }
};

// Sum of the squared channel differences of two height x width rectangles, positions outside
// a picture reading as black. Only positions inside one of the pictures are visited. Once the
// sum reaches `limit` (checked after each row) it is returned as it stands.
std::int64_t SquaredDifference(const Placed& a, const Placed& b, std::int64_t height,
                               std::int64_t width, std::int64_t limit) {
  const Offsets aCols = Inside(a.col, width, a.picture.GetWidth());
  const Offsets bCols = Inside(b.col, width, b.picture.GetWidth());
  const bool wholeRows =
      aCols.first == 0 && bCols.first == 0 && aCols.last == width - 1 && bCols.last == width - 1;
  std::int64_t sum = 0;
  VisitUnion(Inside(a.row, height, a.picture.GetHeight()),
             Inside(b.row, height, b.picture.GetHeight()), [&](std::int64_t j) {
               const Pixel* pa = a.Row(j);
               const Pixel* pb = b.Row(j);
               if (pa != nullptr && pb != nullptr && wholeRows) {
                 pa += a.col;
                 pb += b.col;
                 for (std::int64_t k = 0; k < width; ++k) sum += SquaredDistance(pa[k], pb[k]);
               } else {
                 VisitUnion(aCols, bCols, [&](std::int64_t k) {
                   const Pixel p = pa != nullptr && a.Holds(k) ? pa[a.col + k] : 0;
                   const Pixel q = pb != nullptr && b.Holds(k) ? pb[b.col + k] : 0;
                   sum += SquaredDistance(p, q);
                   return true;
                 });
               }
               return sum < limit;
             });
  return sum;
}

// One glyph of a sheet: where it starts and how wide it is compared, and its character.
struct Glyph {
  std::int64_t sheetCol;
  std::int64_t width;
  char name;
  std::int64_t mismatchSum;  // the smallest difference sum that is no longer a match
};

// The smallest sum s for which 3 s / area is not below threshold by more than the tolerance,
// found by halving, so that a comparison can stop as soon as its running sum gets there.
std::int64_t MismatchSum(std::int64_t width, std::int64_t height, double threshold) {
  const double area = static_cast<double>(width) * static_cast<double>(height) * kPixelRange;
  const auto matches = [&](std::int64_t sum) {
    return 3 * static_cast<double>(sum) / area - threshold < -kTolerance;
  };
  std::int64_t low = 0;
  std::int64_t high = width * height * static_cast<std::int64_t>(kPixelRange) + 1;
  if (matches(high - 1)) return high;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (matches(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// Positions near a recognised character that are not tried again.
struct Covered {
  std::int64_t lastCol, firstRow, lastRow;
};

}  // namespace

double Bitmap::RegionDifference(std::int32_t col, std::int32_t row, std::int32_t regionWidth,
                                std::int32_t regionHeight, const Bitmap& other,
                                std::int32_t otherCol, std::int32_t otherRow) const {
  const double area = static_cast<double>(regionWidth) * regionHeight * kPixelRange;
  if (area <= kTolerance) return 1.0;
  const std::int64_t sum = SquaredDifference({*this, row, col}, {other, otherRow, otherCol},
                                             regionHeight, regionWidth, kNoLimit);
  return 3 * static_cast<double>(sum) / area;
}

std::string Bitmap::RecognizeText(const Bitmap& sheet, double threshold,
                                  const RecognizeOptions& options) const {
  const GlyphSet set = options.glyphs.value_or(GlyphSet{});
  if (set.count < 1) return {};
  const std::int64_t glyphHeight = sheet.GetHeight();
  const std::int64_t glyphWidth = sheet.GetWidth() / set.count;
  if (glyphHeight < 1 || glyphWidth < 1) return {};

  std::vector<Glyph> glyphs;
  for (std::int64_t k = 0; k < set.count; ++k) {
    const auto index = static_cast<std::size_t>(k);
    const std::int64_t narrowing =
        options.narrowing && index < options.narrowing->size() ? (*options.narrowing)[index] : 0;
    const std::int64_t width = glyphWidth - narrowing;
    glyphs.push_back({glyphWidth * k + 1, width, index < set.chars.size() ? set.chars[index] : '?',
                      width >= 1 ? MismatchSum(width, glyphHeight, threshold) : 0});
  }
  const bool emptyGlyphMatches = 1.0 - threshold < -kTolerance;

  // The search area, kept to positions where a glyph overlaps the picture.
  const std::int64_t startRow =
      std::max<std::int64_t>(options.startRow.value_or(1), 2 - glyphHeight);
  const std::int64_t startCol =
      std::max<std::int64_t>(options.startCol.value_or(1), 2 - glyphWidth);
  const std::int64_t endRow = std::min<std::int64_t>(
      options.endRow.value_or(
          static_cast<std::int32_t>(height_ - static_cast<double>(glyphHeight) / 2)),
      height_);
  const std::int64_t endCol = std::min<std::int64_t>(
      options.endCol.value_or(
          static_cast<std::int32_t>(width_ - static_cast<double>(glyphWidth) / 2)),
      width_);
  const std::int64_t step = std::max(1, options.step.value_or(5));

  std::string text;
  std::vector<Covered> covered;
  for (std::int64_t x = startCol; x <= endCol; ++x) {
    std::erase_if(covered, [&](const Covered& c) { return c.lastCol < x; });
    for (std::int64_t y = startRow; y <= endRow; ++y) {
      const auto hidden = std::find_if(covered.begin(), covered.end(), [&](const Covered& c) {
        return c.firstRow <= y && y <= c.lastRow;
      });
      if (hidden != covered.end()) {
        y = hidden->lastRow;
        continue;
      }
      const auto match = std::find_if(glyphs.begin(), glyphs.end(), [&](const Glyph& glyph) {
        if (glyph.width < 1) return emptyGlyphMatches;
        return SquaredDifference({*this, y, x}, {sheet, 1, glyph.sheetCol}, glyphHeight,
                                 glyph.width, glyph.mismatchSum) < glyph.mismatchSum;
      });
      if (match == glyphs.end()) continue;
      text += match->name;
      covered.push_back({x + step - 1, y - glyphHeight + 1, y + glyphHeight - 1});
    }
  }
  return text;
}

}  // namespace nerav
