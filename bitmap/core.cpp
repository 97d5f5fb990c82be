// Bitmap object, pixel accessors, sizing, copying and BMP writing.
#include <algorithm>
#include <cstring>

#include "bitmap/bitmap.h"
#include "bitmap/bmp_format.h"
#include "platform/file.h"

namespace nerav {

// After construction the header is empty; a header exists only after SetSize, CopyFrom or an
// adopted picture builds one.
Bitmap::Bitmap() {
  Clear();
}

void Bitmap::Clear() {
  height_ = 0;
  width_ = 0;
  // Swapping with an empty store releases the memory, which clear() would keep.
  PixelStore().swap(pixels_);
  holdsSpectrum_ = false;
}

void Bitmap::Destroy() {
  Clear();
  Bytes().swap(header_);
  for (auto& part : spectrumReal_) std::vector<double>().swap(part);
  for (auto& part : spectrumImag_) std::vector<double>().swap(part);
  Bytes().swap(bmpScratch_);
}

// The two byte-heavy buffers go through CopyOf; the spectrum arrays and header use ordinary vector
// copies.
Bitmap::Bitmap(const Bitmap& other)
    : height_(other.height_),
      width_(other.width_),
      pixels_(platform::CopyOf<Pixel>(other.pixels_)),
      header_(other.header_),
      holdsSpectrum_(other.holdsSpectrum_),
      spectrumReal_(other.spectrumReal_),
      spectrumImag_(other.spectrumImag_),
      bmpScratch_(platform::CopyOf<std::uint8_t>(other.bmpScratch_)),
      scratchCount_(other.scratchCount_) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  // A temporary copy is built and then moved in, so the whole copy is made before anything here is
  // replaced.
  if (this != &other) *this = Bitmap(other);
  return *this;
}

Bitmap Bitmap::Clone() const {
  return *this;
}

std::int32_t Bitmap::GetChannel(std::int32_t row, std::int32_t col, std::int32_t channel) const {
  if (!Contains(row, col) || channel < 0 || channel > 2) return 0;
  // Channel k is shifted down by 8k; for example, channel 1 of 0x00302010 is 0x20.
  return static_cast<std::int32_t>((GetPixel(row, col) >> (8 * channel)) & 255U);
}

bool Bitmap::SetChannel(std::int32_t row, std::int32_t col, std::int32_t value,
                        std::int32_t channel) {
  if (!Contains(row, col) || channel < 0 || channel > 2) return false;
  const unsigned shift = 8U * static_cast<unsigned>(channel);
  const Pixel old = GetPixel(row, col);
  SetPixel(
      row, col,
      ((old & ~(Pixel{255} << shift)) & 0xFFFFFFU) | ((static_cast<Pixel>(value) & 255U) << shift));
  return true;
}

bool Bitmap::SetSize(std::int32_t height, std::int32_t width, bool keep) {
  const auto count = static_cast<std::size_t>(height) * static_cast<std::size_t>(width);
  // With keep, the top-left overlap is copied row by row; going from 3 x 4 to 2 x 6 copies 2 rows
  // of 4 pixels and leaves columns 5-6 at 0. A zero count falls through to the branches below.
  if (keep && count != 0) {
    PixelStore resized(count, 0);
    const std::int32_t rows = std::min(height_, height);
    const std::int32_t cols = std::min(width_, width);
    for (std::int32_t r = 0; r < rows; ++r) {
      const Pixel* from = pixels_.data() + static_cast<std::size_t>(r) * width_;
      std::copy(from, from + cols, resized.data() + static_cast<std::size_t>(r) * width);
    }
    pixels_ = std::move(resized);
  } else if (pixels_.size() == count) {
    std::fill(pixels_.begin(), pixels_.end(), 0);  // reuse the warm store
  } else {
    PixelStore(count, 0).swap(pixels_);
  }
  height_ = height;
  width_ = width;
  BuildHeader();
  return true;
}

bool Bitmap::CopyFrom(const Bitmap& other) {
  height_ = other.height_;
  width_ = other.width_;
  if (IsEmpty()) {
    // The picture takes the other's empty size; the store follows, so it always holds
    // height x width pixels.
    PixelStore().swap(pixels_);
    return false;
  }
  // A self-copy keeps the store, which already holds the right pixels.
  if (this != &other) pixels_ = platform::CopyOf<Pixel>(other.pixels_);
  BuildHeader();
  return true;
}

void Bitmap::AdoptPixels(PixelStore&& pixels, std::int32_t height, std::int32_t width) {
  pixels_ = std::move(pixels);
  height_ = height;
  width_ = width;
  BuildHeader();
}

void Bitmap::Invert() {
  for (Pixel& p : pixels_) p ^= 0xFFFFFFU;
}

void Bitmap::AndMask(Pixel mask) {
  for (Pixel& p : pixels_) p &= mask;
}

void Bitmap::BuildHeader() {
  header_ = bmp::BuildHeader(height_, width_);
}

Bytes Bitmap::ToBmpBytes() {
  // A store whose length disagrees with height x width yields no file rather than reading past its
  // end.
  if (IsEmpty() || pixels_.size() != static_cast<std::size_t>(height_) * width_) return {};
  const std::size_t total = bmp::FileSize(height_, width_);
  // The buffer is reallocated only when the file size changes; the header and the padded rows
  // overwrite every byte, and the caller gets a copy so the buffer stays for the next call.
  if (bmpScratch_.size() != total) Bytes(total, 0).swap(bmpScratch_);
  std::copy(header_.begin(), header_.begin() + kBmpHeaderSize, bmpScratch_.begin());
  bmp::EncodeRows(pixels_.data(), height_, width_, bmpScratch_.data() + kBmpHeaderSize);
  return platform::CopyOf<std::uint8_t>(bmpScratch_);
}

bool Bitmap::SaveBmp(const std::string& fileName) {
  platform::ReplacingWriter writer(fileName);
  if (!writer.IsOpen() || !writer.Write(header_)) return false;
  if (!IsEmpty() && pixels_.size() == static_cast<std::size_t>(height_) * width_) {
    // Rows go out in blocks of about 1 MiB: few system calls, a small warm buffer.
    const std::size_t rowBytes = bmp::RowBytes24(width_);
    const std::int32_t rowsPerBlock =
        static_cast<std::int32_t>(std::max<std::size_t>(1, (std::size_t{1} << 20) / rowBytes));
    std::vector<std::uint8_t> block;
    for (std::int32_t done = 0; done < height_; done += rowsPerBlock) {
      const std::int32_t rows = std::min(rowsPerBlock, height_ - done);
      block.assign(rowBytes * static_cast<std::size_t>(rows), 0);
      // File rows run bottom-up: this block holds picture rows height-done-rows+1 .. height-done.
      const Pixel* first =
          pixels_.data() + static_cast<std::size_t>(height_ - done - rows) * width_;
      bmp::EncodeRows(first, rows, width_, block.data());
      if (!writer.Write(block)) return false;
    }
  }
  // Every early return above skips Commit.
  return writer.Commit();
}

}  // namespace nerav
