// Tests of the Fourier transform, the shown spectrum and the frequency filters.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "bitmap/bitmap.h"
#include "bitmap/parallel.h"
#include "tests/support/pictures.h"

namespace nerav {
namespace {

using test::MakePicture;
using test::MakeRandom;
using test::RowsOf;
using Rows = std::vector<std::vector<Pixel>>;

// Spectrum channel k holds the pixel bits 16 - 8k: blue, green, red.
double Channel(const Bitmap& picture, int row, int col, int k) {
  // k = 0 takes bits 16 to 23, k = 2 bits 0 to 7; for 0x0A1464, k = 0 gives 10 and k = 2 gives
  // 100.
  return (picture.GetPixel(row, col) >> (16 - 8 * k)) & 255U;
}

// X(u, v) of one channel, summed directly.
std::complex<double> DirectDft(const Bitmap& picture, int k, int u, int v) {
  // The width serves as n for both axes, so only square pictures are summed correctly.
  const int n = picture.GetWidth();
  std::complex<double> sum;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      // r and c run from 0 here and are shifted to 1-based positions only for reading the pixel.
      const double phase = -2 * std::numbers::pi * (u * r + v * c) / n;
      sum += Channel(picture, r + 1, c + 1, k) * std::polar(1.0, phase);
    }
  }
  // The sum is returned without any 1/n factor, matching the arrays that hold the unscaled
  // spectrum.
  return sum;
}

TEST(Fourier, ArraysHoldTheUnscaledSpectrumTransposed) {
  for (int side : {1, 2, 4, 8}) {
    const Bitmap source = MakeRandom(side, side, 11);
    Bitmap picture = source.Clone();
    // With false the pixels stay as they were, as checked next; only the arrays and the held flag
    // change.
    ASSERT_TRUE(picture.ForwardFourier(false));
    EXPECT_EQ(RowsOf(picture), RowsOf(source));
    EXPECT_TRUE(picture.HoldsSpectrum());
    for (int k = 0; k < 3; ++k) {
      for (int a = 1; a <= side; ++a) {
        for (int b = 1; b <= side; ++b) {
          // Array element (a, b) holds the frequency with u = b - 1 along the rows and v = a - 1
          // along the columns, so array rows follow the column frequency.
          const auto expected = DirectDft(source, k, b - 1, a - 1);
          EXPECT_NEAR(picture.GetSpectrumValue(a, b, k, true), expected.real(), 1e-9);
          EXPECT_NEAR(picture.GetSpectrumValue(a, b, k, false), expected.imag(), 1e-9);
        }
      }
    }
  }
}

using Grid = std::vector<std::vector<std::complex<double>>>;

// Both passes of a transform as its definition states them: every row transformed (summed
// directly; the inverse with e^(+...) and 1/n), the grid transposed, every row again.
void LiteralPasses(Grid& a, bool inverse) {
  // The grid is taken as n x n.
  const int n = static_cast<int>(a.size());
  const double sign = inverse ? 1 : -1;
  std::vector<std::complex<double>> twiddle(n);
  // Only n roots are needed: an exponent f * t is reduced modulo n, as e^(2 pi i m / n) repeats
  // with period n; for n = 4, f = 3, t = 3 uses root 9 % 4 = 1.
  for (int m = 0; m < n; ++m) twiddle[m] = std::polar(1.0, sign * 2 * std::numbers::pi * m / n);
  auto transformRows = [&] {
    for (auto& row : a) {
      std::vector<std::complex<double>> out(n);
      for (int f = 0; f < n; ++f) {
        for (int t = 0; t < n; ++t) out[f] += row[t] * twiddle[(f * t) % n];
        // Each pass divides by n, so an inverse scales the whole result by 1/n squared.
        if (inverse) out[f] /= n;
      }
      row = out;
    }
  };
  transformRows();
  // Only the elements below the diagonal are swapped; running j over every column would swap each
  // pair twice and leave the grid unchanged.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) std::swap(a[i][j], a[j][i]);
  }
  // The second pass transforms what were columns, so the grid ends transposed against the plain
  // two-dimensional transform: element [v][u] holds X(u, v), the same layout as the arrays.
  transformRows();
}

// The forward transform as its definition states it, from loading the arrays on.
Grid LiteralSpectrum(const Bitmap& picture, int k) {
  // Channel k goes in as real values with zero imaginary parts before both forward passes.
  const int n = picture.GetWidth();
  Grid a(n, std::vector<std::complex<double>>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) a[r][c] = Channel(picture, r + 1, c + 1, k);
  }
  LiteralPasses(a, false);
  return a;
}

TEST(Fourier, InverseOfAnyArraysMatchesTheLiteralProcedure) {
  // Arrays of random values, not the spectrum of any picture: the inverse gives complex
  // values, compared element by element in all six arrays. Side 128 goes in two blocks of
  // columns.
  for (int side : {1, 2, 16, 128}) {
    SCOPED_TRACE(side);
    Bitmap picture = MakeRandom(side, side, 5);
    // LoadSpectrum sizes the arrays to this picture; every element is overwritten below, so the
    // values loaded do not matter.
    picture.LoadSpectrum();
    // Seeded by side, so each size gets the same values on every run.
    std::mt19937 random(static_cast<std::uint32_t>(side));
    std::uniform_real_distribution<double> value(-1000, 1000);
    std::array<Grid, 3> expected;
    for (int k = 0; k < 3; ++k) {
      expected[k].assign(side, std::vector<std::complex<double>>(side));
      for (int a = 1; a <= side; ++a) {
        for (int b = 1; b <= side; ++b) {
          const std::complex<double> z(value(random), value(random));
          picture.SetSpectrumValue(a, b, k, true, z.real());
          picture.SetSpectrumValue(a, b, k, false, z.imag());
          expected[k][a - 1][b - 1] = z;
        }
      }
      LiteralPasses(expected[k], true);
    }
    // The inverse runs on the arrays as written, although they are the spectrum of no picture, and
    // leaves complex values that are compared directly rather than as pixels.
    ASSERT_TRUE(picture.InverseFourier());
    for (int k = 0; k < 3; ++k) {
      for (int a = 1; a <= side; ++a) {
        for (int b = 1; b <= side; ++b) {
          const auto& e = expected[k][a - 1][b - 1];
          ASSERT_NEAR(picture.GetSpectrumValue(a, b, k, true), e.real(), 1e-9) << a << "," << b;
          ASSERT_NEAR(picture.GetSpectrumValue(a, b, k, false), e.imag(), 1e-9) << a << "," << b;
        }
      }
    }
  }
}

TEST(Fourier, RealInputSpectrumMatchesTheLiteralProcedure) {
  // Random pictures of odd and even levels at every side up to 128, spectra compared element
  // by element in all six arrays, including the rows filled as conjugates, then restored.
  for (int side = 1; side <= 128; side *= 2) {
    SCOPED_TRACE(side);
    const Bitmap source = MakeRandom(side, side, static_cast<std::uint32_t>(side) * 7 + 1);
    Bitmap picture = source.Clone();
    ASSERT_TRUE(picture.ForwardFourier(false));
    // The error allowed grows with values up to 255 summed over side squared terms: side 1 allows
    // about 1.26e-9, side 128 about 5.3e-4.
    const double tolerance = 1e-12 * 255.0 * side * side * side + 1e-9;
    for (int k = 0; k < 3; ++k) {
      const auto expected = LiteralSpectrum(source, k);
      for (int a = 1; a <= side; ++a) {
        for (int b = 1; b <= side; ++b) {
          const auto& e = expected[a - 1][b - 1];
          ASSERT_NEAR(picture.GetSpectrumValue(a, b, k, true), e.real(), tolerance)
              << a << "," << b;
          ASSERT_NEAR(picture.GetSpectrumValue(a, b, k, false), e.imag(), tolerance)
              << a << "," << b;
        }
      }
    }
    // Forward then inverse must reproduce every pixel exactly, not only within the tolerance
    // above.
    ASSERT_TRUE(picture.InverseFourier());
    EXPECT_EQ(RowsOf(picture), RowsOf(source));
  }
}

TEST(Fourier, UniformPictureShowsOneCentredPixel) {
  // (b, g, r) = (10, 20, 100): side 4 shows 40, 80, 255 (400 limited).
  Bitmap picture = test::MakeFilled(4, 4, 0x0A1464);
  // The only nonzero frequency is zero, with sums 160, 320 and 1600 that are shown divided by the
  // side 4; it sits at 0-based [2][2], moved from the corner by half the side.
  ASSERT_TRUE(picture.ForwardFourier());
  Rows expected(4, std::vector<Pixel>(4, 0));
  expected[2][2] = 0x2850FF;
  EXPECT_EQ(RowsOf(picture), expected);

  // A single pixel is its own spectrum; the top byte 0xFF is not among the three channels and
  // comes back as 0.
  Bitmap single = MakePicture({{0xFF123456}});
  ASSERT_TRUE(single.ForwardFourier());
  EXPECT_EQ(single.GetPixel(1, 1), 0x123456U);
}

TEST(Fourier, ShownSpectrumIsUprightAndCentred) {
  // Red alternating along each row: only horizontal frequencies 0 and 4, which show in the
  // middle row at the centre and at the left edge (4 shifted by 4 is 0). 320 / 8 = 40.
  Bitmap picture;
  picture.SetSize(8, 8);
  for (int r = 1; r <= 8; ++r) {
    // The value 10 lies in the low byte, which is red: 0-based columns 1, 3, 5 and 7 hold 10,
    // giving a sum of 320 at frequency 0 and -320 at frequency 4, both shown as 40.
    for (int c = 1; c <= 8; ++c) picture.SetPixel(r, c, c % 2 == 0 ? 10 : 0);
  }
  // With true the pixels are replaced by the shown spectrum.
  ASSERT_TRUE(picture.ForwardFourier(true));
  Rows expected(8, std::vector<Pixel>(8, 0));
  expected[4][4] = 40;
  expected[4][0] = 40;
  EXPECT_EQ(RowsOf(picture), expected);
}

TEST(Fourier, RoundTripRestoresEveryPicture) {
  for (int side : {1, 2, 8, 64, 128}) {
    // The inverse works from the arrays, so whether the spectrum was rendered into the pixels does
    // not change the round trip.
    for (bool show : {false, true}) {
      SCOPED_TRACE(testing::Message() << side << " show " << show);
      const Bitmap source = MakeRandom(side, side, static_cast<std::uint32_t>(side));
      Bitmap picture = source.Clone();
      ASSERT_TRUE(picture.ForwardFourier(show));
      ASSERT_TRUE(picture.InverseFourier());
      EXPECT_FALSE(picture.HoldsSpectrum());
      EXPECT_EQ(RowsOf(picture), RowsOf(source));
    }
  }
  Bitmap toggled = MakeRandom(16, 16, 5);
  // The first call leaves a spectrum held; the second must restore the original pixels.
  ASSERT_TRUE(toggled.ToggleSpectrum());
  EXPECT_TRUE(toggled.HoldsSpectrum());
  ASSERT_TRUE(toggled.ToggleSpectrum());
  EXPECT_EQ(RowsOf(toggled), RowsOf(MakeRandom(16, 16, 5)));
}

TEST(Fourier, LargePicturesSharedBetweenTwoThreadsAgree) {
  // Large enough for the channels to go to two threads, each with its own row block.
  constexpr int kSide = 1024;
  // Compilation fails if kParallelPixels grows beyond the picture.
  static_assert(std::int64_t{kSide} * kSide >= kParallelPixels);
  const Bitmap source = MakeRandom(kSide, kSide, 3);
  Bitmap picture = source.Clone();
  ASSERT_TRUE(picture.ForwardFourier(false));
  for (int k = 0; k < 3; ++k) {
    // The zero frequency and an element at array row 700 test different row blocks; 1e-6 allows
    // for sums of a million terms.
    for (const auto& [a, b] : {std::pair{1, 1}, std::pair{700, 3}}) {
      const auto expected = DirectDft(source, k, b - 1, a - 1);
      EXPECT_NEAR(picture.GetSpectrumValue(a, b, k, true), expected.real(), 1e-6);
      EXPECT_NEAR(picture.GetSpectrumValue(a, b, k, false), expected.imag(), 1e-6);
    }
  }
  ASSERT_TRUE(picture.InverseFourier());
  EXPECT_EQ(RowsOf(picture), RowsOf(source));
}

// A second ForwardFourier on a picture that holds a spectrum turns the held flag back and restores
// the pixels, as an inverse would.
TEST(Fourier, FlagIsInvertedNotSet) {
  Bitmap picture = MakeRandom(4, 4, 1);
  ASSERT_TRUE(picture.ForwardFourier(false));
  ASSERT_TRUE(picture.ForwardFourier(false));
  EXPECT_FALSE(picture.HoldsSpectrum());
  EXPECT_EQ(RowsOf(picture), RowsOf(MakeRandom(4, 4, 1)));
}

TEST(Fourier, RefusedSizesChangeNothing) {
  // Non-square 2 x 4 and the square sides 3 and 6 are refused.
  for (auto [height, width] : {std::pair{2, 4}, std::pair{3, 3}, std::pair{6, 6}}) {
    Bitmap picture = MakeRandom(height, width, 2);
    EXPECT_FALSE(picture.ForwardFourier());
    EXPECT_FALSE(picture.HoldsSpectrum());
    EXPECT_FALSE(picture.SpectrumMatchesSize());
    EXPECT_EQ(RowsOf(picture), RowsOf(MakeRandom(height, width, 2)));
  }
}

TEST(Fourier, SpectrumOfAnotherSizeIsLeftAlone) {
  Bitmap picture = MakeRandom(8, 8, 4);
  ASSERT_TRUE(picture.ForwardFourier(false));
  // The arrays keep their 8 x 8 spectrum while the picture becomes 4 x 4.
  picture.SetSize(4, 4);
  const Rows before = RowsOf(picture);
  EXPECT_FALSE(picture.SpectrumMatchesSize());
  EXPECT_FALSE(picture.InverseFourier());
  picture.TransposeSpectrum();
  picture.RenderSpectrum(true);
  picture.SetSpectrumValue(1, 1, 0, true, 5);
  picture.ClearFrequency(1, 1);
  picture.ScaleFrequency(1, 1, 2);
  // Writes, clears and scales are all ignored while the sizes differ, and reading gives 0.
  EXPECT_EQ(picture.GetSpectrumValue(1, 1, 0, true), 0);
  EXPECT_TRUE(picture.HoldsSpectrum());
  EXPECT_EQ(RowsOf(picture), before);

  // A spectrum loaded from a 2 x 8 picture has the size of a 4 x 4 one but is not square
  // data for the transform: the inverse still works on it without leaving the arrays.
  Bitmap wide = MakeRandom(2, 8, 6);
  wide.LoadSpectrum();
  // Refused while the picture is 2 x 8.
  EXPECT_FALSE(wide.InverseFourier());
  wide.SetSize(4, 4);
  EXPECT_TRUE(wide.SpectrumMatchesSize());
  EXPECT_TRUE(wide.InverseFourier());
}

// Each size has no pixel: every call must return without effect, and reading a spectrum element
// gives 0.
TEST(Fourier, EmptyPicturesPassThrough) {
  for (auto [height, width] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{0, 4}}) {
    Bitmap picture;
    picture.SetSize(height, width);
    picture.ForwardFourier();
    picture.InverseFourier();
    picture.ToggleSpectrum();
    picture.LoadSpectrum();
    picture.RenderSpectrum(true);
    picture.SwapQuadrants();
    picture.TransposeSpectrum();
    picture.IdealLowPass(0.5f);
    picture.GaussianLowPass(2);
    picture.SetSpectrumValue(1, 1, 0, true, 1);
    EXPECT_EQ(picture.GetSpectrumValue(1, 1, 0, true), 0);
    EXPECT_TRUE(picture.Pixels().empty());
  }
}

TEST(Fourier, LoadAndRenderSpectrum) {
  Bitmap picture = MakePicture({{0x010203, 0x0A0B0C}});
  picture.LoadSpectrum();
  EXPECT_EQ(picture.GetSpectrumValue(1, 2, 0, true), 0x0A);  // blue
  EXPECT_EQ(picture.GetSpectrumValue(1, 2, 1, true), 0x0B);
  EXPECT_EQ(picture.GetSpectrumValue(1, 2, 7, true), 0x0C);  // any other channel is red
  EXPECT_EQ(picture.GetSpectrumValue(1, 2, 2, false), 0);
  // Rendered without a spectrum held: scaled by 1/sqrt(2) and truncated; a negative real part
  // shows as its magnitude.
  picture.SetSpectrumValue(1, 1, 2, true, -300);
  picture.SetSpectrumValue(1, 1, 2, false, 400);
  picture.RenderSpectrum(false);
  // -300 + 400i has magnitude 500, scaled to about 353.6 and limited to 255 in red; blue 1 and
  // green 2 become 0 and 1; the second pixel's 10, 11 and 12 become 7, 7 and 8.
  EXPECT_EQ(RowsOf(picture), (Rows{{0x0001FF, 0x070708}}));
}

TEST(Fourier, SwapQuadrantsExchangesHalves) {
  Bitmap even = test::MakeCoded(4, 4);
  even.SwapQuadrants();
  // On an even side each quadrant moves diagonally: (1, 1) takes (3, 3) and (2, 4) takes (4, 2),
  // so a second swap restores the picture.
  EXPECT_EQ(even.GetPixel(1, 1), test::Code(3, 3));
  EXPECT_EQ(even.GetPixel(2, 4), test::Code(4, 2));
  EXPECT_EQ(even.GetPixel(4, 2), test::Code(2, 4));
  even.SwapQuadrants();
  EXPECT_EQ(RowsOf(even), RowsOf(test::MakeCoded(4, 4)));

  Bitmap odd = test::MakeCoded(3, 3);
  // An odd side has no exact halves; the result is checked against the written 3 x 3 rows.
  odd.SwapQuadrants();
  using test::Code;
  EXPECT_EQ(RowsOf(odd), (Rows{{Code(2, 2), Code(2, 3), Code(2, 1)},
                               {Code(1, 3), Code(1, 1), Code(1, 2)},
                               {Code(3, 1), Code(3, 2), Code(3, 3)}}));
}

// Index distance of index i of n, as the filters measure it.
int Distance(int i, int n) {
  // For n = 8, indices 1 to 8 give 0, 1, 2, 3, 3, 2, 1, 0.
  return i <= n / 2 ? i - 1 : n - i;
}

TEST(FrequencyFilters, IdealLowPassKeepsTheElementsWithinTheRadius) {
  struct Case {
    float ratio;
    int radiusSquared;
    int cleared;
  };
  // Side 8: D = sqrt(129.01); ratio 1 gives R = 5 (nothing cleared), 0.5 gives R = 2.
  const Case cases[] = {{1.0f, 25, 0}, {0.5f, 4, 40}, {0.0f, 0, 60}};
  const Bitmap source = MakeRandom(8, 8, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    Bitmap expected = source.Clone();
    ASSERT_TRUE(expected.ForwardFourier(false));
    int cleared = 0;
    for (int i = 1; i <= 8; ++i) {
      for (int j = 1; j <= 8; ++j) {
        const int d = Distance(i, 8) * Distance(i, 8) + Distance(j, 8) * Distance(j, 8);
        // An element exactly on the radius is kept.
        if (d > c.radiusSquared) {
          expected.ClearFrequency(i, j);
          ++cleared;
        }
      }
    }
    EXPECT_EQ(cleared, c.cleared);
    ASSERT_TRUE(expected.InverseFourier());

    Bitmap picture = source.Clone();
    // One call runs forward, clearing and inverse, leaving no spectrum held.
    picture.IdealLowPass(c.ratio);
    EXPECT_FALSE(picture.HoldsSpectrum());
    EXPECT_EQ(RowsOf(picture), RowsOf(expected));
  }
  Bitmap unchanged = source.Clone();
  unchanged.IdealLowPass(1.0f);
  EXPECT_EQ(RowsOf(unchanged), RowsOf(source));
}

TEST(FrequencyFilters, GaussianLowPassScalesByDistance) {
  const Bitmap source = MakeRandom(16, 16, 8);
  for (float strength : {0.0f, 3.5f, -0.25f}) {
    SCOPED_TRACE(strength);
    Bitmap expected = source.Clone();
    ASSERT_TRUE(expected.ForwardFourier(false));
    for (int i = 1; i <= 16; ++i) {
      for (int j = 1; j <= 16; ++j) {
        const int d = Distance(i, 16) * Distance(i, 16) + Distance(j, 16) * Distance(j, 16);
        // The factor is 1 at d = 0; at d = 98, the largest for side 16, strength 3.5 gives
        // 0.5^(343 / 513), about 0.63, and the negative strength gives factors above 1.
        expected.ScaleFrequency(i, j, std::pow(0.5, static_cast<double>(strength) * d / 513));
      }
    }
    ASSERT_TRUE(expected.InverseFourier());
    Bitmap picture = source.Clone();
    picture.GaussianLowPass(strength);
    EXPECT_EQ(RowsOf(picture), RowsOf(expected));
  }
  Bitmap unchanged = source.Clone();
  unchanged.GaussianLowPass(0);
  EXPECT_EQ(RowsOf(unchanged), RowsOf(source));
}

TEST(FrequencyFilters, UniformAndSinglePixelPicturesAreUnchanged) {
  for (int side : {1, 8, 32}) {
    // A uniform picture has only the zero frequency, which both filters keep at full value, even
    // at radius 0 or strength 100.
    const Bitmap source = test::MakeFilled(side, side, 0x4080C0);
    for (int pass = 0; pass < 2; ++pass) {
      Bitmap picture = source.Clone();
      if (pass == 0) {
        picture.IdealLowPass(0);
      } else {
        picture.GaussianLowPass(100);
      }
      EXPECT_EQ(RowsOf(picture), RowsOf(source)) << side << " pass " << pass;
    }
  }
}

TEST(FrequencyFilters, PicturesTheTransformRefusesStayAsTheyAre) {
  // 4 x 6 is refused by the transform, so neither filter changes the pixels or leaves a spectrum
  // held.
  Bitmap picture = MakeRandom(4, 6, 3);
  picture.IdealLowPass(0.1f);
  picture.GaussianLowPass(5);
  EXPECT_EQ(RowsOf(picture), RowsOf(MakeRandom(4, 6, 3)));
  EXPECT_FALSE(picture.HoldsSpectrum());
}

}  // namespace
}  // namespace nerav
