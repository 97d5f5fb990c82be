// The converter's working form of a picture: the bytes of a 24-bit bottom-up BMP file, filled
// row by row by the decoders and read row by row by the encoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/bmp_header.h"
#include "platform/memory.h"

namespace platform::convert {

// Pictures with more pixels than this are refused before anything is allocated.
inline constexpr std::int64_t kMaxPixels = bmp::kMaxPixels;
inline constexpr std::size_t kBmpHeaderBytes = bmp::kHeaderSize;

// Background that transparent pixels are flattened onto: white.
inline constexpr std::uint8_t kBackground = 255;

// Where pictures get their memory: `bytes` of fresh memory that stays alive as long as the
// returned pointer, or an exception. The default is the large-block heap; a decoding child
// process puts pictures in shared memory, so that its parent can map the finished picture.
using PictureStorage = std::shared_ptr<std::uint8_t[]> (*)(std::size_t bytes);
// Sets the storage of pictures created from now on in this process; nullptr restores the
// default.
void SetPictureStorage(PictureStorage storage);

class DecodedPicture {
 public:
  // A picture of the size whose pixel bytes are not yet set (row padding is zero), or nullopt
  // when a side is below 1 or the picture has more than kMaxPixels pixels. Decoders write
  // every pixel, or call FillBlack first.
  static std::optional<DecodedPicture> Create(std::int64_t width, std::int64_t height);
  void FillBlack();
  // The picture held by memory of FileBytes' size, made elsewhere (another process): its
  // header is written anew and its rows are taken as they are. Nullopt when the size is not
  // accepted or the memory is too small.
  static std::optional<DecodedPicture> Adopt(std::int64_t width, std::int64_t height,
                                             std::shared_ptr<std::uint8_t[]> bytes,
                                             std::size_t size);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t RowBytes() const { return rowBytes_; }
  // Row `top` counted from the top (0-based): width blue, green, red triples.
  std::uint8_t* Row(int top) { return bytes_.get() + RowOffset(top); }
  const std::uint8_t* Row(int top) const { return bytes_.get() + RowOffset(top); }
  // The whole BMP file: header and rows.
  std::span<const std::uint8_t> FileBytes() const { return {bytes_.get(), size_}; }
  // The memory of FileBytes, kept alive by whoever holds it (a writer on another thread).
  std::shared_ptr<const std::uint8_t[]> Storage() const { return bytes_; }
  // Whether some pixel of the source was transparent, in part or whole, and so was laid on
  // the background (kBackground) when decoded.
  bool Flattened() const { return flattened_; }
  void MarkFlattened() { flattened_ = true; }

 private:
  DecodedPicture(int width, int height, std::shared_ptr<std::uint8_t[]> bytes);
  std::size_t RowOffset(int top) const {
    return kBmpHeaderBytes + static_cast<std::size_t>(height_ - 1 - top) * rowBytes_;
  }

  int width_ = 0;
  int height_ = 0;
  std::size_t rowBytes_ = 0;
  std::size_t size_ = 0;
  std::shared_ptr<std::uint8_t[]> bytes_;
  bool flattened_ = false;
};

// True when width × height is a picture size the converter accepts. A size refused for having
// more than kMaxPixels pixels is kept for TakeRefusedSize.
bool SizeAccepted(std::int64_t width, std::int64_t height);

// The size of the last picture this thread refused for being over kMaxPixels, since the last
// call; nullopt when none was.
struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
std::optional<PictureSize> TakeRefusedSize();

// One sample of a pixel with the given opacity (0..255) laid over the background.
inline std::uint8_t OverBackground(unsigned sample, unsigned alpha) {
  return static_cast<std::uint8_t>((sample * alpha + kBackground * (255 - alpha) + 127) / 255);
}

// Writes one row of RGBA samples as blue, green, red flattened onto the background; true when
// some pixel of it was not opaque.
bool FlattenRgbaRow(const std::uint8_t* rgba, int width, std::uint8_t* bgr);
// Writes one row of RGB samples as blue, green, red.
void RgbRowToBgr(const std::uint8_t* rgb, int width, std::uint8_t* bgr);

// Turns the picture by an EXIF orientation (1..8; other values leave it as it is).
std::optional<DecodedPicture> Orient(DecodedPicture picture, int orientation);

}  // namespace platform::convert
