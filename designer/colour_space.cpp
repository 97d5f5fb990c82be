// OKLab, CIELAB and relative luminance of 8-bit sRGB colours.
#include "designer/colour_space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nerav::designer {
namespace {

// Builds the 256 decoded sRGB levels once, on first use. For example, level 10 gives c ≈ 0.0392,
// which is at or below 0.04045, so it takes the linear branch: ≈ 0.00304.
const std::array<double, 256>& LinearLevels() {
  static const std::array<double, 256> levels = [] {
    std::array<double, 256> table{};
    for (std::size_t level = 0; level < table.size(); ++level) {
      const double c = static_cast<double>(level) / 255.0;
      table[level] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  return levels;
}

struct Linear {
  double r, g, b;
};

Linear ToLinear(Colour colour) {
  const auto& linear = LinearLevels();
  // Red is the low byte, then green, then blue, as throughout Colour.
  return {linear[colour & 0xFF], linear[colour >> 8 & 0xFF], linear[colour >> 16 & 0xFF]};
}

// A linear level back to 8-bit sRGB, or -1 when it lies outside 0..1 by more than rounding.
int ToLevel(double linear) {
  // Half an 8-bit step of tolerance: 1.001 is clamped and becomes 255, while 1.01 yields -1.
  constexpr double kSlack = 0.5 / 255.0;
  if (linear < -kSlack || linear > 1 + kSlack) return -1;
  linear = std::clamp(linear, 0.0, 1.0);
  // sRGB encoding, the inverse of the table; 0.0031308 is where the linear segment meets the power
  // curve.
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(c * 255.0));
}

double LabF(double t) {
  constexpr double kEpsilon = 216.0 / 24389.0;
  constexpr double kKappa = 24389.0 / 27.0;
  // Below epsilon the straight segment replaces the cube root, whose slope grows without bound
  // near 0.
  return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

Lab ToCieLab(Colour colour) {
  const Linear c = ToLinear(colour);
  // sRGB to XYZ, divided by the D65 white point.
  const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
  // Y needs no division, because the white point's Y is 1.
  const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
  const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  // L runs from 0 for black to about 100 for white.
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

double LinearLevel(unsigned level) {
  // Only the low byte is used, so 256 reads as level 0.
  return LinearLevels()[level & 0xFF];
}

double RelativeLuminance(Colour colour) {
  const Linear c = ToLinear(colour);
  // WCAG weights on linear light: white gives 1, black 0.
  return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

double ContrastRatio(double luminance1, double luminance2) {
  // The order of the arguments does not matter. White against black gives 1.05 / 0.05 = 21, and
  // equal luminances give 1.
  const auto [darker, lighter] = std::minmax(luminance1, luminance2);
  return (lighter + 0.05) / (darker + 0.05);
}

Lab ToOkLab(Colour colour) {
  const Linear c = ToLinear(colour);
  // The cube roots of the three LMS responses, mixed linearly into L, a and b.
  const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
  const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
  const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

std::optional<Colour> FromOkLab(const Lab& lab) {
  // Cubing undoes ToOkLab's cube roots before the matrix back to linear sRGB.
  const double l = std::pow(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
  const double m = std::pow(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
  const double s = std::pow(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
  const int r = ToLevel(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s);
  const int g = ToLevel(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s);
  const int b = ToLevel(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s);
  // One channel outside sRGB is enough to reject the whole colour.
  if (r < 0 || g < 0 || b < 0) return std::nullopt;
  return static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16;
}

double Chroma(const Lab& lab) {
  return std::hypot(lab.a, lab.b);
}

double DeltaE(Colour first, Colour second) {
  const Lab a = ToCieLab(first);
  const Lab b = ToCieLab(second);
  // Plain Euclidean distance in CIELAB: black against white is about 100.
  return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) +
                   (a.b - b.b) * (a.b - b.b));
}

}  // namespace nerav::designer
