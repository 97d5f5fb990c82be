// Median cut in OKLab over the pixels of the frame's rows.
#include "designer/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "designer/colour_space.h"
#include "designer/scrim.h"

namespace nerav::designer {
namespace {

struct Sample {
  Lab lab;
  Colour colour;
};

// A box of samples [begin, end) of the store.
struct Cut {
  std::size_t begin = 0, end = 0;
  std::size_t Size() const { return end - begin; }
};

double Axis(const Lab& lab, int axis) {
  return axis == 0 ? lab.l : axis == 1 ? lab.a : lab.b;
}

// The axis along which the box's samples spread most, and how far.
std::pair<int, double> WidestAxis(const std::vector<Sample>& samples, Cut cut) {
  std::array<double, 3> low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
  for (std::size_t i = cut.begin; i < cut.end; ++i) {
    for (int axis = 0; axis < 3; ++axis) {
      const double value = Axis(samples[i].lab, axis);
      low[static_cast<std::size_t>(axis)] = std::min(low[static_cast<std::size_t>(axis)], value);
      high[static_cast<std::size_t>(axis)] = std::max(high[static_cast<std::size_t>(axis)], value);
    }
  }
  int widest = 0;
  for (int axis = 1; axis < 3; ++axis) {
    const auto a = static_cast<std::size_t>(axis);
    if (high[a] - low[a] >
        high[static_cast<std::size_t>(widest)] - low[static_cast<std::size_t>(widest)])
      widest = axis;
  }
  const auto w = static_cast<std::size_t>(widest);
  return {widest, high[w] - low[w]};
}

// The mean colour of a box, taken in OKLab.
Colour MeanColour(const std::vector<Sample>& samples, Cut cut) {
  Lab sum;
  for (std::size_t i = cut.begin; i < cut.end; ++i) {
    sum.l += samples[i].lab.l;
    sum.a += samples[i].lab.a;
    sum.b += samples[i].lab.b;
  }
  const auto count = static_cast<double>(cut.Size());
  // The mean of saturated colours may lie a little outside sRGB: its chroma is lowered until it
  // lies inside (a grey always does).
  const double lightness = std::clamp(sum.l / count, 0.0, 1.0);
  for (double keep = 1; keep > 0; keep -= 0.05) {
    if (auto colour = FromOkLab({lightness, keep * sum.a / count, keep * sum.b / count})) {
      return *colour;
    }
  }
  return FromOkLab({lightness, 0, 0}).value_or(0);
}

}  // namespace

std::vector<Colour> MedianCutPalette(std::vector<Colour> colours, int size) {
  std::vector<Sample> samples;
  samples.reserve(colours.size());
  for (const Colour colour : colours) samples.push_back({ToOkLab(colour), colour});
  if (samples.empty()) return {};
  std::vector<Cut> cuts{{0, samples.size()}};
  while (static_cast<int>(cuts.size()) < size) {
    // The box that spreads most (the first among equals) is cut at its median.
    std::size_t chosen = 0;
    double widest = 0;
    int axis = 0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      if (cuts[i].Size() < 2) continue;
      const auto [at, spread] = WidestAxis(samples, cuts[i]);
      if (spread > widest) {
        chosen = i;
        widest = spread;
        axis = at;
      }
    }
    if (widest <= 0) break;
    const Cut cut = cuts[chosen];
    const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(cut.begin);
    const auto end = samples.begin() + static_cast<std::ptrdiff_t>(cut.end);
    // Ties are ordered by the colour itself, so that the order does not depend on the sort.
    std::sort(begin, end, [axis](const Sample& a, const Sample& b) {
      const double x = Axis(a.lab, axis), y = Axis(b.lab, axis);
      return x < y || (!(y < x) && a.colour < b.colour);
    });
    // The cut lies at the median, moved to the nearest change of value along the axis, so that
    // one colour never lands in two boxes.
    const auto differs = [&](std::size_t at) {
      return Axis(samples[at - 1].lab, axis) < Axis(samples[at].lab, axis);
    };
    std::size_t split = 0;
    const std::size_t middle = cut.begin + cut.Size() / 2;
    for (std::size_t step = 0; step <= cut.Size() && split == 0; ++step) {
      if (step < middle - cut.begin && differs(middle - step)) {
        split = middle - step;
      } else if (middle + step < cut.end && differs(middle + step)) {
        split = middle + step;
      }
    }
    cuts[chosen] = {cut.begin, split};
    cuts.push_back({split, cut.end});
  }
  std::stable_sort(cuts.begin(), cuts.end(),
                   [](const Cut& a, const Cut& b) { return a.Size() > b.Size(); });
  std::vector<Colour> palette;
  for (const Cut& cut : cuts) palette.push_back(MeanColour(samples, cut));
  return palette;
}

std::vector<Colour> FramePalette(const platform::convert::DecodedPicture& picture, int size) {
  const int height = picture.Height();
  std::vector<Colour> colours;
  for (int row = 0; row < height; row += 2) {
    if (row >= kScrimTopRows && row < height - kScrimStatusRows) continue;
    const std::uint8_t* samples = picture.Row(row);
    for (int column = 0; column < picture.Width(); column += 2) {
      const std::uint8_t* bgr = samples + 3 * column;
      colours.push_back(static_cast<Colour>(bgr[2]) | static_cast<Colour>(bgr[1]) << 8 |
                        static_cast<Colour>(bgr[0]) << 16);
    }
  }
  return MedianCutPalette(std::move(colours), size);
}

}  // namespace nerav::designer
