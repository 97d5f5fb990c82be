// Bitmap: the program's raster picture class and every operation on it. bitmap/README.md maps
// each operation of `nerav bitmap` to the file that holds it.
//
// Rules that hold for every operation below:
// - A picture is `height` x `width` pixels. Positions are (row, column), both 1-based, row 1 at
//   the top; pixel (r, c) is item (r - 1) * width + c of a row-major store.
// - A pixel is 32 bits: red in bits 0-7, green 8-15, blue 16-23; bits 24-31 carry no colour and
//   are 0 in every picture the readers produce. Channel k (0 red, 1 green, 2 blue) is
//   (p >> 8k) & 255. Colour arguments of BlendPixel and FadeEdges are the other way round
//   (red in bits 16-23).
// - Sizes, ratios and positions are computed in double precision and turned into integers by
//   truncation toward zero (RotateZoom alone rounds half to even). Reals compare with a
//   tolerance of 1e-7; a picture is empty when either dimension is 0.
// - GetPixel and SetPixel test nothing: the caller guarantees 1 <= row <= height and
//   1 <= col <= width. GetPixelChecked, SetPixelChecked, GetPixelOr, GetChannel and SetChannel
//   answer 0, a default or nothing outside the picture; filters read past the edges through them.
// - Results are bool (or a value); no operation prints, throws or keeps a "last error".
// - The object also carries the 54-byte BMP header of its current picture, a holds-spectrum
//   flag with the spectrum arrays of the Fourier operations, the reused output buffer of
//   ToBmpBytes and a scratch count (RaggedFrame).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bmp_header.h"
#include "platform/memory.h"
#include "platform/picture_file.h"

namespace platform {
class File;
}

namespace nerav {

using Pixel = std::uint32_t;
using Bytes = platform::Bytes;
using PixelStore = std::vector<Pixel, platform::HugePageAllocator<Pixel>>;

// Largest picture the readers accept, in pixels.
inline constexpr std::int64_t kMaxPixels = platform::bmp::kMaxPixels;
inline constexpr int kBmpHeaderSize = platform::bmp::kHeaderSize;

// Which edges FadeEdges fades, in the order top, bottom, left, right.
using EdgeSet = std::array<bool, 4>;

// Optional arguments of Erode4, Erode8, Dilate4 and Dilate8, each omissible on its own.
struct MorphologyOptions {
  bool binarize = true;
  std::int32_t level = 128;
  Pixel foreground = 0x000000;
  Pixel background = 0xFFFFFF;
};

// Optional arguments of RecognizeText.
struct GlyphSet {
  std::int32_t count = 10;
  std::string chars = "0123456789";
};
struct RecognizeOptions {
  std::optional<GlyphSet> glyphs;  // count and chars together; nullopt: GlyphSet's defaults
  std::optional<std::int32_t> startRow, startCol, endRow, endCol, step;
  std::optional<Bytes> narrowing;
};

class Bitmap {
 public:
  Bitmap();
  // Copies are deep; large stores are copied with one memcpy each.
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&&) noexcept = default;
  Bitmap& operator=(Bitmap&&) noexcept = default;
  ~Bitmap() = default;

  // ---- core: object, accessors, size (core.cpp) ----
  void Clear();          // 0 x 0, empty store, flag 0; header, spectrum and BMP scratch stay
  void Destroy();        // releases every owned buffer; the object is then 0 x 0
  Bitmap Clone() const;  // deep copy of every field
  bool HoldsSpectrum() const { return holdsSpectrum_; }
  std::int32_t GetWidth() const { return width_; }
  std::int32_t GetHeight() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  bool Contains(std::int32_t row, std::int32_t col) const {
    return row >= 1 && row <= height_ && col >= 1 && col <= width_;
  }

  Pixel GetPixel(std::int32_t row, std::int32_t col) const { return pixels_[Index(row, col)]; }
  void SetPixel(std::int32_t row, std::int32_t col, Pixel value) {
    pixels_[Index(row, col)] = value;
  }
  Pixel GetPixelChecked(std::int32_t row, std::int32_t col) const {
    return Contains(row, col) ? GetPixel(row, col) : 0;
  }
  void SetPixelChecked(std::int32_t row, std::int32_t col, Pixel value) {
    if (Contains(row, col)) SetPixel(row, col, value);
  }
  Pixel GetPixelOr(std::int32_t row, std::int32_t col, Pixel fallback) const {
    return Contains(row, col) ? GetPixel(row, col) : fallback;
  }
  std::int32_t GetChannel(std::int32_t row, std::int32_t col, std::int32_t channel) const;
  // Channel 3 is refused (returns false) rather than wiping the colour bytes.
  bool SetChannel(std::int32_t row, std::int32_t col, std::int32_t value, std::int32_t channel);

  // Precondition: height, width >= 0. keep retains the top-left overlap, new pixels are 0.
  bool SetSize(std::int32_t height, std::int32_t width, bool keep = false);
  // Copies the other picture's pixels and size; false (store untouched) when it is empty.
  bool CopyFrom(const Bitmap& other);
  void Invert();
  void AndMask(Pixel mask);

  // Row-major pixel store, for loops that need no per-pixel bounds arithmetic.
  std::span<Pixel> Pixels() { return {pixels_.data(), pixels_.size()}; }
  std::span<const Pixel> Pixels() const { return {pixels_.data(), pixels_.size()}; }

  // ---- BMP writing (core.cpp; ClearBmpScratch in bmp_scratch.cpp) ----
  void BuildHeader();
  const Bytes& HeaderBytes() const { return header_; }
  // The whole 24-bit BMP file; empty for an empty or inconsistent picture.
  Bytes ToBmpBytes();
  void ClearBmpScratch();  // gives back the buffer that ToBmpBytes reuses
  std::size_t BmpScratchSize() const { return bmpScratch_.size(); }  // bytes ToBmpBytes keeps
  // Truncates or creates the file; false when it cannot be written completely.
  bool SaveBmp(const std::string& fileName);

  // ---- BMP reading (bmp.cpp), pictures of any format (image.cpp) ----
  // On failure the picture is left exactly as it was; an interruption request (interrupt.h)
  // stops the reading of the rows, as a failure.
  bool ReadBmp24(platform::File& file);
  bool ReadBmp(platform::File& file);
  bool LoadBmp24(const std::string& fileName);
  bool LoadBmp(const std::string& fileName);
  void LoadBmpBytes(std::span<const std::uint8_t> bytes);
  // Pastes a 24-bit BMP file with its top-left pixel at (rowOffset + 1, colOffset + 1); false
  // when it does not fit, is not 24-bit, or an offset is negative, and when an interruption
  // request stopped it (then the rows read so far are pasted).
  bool PasteBmp(const std::string& fileName, std::int32_t rowOffset, std::int32_t colOffset);
  // Any picture the converter reads, whatever its name (BMP files too), decoded in memory and
  // behind the decoding fence when it is set up; nothing is written anywhere. Only regular files
  // are read: a folder, FIFO or device is refused at once.
  bool LoadImage(const std::string& fileName);
  bool PasteImage(const std::string& fileName, std::int32_t rowOffset, std::int32_t colOffset);
  // LoadImage telling why it failed.
  platform::PictureReadStatus ReadImage(const std::string& fileName);

  // ---- scaling and cropping (resize.cpp) ----
  bool Scale(std::int32_t newHeight, std::int32_t newWidth);  // precondition: both >= 0
  bool Crop(std::int32_t top, std::int32_t bottom, std::int32_t left, std::int32_t right);
  bool HalveSize();
  bool ScaleFromBmpBytes(std::span<const std::uint8_t> bytes);

  // ---- mirroring (transform/flip.cpp) and quarter turns (transform/quarter_turns.cpp) ----
  void FlipHorizontal();
  void FlipVertical();
  void Transpose();
  void RotateRight();
  void RotateLeft();

  // ---- grey, black and white, negative, edge fade (transform/) ----
  void ToGrey();
  void Threshold(std::int32_t level);
  void DitherRows();
  void DitherColumns();
  void Negate();
  // colour has red in bits 16-23. Precondition: (row, col) inside the picture.
  void BlendPixel(std::int32_t row, std::int32_t col, std::int32_t colour, float opacity);
  void FadeEdges(EdgeSet edges = {true, true, true, true}, std::int32_t width = 20,
                 std::int32_t colour = 0xFFFFFF);

  // ---- rotation by an angle (transform/) ----
  void Rotate(double angle);
  void RotateZoom(double angle, double zoom, std::int32_t background = 0);

  // ---- Fourier transform and frequency filters (transform/) ----
  // After ForwardFourier the spectrum is stored transposed and unscaled: element (a, b) of a
  // channel is X(u = b - 1, v = a - 1), u the vertical frequency. Spectrum channels are
  // 0 blue, 1 green, 2 red. The holds-spectrum flag is inverted, never set, by each transform.
  // Calls on spectrum arrays that do not match the picture change nothing.
  bool ToggleSpectrum();
  // Restores the pixels from the arrays, rounded to the nearest level; false (nothing
  // changed) when the arrays are not a square of the picture's size. The two transforms
  // also answer false when interrupted (bitmap/interrupt.h), the arrays then half done.
  bool InverseFourier();
  // false (nothing changed) unless the picture is square with a power-of-two side (a
  // picture without columns passes too) and its spectrum arrays fit in memory.
  // show: the centred magnitudes scaled by 1 / side become the picture.
  bool ForwardFourier(bool show = true);
  void RenderSpectrum(bool centre);
  void LoadSpectrum();
  void SwapQuadrants();
  void TransposeSpectrum();
  // True when the spectrum arrays hold height x width values, so that the frequency
  // operations below have something to work on.
  bool SpectrumMatchesSize() const;
  // True when the six spectrum arrays of the picture's size fit in the memory there is now;
  // LoadSpectrum changes nothing when they do not.
  bool SpectrumFitsInMemory() const;
  // Without a matching spectrum, or outside the picture, the four below read 0 and change
  // nothing. An exception to the channel rule above: spectrum channel 0 is blue, 1 green, and
  // any other value selects the red pair.
  double GetSpectrumValue(std::int32_t row, std::int32_t col, std::int32_t channel,
                          bool realPart) const;
  void SetSpectrumValue(std::int32_t row, std::int32_t col, std::int32_t channel, bool realPart,
                        double value);
  void ClearFrequency(std::int32_t row, std::int32_t col);
  void ScaleFrequency(std::int32_t row, std::int32_t col, double factor);
  // A whole cycle: forward without showing, weighting, inverse. A picture the forward
  // transform refuses stays as it is.
  void IdealLowPass(float ratio);
  void GaussianLowPass(float strength);

  // ---- rank filters (filters/) ----
  // Pixels are ranked by channel sum and copied whole; window positions outside the picture
  // read as the centre pixel. The median is the pixel that the quadratic exchange ordering
  // (swap when a later candidate is strictly brighter) puts at place N / 2 + 1, brightest
  // first, ties included. MedianWindow's window starts at row r - rows / 2 (column likewise);
  // MinMaxWindow's at r - rows / 2 + 1 - rows % 2, and it takes the first strictly brightest
  // (darkest) pixel in row-major order, black (white) when none is brighter than black (darker
  // than white). Both change nothing unless rows >= 1, columns >= 1 and rows x columns >= 2.
  void MedianCross();  // centre, above, below, left, right: the third
  void MedianWindow(std::int32_t rows, std::int32_t columns);
  void MinMaxWindow(std::int32_t rows, std::int32_t columns, bool brightest = true);

  // ---- erosion and dilation (filters/) ----
  // passes <= 0 changes nothing (no threshold either). Otherwise Threshold(level) runs once when
  // options.binarize, then the step runs `passes` times, each on the previous result: a pixel
  // becomes the spreading colour (background for erosion, foreground for dilation) when it or
  // a neighbour has it, neighbours outside the picture reading as the other colour; any other
  // pixel becomes the other colour.
  void Erode4(std::int32_t passes, const MorphologyOptions& options = {});
  void Erode8(std::int32_t passes, const MorphologyOptions& options = {});
  void Dilate4(std::int32_t passes, const MorphologyOptions& options = {});
  void Dilate8(std::int32_t passes, const MorphologyOptions& options = {});

  // ---- blur, smear, equalisation, frame (filters/, a file each) ----
  // Two cascaded recursive smoothers over rows forwards and backwards, then columns, channel by
  // channel, their accumulators carried across passes and channels; strength <= 1e-7 (or NaN)
  // changes nothing. Written pixels lose their top byte. Both work in place: an interruption
  // stops them between rows or columns with the picture part done, for the caller to discard.
  void RecursiveBlur(double strength);
  void SmearUpLeft();  // from the bottom-right corner, each pixel halved into its upper and left
  void Equalize();     // per channel: v -> (pixels below v) x 255 / (pixels below the largest)
  // A border of 0..5 pixels drawn afresh for every row end and column end; pictures under
  // 10 x 10 are left alone. seed: a fixed seed for reproducible frames; without one the
  // generator is seeded afresh. The thicknesses come from std::mt19937_64(seed), a draw d
  // giving d % 6 unless it lies at or past the largest multiple of 6 (then it is drawn again),
  // in this order: left and right end of rows 1..height, then top and bottom end of columns
  // 1..width. The last thickness drawn stays in ScratchCount().
  void RaggedFrame(Pixel colour = 0, std::optional<std::uint64_t> seed = std::nullopt);
  std::int32_t ScratchCount() const { return scratchCount_; }

  // ---- text recognition (recognize.cpp) ----
  // An exception to the (row, column) rule above: positions are given column first.
  // Sum of squared channel differences between the regionHeight x regionWidth rectangles at
  // (row, col) here and (otherRow, otherCol) there, over width x height x 65025: 0 (equal) to 3.
  // Positions outside either picture read as black; an empty region gives 1.0.
  double RegionDifference(std::int32_t col, std::int32_t row, std::int32_t regionWidth,
                          std::int32_t regionHeight, const Bitmap& other, std::int32_t otherCol,
                          std::int32_t otherRow) const;
  // Reads the characters of the sheet's `count` glyphs (side by side, each sheet width / count
  // wide, glyph k named by byte k of chars, '?' past its end, narrowed on its right by
  // narrowing[k]) out of this picture: positions are scanned column by column, top to bottom,
  // from (startRow, startCol) to (endRow, endCol), by default the whole picture less half a
  // glyph at the right and bottom; at each the first glyph whose RegionDifference is below
  // threshold by more than 1e-7 gives its character. Only positions where a glyph overlaps the
  // picture are scanned. After a match at (row, col), no position in columns col .. col + step
  // - 1 within glyphHeight - 1 rows above or below is tried again, so one character is read once
  // while other lines in the same columns still are; a step below 1 counts as 1.
  std::string RecognizeText(const Bitmap& sheet, double threshold,
                            const RecognizeOptions& options = {}) const;

 private:
  std::size_t Index(std::int32_t row, std::int32_t col) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(col - 1);
  }
  // Takes over a scratch picture's pixels and size (the shared tail of every operation that
  // builds its result aside), then rebuilds the header.
  void AdoptPixels(PixelStore&& pixels, std::int32_t height, std::int32_t width);
  // PasteBmp from an open file.
  bool PasteBmpFile(platform::File& file, std::int32_t rowOffset, std::int32_t colOffset);

  std::int32_t height_ = 0;
  std::int32_t width_ = 0;
  PixelStore pixels_;
  Bytes header_;
  bool holdsSpectrum_ = false;
  // Spectrum channel k (0 blue, 1 green, 2 red) as real and imaginary parts.
  std::array<std::vector<double>, 3> spectrumReal_;
  std::array<std::vector<double>, 3> spectrumImag_;
  Bytes bmpScratch_;
  std::int32_t scratchCount_ = 0;
};

}  // namespace nerav
