// The spectrum arrays read and written one value at a time, checked against the picture's size,
// and transposed in place.
#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/transform/square_transpose.h"

namespace nerav {

// True only when each channel's real and imaginary arrays both hold height × width values, e.g. 12
// for a 3 × 4 picture. With no channel arrays the loop never runs and it is true. The product is
// taken in size_t.
bool Bitmap::SpectrumMatchesSize() const {
  const std::size_t count = static_cast<std::size_t>(height_) * static_cast<std::size_t>(width_);
  for (std::size_t k = 0; k < spectrumReal_.size(); ++k) {
    if (spectrumReal_[k].size() != count || spectrumImag_[k].size() != count) return false;
  }
  return true;
}

// Only a square picture whose spectrum sizes match is transposed; in any other case nothing
// changes and no error is reported.
void Bitmap::TransposeSpectrum() {
  if (!SpectrumMatchesSize() || height_ != width_) return;
  for (std::size_t k = 0; k < spectrumReal_.size(); ++k) {
    TransposeSquare(spectrumImag_[k].data(), static_cast<std::size_t>(width_));
    TransposeSquare(spectrumReal_[k].data(), static_cast<std::size_t>(width_));
  }
}

double Bitmap::GetSpectrumValue(std::int32_t row, std::int32_t col, std::int32_t channel,
                                bool realPart) const {
  // A mismatched spectrum or a position outside the picture reads as 0, which cannot be told apart
  // from a stored 0.
  if (!SpectrumMatchesSize() || !Contains(row, col)) return 0;
  // Channels 0 and 1 pick arrays 0 and 1; any other value, negative or large, picks array 2.
  const std::size_t k = channel == 0 || channel == 1 ? static_cast<std::size_t>(channel) : 2;
  return (realPart ? spectrumReal_ : spectrumImag_)[k][Index(row, col)];
}

void Bitmap::SetSpectrumValue(std::int32_t row, std::int32_t col, std::int32_t channel,
                              bool realPart, double value) {
  // Same checks as the getter; when one fails, the write is dropped silently.
  if (!SpectrumMatchesSize() || !Contains(row, col)) return;
  const std::size_t k = channel == 0 || channel == 1 ? static_cast<std::size_t>(channel) : 2;
  (realPart ? spectrumReal_ : spectrumImag_)[k][Index(row, col)] = value;
}

}  // namespace nerav
