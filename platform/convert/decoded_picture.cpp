// The converter's working picture: BMP header, row access, flattening and EXIF orientation.
#include "platform/convert/decoded_picture.h"

#include <cstring>
#include <utility>

#include "platform/bmp_header.h"

namespace platform::convert {
namespace {

// Each thread keeps its own last too-large size, so concurrent decodes do not see each other's
// refusals.
thread_local std::optional<PictureSize> refusedSize;

}  // namespace

// Each side is bounded before the product is formed. A side below 1 is refused without being
// recorded, so TakeRefusedSize reports only sizes that were too large.
bool SizeAccepted(std::int64_t width, std::int64_t height) {
  if (width < 1 || height < 1) return false;
  const bool accepted = width <= kMaxPixels && height <= kMaxPixels && width * height <= kMaxPixels;
  if (!accepted) refusedSize = PictureSize{width, height};
  return accepted;
}

// Reading the size also clears it, so a second call without a new refusal returns nullopt.
std::optional<PictureSize> TakeRefusedSize() {
  return std::exchange(refusedSize, std::nullopt);
}

namespace {

// Fresh memory, not cleared: the first touch of a large picture is its decoding.
std::shared_ptr<std::uint8_t[]> HeapStorage(std::size_t bytes) {
  // FreeLarge needs the block's size, so the deleter captures bytes.
  return {static_cast<std::uint8_t*>(AllocateLarge(bytes)),
          [bytes](std::uint8_t* block) { FreeLarge(block, bytes); }};
}

// This is read by each Create and replaced by SetPictureStorage.
PictureStorage storageInUse = HeapStorage;

// The file size is the header plus height rows, each padded to RowBytes24.
std::size_t FileSize(int width, int height) {
  return kBmpHeaderBytes + bmp::RowBytes24(width) * static_cast<std::size_t>(height);
}

}  // namespace

void SetPictureStorage(PictureStorage storage) {
  storageInUse = storage != nullptr ? storage : HeapStorage;
}

// SizeAccepted bounds both sides by kMaxPixels before they are narrowed to int.
std::optional<DecodedPicture> DecodedPicture::Create(std::int64_t width, std::int64_t height) {
  if (!SizeAccepted(width, height)) return std::nullopt;
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  DecodedPicture picture(w, h, storageInUse(FileSize(w, h)));
  const std::size_t pixelBytes = 3 * static_cast<std::size_t>(w);
  // Storage is not cleared, so the padding past 3·w bytes of each row is zeroed here. For width 5,
  // that is RowBytes24(5) − 15 bytes per row.
  if (pixelBytes != picture.rowBytes_) {
    for (int top = 0; top < h; ++top)
      std::memset(picture.Row(top) + pixelBytes, 0, picture.rowBytes_ - pixelBytes);
  }
  return picture;
}

// The rows are taken as they stand, and only the header is rewritten by the constructor.
std::optional<DecodedPicture> DecodedPicture::Adopt(std::int64_t width, std::int64_t height,
                                                    std::shared_ptr<std::uint8_t[]> bytes,
                                                    std::size_t size) {
  if (!SizeAccepted(width, height) || bytes == nullptr) return std::nullopt;
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  // Memory shorter than the full file size would leave the last rows out of bounds, so it is
  // refused.
  if (size < FileSize(w, h)) return std::nullopt;
  return DecodedPicture(w, h, std::move(bytes));
}

DecodedPicture::DecodedPicture(int width, int height, std::shared_ptr<std::uint8_t[]> bytes)
    : width_(width),
      height_(height),
      rowBytes_(bmp::RowBytes24(width)),
      size_(FileSize(width, height)),
      bytes_(std::move(bytes)) {
  // The header is written at construction, so FileBytes is a complete BMP file from the start.
  bmp::WriteHeader24(bytes_.get(), height, width);
}

// This clears the padding as well as the pixels; the header is left intact.
void DecodedPicture::FillBlack() {
  std::memset(bytes_.get() + kBmpHeaderBytes, 0, size_ - kBmpHeaderBytes);
}

bool FlattenRgbaRow(const std::uint8_t* rgba, int width, std::uint8_t* bgr) {
  unsigned opaque = 255;
  for (int x = 0; x < width; ++x, rgba += 4, bgr += 3) {
    for (int k = 0; k < 3; ++k) bgr[2 - k] = OverBackground(rgba[k], rgba[3]);
    // Since 255 is all ones, any alpha below 255 clears a bit. The result is 255 only if every
    // pixel in the row is opaque.
    opaque &= rgba[3];
  }
  return opaque != 255;
}

void RgbRowToBgr(const std::uint8_t* rgb, int width, std::uint8_t* bgr) {
  for (int x = 0; x < width; ++x, rgb += 3, bgr += 3) {
    bgr[0] = rgb[2];
    bgr[1] = rgb[1];
    bgr[2] = rgb[0];
  }
}

// Values 1 and anything outside 2..8 return the picture as given. Otherwise a new picture is
// built, so the source is read while the target is written.
std::optional<DecodedPicture> Orient(DecodedPicture picture, int orientation) {
  if (orientation < 2 || orientation > 8) return picture;
  const int w = picture.Width();
  const int h = picture.Height();
  // Orientations 5 through 8 transpose the picture, so its width and height swap.
  const bool swapsSides = orientation >= 5;
  std::optional<DecodedPicture> turned =
      DecodedPicture::Create(swapsSides ? h : w, swapsSides ? w : h);
  if (!turned) return std::nullopt;
  if (picture.Flattened()) turned->MarkFlattened();
  // The source position (row, column) shown at (r, c) of the upright picture.
  auto sourceOf = [&](int r, int c) -> std::pair<int, int> {
    // For example, with orientation 6 and a source 4 wide and 2 tall, the upright picture is 2
    // wide and 4 tall, and its (0, 0) comes from source (1, 0), the bottom-left corner.
    switch (orientation) {
      case 2:
        return {r, w - 1 - c};
      case 3:
        return {h - 1 - r, w - 1 - c};
      case 4:
        return {h - 1 - r, c};
      case 5:
        return {c, r};
      case 6:
        return {h - 1 - c, r};
      case 7:
        return {h - 1 - c, w - 1 - r};
      default:
        return {c, w - 1 - r};
    }
  };
  const DecodedPicture& source = picture;
  auto address = [&](std::pair<int, int> at) {
    return source.Row(at.first) + 3 * static_cast<std::ptrdiff_t>(at.second);
  };
  const int outWidth = turned->Width();
  for (int r = 0; r < turned->Height(); ++r) {
    const std::uint8_t* from = address(sourceOf(r, 0));
    // Each upright row follows a straight line through the source, so one byte step from column 0
    // to column 1 serves the whole row. For orientation 2 the step is −3. For 6 it is +RowBytes,
    // because moving one source row up moves forward in bottom-up memory.
    const std::ptrdiff_t step = outWidth > 1 ? address(sourceOf(r, 1)) - from : 0;
    std::uint8_t* to = turned->Row(r);
    for (int c = 0; c < outWidth; ++c, to += 3) std::memcpy(to, from + c * step, 3);
  }
  return turned;
}

}  // namespace platform::convert
