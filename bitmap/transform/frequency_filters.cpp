// Low-pass filters in the frequency domain and the changes of one frequency.
//
// The spectrum is not shifted: element (1, 1) is the zero frequency, and an index near either
// end of a dimension is a low frequency. Index i of n has the distance i - 1 up to n / 2 and
// n - i beyond, so indices 1 and n both lie at distance 0.
#include <cmath>
#include <cstddef>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav {
namespace {

// Index distance of every index 1..n, stored from 0.
std::vector<std::int32_t> Distances(std::int32_t n) {
  std::vector<std::int32_t> distances(static_cast<std::size_t>(n));
  const std::int32_t half = n / 2;
  for (std::int32_t i = 1; i <= n; ++i) {
    distances[static_cast<std::size_t>(i - 1)] = i <= half ? i - 1 : n - i;
  }
  return distances;
}

double Squared(std::int32_t d) {
  return static_cast<double>(d) * d;
}

}  // namespace

void Bitmap::ClearFrequency(std::int32_t row, std::int32_t col) {
  if (!SpectrumMatchesSize() || !Contains(row, col)) return;
  const std::size_t i = Index(row, col);
  for (std::size_t k = 0; k < spectrumReal_.size(); ++k) {
    spectrumReal_[k][i] = 0;
    spectrumImag_[k][i] = 0;
  }
}

void Bitmap::ScaleFrequency(std::int32_t row, std::int32_t col, double factor) {
  if (!SpectrumMatchesSize() || !Contains(row, col)) return;
  const std::size_t i = Index(row, col);
  for (std::size_t k = 0; k < spectrumReal_.size(); ++k) {
    spectrumReal_[k][i] *= factor;
    spectrumImag_[k][i] *= factor;
  }
}

void Bitmap::IdealLowPass(float ratio) {
  if (!ForwardFourier(false)) return;
  const double h = height_;
  const double w = width_;
  const double diagonal = std::sqrt(h * h + w * w + 1.01);
  const double radius = std::trunc(static_cast<double>(ratio) * diagonal / 2);
  const double radiusSquared = std::trunc(radius * radius);
  const auto rowDistances = Distances(height_);
  const auto colDistances = Distances(width_);
  const auto cols = static_cast<std::size_t>(width_);
  for (std::size_t i = 0; i < rowDistances.size(); ++i) {
    for (std::size_t j = 0; j < cols; ++j) {
      const double squared = Squared(colDistances[j]) + Squared(rowDistances[i]);
      if (squared - radiusSquared <= 1e-7) continue;
      for (std::size_t k = 0; k < spectrumReal_.size(); ++k) {
        spectrumReal_[k][i * cols + j] = 0;
        spectrumImag_[k][i * cols + j] = 0;
      }
    }
  }
  InverseFourier();
}

void Bitmap::GaussianLowPass(float strength) {
  if (!ForwardFourier(false)) return;
  const double h = height_;
  const double w = width_;
  const double d2 = std::trunc(h * h + w * w + 1.01);
  const auto colDistances = Distances(width_);
  const auto cols = static_cast<std::size_t>(width_);
  std::vector<double> factors(cols / 2 + 1);
  auto scaleRow = [&](std::int32_t row) {
    for (std::size_t k = 0; k < spectrumReal_.size(); ++k) {
      double* re = spectrumReal_[k].data() + static_cast<std::size_t>(row) * cols;
      double* im = spectrumImag_[k].data() + static_cast<std::size_t>(row) * cols;
      for (std::size_t j = 0; j < cols; ++j) {
        const double factor = factors[static_cast<std::size_t>(colDistances[j])];
        re[j] *= factor;
        im[j] *= factor;
      }
    }
  };
  // The factor depends on the two distances only: one power per pair of distances. The rows
  // at distance d (row d + 1 from the top and row d + 1 from the bottom) share one table.
  const std::int32_t half = height_ / 2;
  for (std::int32_t d = 0; d < height_ - half; ++d) {
    for (std::size_t dj = 0; dj < factors.size(); ++dj) {
      const double squared = Squared(static_cast<std::int32_t>(dj)) + Squared(d);
      factors[dj] = std::pow(0.5, static_cast<double>(strength) * squared / d2);
    }
    if (d < half) scaleRow(d);
    scaleRow(height_ - 1 - d);
  }
  InverseFourier();
}

}  // namespace nerav
