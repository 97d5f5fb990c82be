// Reference filters, following each step of their definitions through the checked accessors.
#include "tests/bitmap/filters_reference.h"

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace nerav::reference {
namespace {

// Adds the three low bytes, giving 0..765; higher bits do not count, so 0x010203 gives 6.
int Sum(Pixel p) {
  return static_cast<int>((p & 255U) + ((p >> 8) & 255U) + ((p >> 16) & 255U));
}

// The exchange ordering, quadratic, brightest first.
void ExchangeOrder(std::vector<std::pair<int, Pixel>>& list) {
  // Entry l trades places with each earlier, strictly darker entry, leaving the first l + 1 in
  // descending sum; equal sums never trade directly, but a brighter newcomer rotates them, so sums
  // 5a, 5b, 9 end as 9, 5b, 5a.
  for (std::size_t l = 0; l < list.size(); ++l) {
    for (std::size_t m = 0; m <= l; ++m) {
      if (list[l].first > list[m].first) std::swap(list[l], list[m]);
    }
  }
}

// The candidate the exchange ordering puts at `place` (1-based), found in linear time by
// replaying the ordering run by run: the runs of equal sums stand brightest first, and the
// candidates of one sum keep to a queue, each joining its end and each later brighter candidate,
// arriving while the queue holds anyone, moving its head to its end.
Pixel AtPlaceByQueues(const std::vector<std::pair<int, Pixel>>& list, std::size_t place) {
  std::vector<std::size_t> count(766, 0);
  for (const auto& candidate : list) ++count[static_cast<std::size_t>(candidate.first)];
  std::size_t brighter = 0;
  // Walks the runs from the brightest sum down, with `brighter` counting the earlier runs, until
  // it reaches the run holding `place`, which must lie between 1 and the list size. Sums 9, 5, 5
  // with place 2 stop at sum 5 with brighter = 1.
  int sum = 765;
  while (brighter + count[static_cast<std::size_t>(sum)] < place) {
    brighter += count[static_cast<std::size_t>(sum)];
    --sum;
  }
  std::deque<Pixel> queue;
  for (const auto& [candidateSum, value] : list) {
    if (candidateSum == sum) {
      queue.push_back(value);
    } else if (candidateSum > sum && !queue.empty()) {
      queue.push_back(queue.front());
      queue.pop_front();
    }
  }
  // Place 2 less one brighter candidate gives index 0, here 5b, as the exchange ordering does.
  return queue[place - 1 - brighter];
}

using Grid = std::vector<std::vector<Pixel>>;

// The spare row and column let the grid take the picture's 1-based coordinates directly.
Grid MakeGrid(const Bitmap& picture) {
  return Grid(static_cast<std::size_t>(picture.GetHeight()) + 1,
              std::vector<Pixel>(static_cast<std::size_t>(picture.GetWidth()) + 1, 0));
}

void WriteBack(Bitmap& picture, const Grid& grid) {
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
    for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
      picture.SetPixel(r, c, grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
  }
}

}  // namespace

void MedianCross(Bitmap& picture) {
  // Results gather in a separate grid so that each window reads unfiltered neighbours.
  Grid grid = MakeGrid(picture);
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
    for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
      const Pixel p = picture.GetPixel(r, c);
      std::vector<std::pair<int, Pixel>> list;
      // Neighbours outside the picture read as the pixel itself, so at a corner it fills three of
      // the five places.
      for (Pixel v : {p, picture.GetPixelOr(r - 1, c, p), picture.GetPixelOr(r + 1, c, p),
                      picture.GetPixelOr(r, c - 1, p), picture.GetPixelOr(r, c + 1, p)}) {
        list.emplace_back(Sum(v), v);
      }
      ExchangeOrder(list);
      // Index 2 of five in descending order is the median by brightness.
      grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = list[2].second;
    }
  }
  WriteBack(picture, grid);
}

namespace {

// Every pixel's window candidates in order (positions outside the picture are copies of the
// pixel), handed to `pick` with the place of the median.
template <typename Pick>
void MedianOfWindows(Bitmap& picture, std::int32_t rows, std::int32_t columns, Pick pick) {
  // Windows of one pixel or none leave the picture unchanged. The test on rows also refuses two
  // negative sizes, whose product is positive: -3 by -3 gives 9.
  const auto n = static_cast<std::int64_t>(static_cast<double>(rows) * columns);
  if (n <= 1 || rows < 0) return;
  // 5 rows span r - 2 to r + 2, and 4 rows span r - 2 to r + 1.
  const std::int32_t hA = rows / 2;
  const std::int32_t hB = columns / 2;
  Grid grid = MakeGrid(picture);
  std::vector<std::pair<int, Pixel>> list;  // one candidate list, reused
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
    for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
      const Pixel p = picture.GetPixel(r, c);
      list.clear();
      for (std::int32_t a = 1; a <= rows; ++a) {
        for (std::int32_t b = 1; b <= columns; ++b) {
          const Pixel v = picture.GetPixelOr(r - hA + a - 1, c - hB + b - 1, p);
          list.emplace_back(Sum(v), v);
        }
      }
      // 9 candidates give place trunc(5.5) = 5, the middle one; 4 give place 3, the darker of the
      // middle two.
      const auto place = static_cast<std::size_t>(static_cast<double>(n) / 2 + 1);
      grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = pick(list, place);
    }
  }
  WriteBack(picture, grid);
}

}  // namespace

void MedianWindow(Bitmap& picture, std::int32_t rows, std::int32_t columns) {
  MedianOfWindows(picture, rows, columns,
                  [](std::vector<std::pair<int, Pixel>>& list, std::size_t place) {
                    ExchangeOrder(list);
                    return list[place - 1].second;
                  });
}

void MedianWindowByQueues(Bitmap& picture, std::int32_t rows, std::int32_t columns) {
  MedianOfWindows(picture, rows, columns, AtPlaceByQueues);
}

void MinMaxWindow(Bitmap& picture, std::int32_t rows, std::int32_t columns, bool brightest) {
  const auto n = static_cast<std::int64_t>(static_cast<double>(rows) * columns);
  if (n <= 1 || rows < 0) return;
  const std::int32_t hA = rows / 2;
  const std::int32_t hB = columns / 2;
  Grid grid = MakeGrid(picture);
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
    for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
      const Pixel p = picture.GetPixel(r, c);
      // Strict comparisons keep the first extreme met when sums tie. A pure white window leaves
      // minValue at its starting value, 0xFFFFFF.
      int maxSum = 0, minSum = 765;
      Pixel maxValue = 0x000000, minValue = 0xFFFFFF;
      for (std::int32_t a = 1; a <= rows; ++a) {
        for (std::int32_t b = 1; b <= columns; ++b) {
          // Odd windows match MedianOfWindows, but even ones shift the other way: 4 rows span r -
          // 1 to r + 2.
          const Pixel v = picture.GetPixelOr(r - hA + a - rows % 2, c - hB + b - columns % 2, p);
          if (Sum(v) > maxSum) maxSum = Sum(v), maxValue = v;
          if (Sum(v) < minSum) minSum = Sum(v), minValue = v;
        }
      }
      grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          brightest ? maxValue : minValue;
    }
  }
  WriteBack(picture, grid);
}

void MorphologyStep(Bitmap& picture, bool eightNeighbours, bool erode, Pixel foreground,
                    Pixel background) {
  // Positions outside the picture read as the colour that does not spread, so the border never
  // spreads inward.
  const Pixel wanted = erode ? background : foreground;
  const Pixel outside = erode ? foreground : background;
  // All marks come from the unchanged picture before any pixel is written.
  std::vector<std::vector<std::uint8_t>> mark(
      static_cast<std::size_t>(picture.GetHeight()) + 1,
      std::vector<std::uint8_t>(static_cast<std::size_t>(picture.GetWidth()) + 1, 0));
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
    for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
      bool hit = picture.GetPixel(r, c) == wanted;
      const int four[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      const int diagonal[4][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
      for (const auto& d : four)
        hit = hit || picture.GetPixelOr(r + d[0], c + d[1], outside) == wanted;
      if (eightNeighbours) {
        for (const auto& d : diagonal)
          hit = hit || picture.GetPixelOr(r + d[0], c + d[1], outside) == wanted;
      }
      // A pixel of any other colour counts as neither. Dilation turns it to background, and
      // erosion turns it to foreground unless background is near.
      mark[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = (hit == !erode) ? 1 : 0;
    }
  }
  for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
    for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
      picture.SetPixel(r, c,
                       mark[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 1
                           ? foreground
                           : background);
    }
  }
}

void RecursiveBlur(Bitmap& picture, double strength) {
  // The negated test also returns for NaN. e equals a / (a + 1), so strength 8 gives a = 2 and e =
  // 2/3.
  if (!(strength > 1e-7)) return;
  const double a = strength / 4;
  const double e = 1 - 1 / (a + 1);
  // The state of both cascaded stages is never reset, so it carries across lines, sweeps and
  // channels.
  double d = 0, s = 0;
  const std::int32_t h = picture.GetHeight();
  const std::int32_t w = picture.GetWidth();
  for (std::int32_t ch = 0; ch <= 2; ++ch) {
    const auto feed = [&](std::int32_t r, std::int32_t c) {
      d = (d + picture.GetChannel(r, c, ch)) * e;
      s = (s + d / a) * e;
      // A steady input v settles d and s at v·a, so s / a returns v, truncated toward zero.
      return static_cast<std::int32_t>(std::trunc(s / a));
    };
    const auto write = [&](std::int32_t r, std::int32_t c) {
      picture.SetChannel(r, c, feed(r, c), ch);
    };
    // Each sweep is primed by feeding a line without writing, so its first written pixels start
    // from state built on that line.
    for (std::int32_t c = 1; c <= w; ++c) feed(h, c);
    // Writes go back in place, so later sweeps read values that are already blurred.
    for (std::int32_t r = 1; r <= h; ++r)
      for (std::int32_t c = 1; c <= w; ++c) write(r, c);
    for (std::int32_t c = w; c >= 1; --c) feed(1, c);
    for (std::int32_t r = h; r >= 1; --r)
      for (std::int32_t c = w; c >= 1; --c) write(r, c);
    for (std::int32_t r = 1; r <= h; ++r) feed(r, w);
    for (std::int32_t c = 1; c <= w; ++c)
      for (std::int32_t r = 1; r <= h; ++r) write(r, c);
    for (std::int32_t r = h; r >= 1; --r) feed(r, w);
    for (std::int32_t c = w; c >= 1; --c)
      for (std::int32_t r = h; r >= 1; --r) write(r, c);
  }
}

void Equalize(Bitmap& picture) {
  // below[v] counts the samples smaller than v; max is the largest value present.
  std::int32_t count[3][256] = {}, below[3][256] = {}, max[3] = {};
  for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
    for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
      for (int ch = 0; ch < 3; ++ch) {
        const auto v = static_cast<std::int32_t>((picture.GetPixel(r, c) >> (8 * ch)) & 255U);
        ++count[ch][v];
        if (v > max[ch]) max[ch] = v;
      }
    }
  }
  for (int ch = 0; ch < 3; ++ch) {
    for (int v = 1; v < 256; ++v) below[ch][v] = below[ch][v - 1] + count[ch][v - 1];
  }
  for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
    for (std::int32_t c = 1; c <= picture.GetWidth(); ++c) {
      Pixel result = 0;
      for (int ch = 0; ch < 3; ++ch) {
        const auto v = static_cast<std::int32_t>((picture.GetPixel(r, c) >> (8 * ch)) & 255U);
        // Two 10s and two 20s give divisor below[20] = 2, which maps 10 to 0 and 20 to 255. A
        // channel holding one value has divisor 0 and maps to 0.
        const std::int32_t divisor = below[ch][max[ch]];
        const double q = divisor == 0 ? 0 : below[ch][v] * 255.0 / divisor;
        result |= static_cast<Pixel>(static_cast<std::int32_t>(q)) << (8 * ch);
      }
      picture.SetPixel(r, c, result);
    }
  }
}

std::string RecognizeText(const Bitmap& picture, const Bitmap& sheet, double threshold,
                          std::int32_t count, const std::string& chars) {
  const std::int32_t glyphHeight = sheet.GetHeight();
  // Integer division drops any leftover sheet columns. Glyph k starts at column glyphWidth·(k − 1)
  // + 1, and `chars` needs at least `count` characters.
  const std::int32_t glyphWidth = sheet.GetWidth() / count;
  // 20 rows with glyphs 7 high give 16.5, truncated to 16.
  const auto endRow = static_cast<std::int32_t>(picture.GetHeight() - glyphHeight / 2.0);
  const auto endCol = static_cast<std::int32_t>(picture.GetWidth() - glyphWidth / 2.0);
  std::string text;
  // Columns are the outer loop and rows the inner one, so text comes out in column order.
  for (std::int32_t x = 1; x <= endCol; ++x) {
    for (std::int32_t y = 1; y <= endRow; ++y) {
      for (std::int32_t k = 1; k <= count; ++k) {
        const double d = picture.RegionDifference(x, y, glyphWidth, glyphHeight, sheet,
                                                  glyphWidth * (k - 1) + 1, 1);
        // The first glyph below the threshold by more than 1e-7 is taken for this position; nearby
        // positions can add it again.
        if (d - threshold < -1e-7) {
          text += chars[static_cast<std::size_t>(k - 1)];
          break;
        }
      }
    }
  }
  return text;
}

}  // namespace nerav::reference
