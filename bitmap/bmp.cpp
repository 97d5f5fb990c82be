// BMP reading: 24-bit and 1-, 4-, 8-bit palette files from disk or memory.
#include <algorithm>
#include <array>
#include <cstring>

#include "bitmap/bitmap.h"
#include "bitmap/bmp_format.h"
#include "bitmap/interrupt.h"
#include "platform/file.h"

namespace nerav {
namespace {

// Where a file's palette and rows lie. Files with a larger information header (108 or 124
// bytes), a pixel-data offset or a short palette are common: the fields are honoured whenever
// they agree with the file, and the classic positions (rows at 54, or right after a palette of
// 2^depth entries at 54) serve otherwise.
struct BmpLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t depth = 0;
  std::int64_t paletteOffset = kBmpHeaderSize;
  std::int32_t paletteEntries = 0;
  std::int64_t dataOffset = kBmpHeaderSize;
};

BmpLayout ReadLayout(const std::array<std::uint8_t, kBmpHeaderSize>& bytes, std::int64_t fileSize) {
  const platform::bmp::Header header = platform::bmp::ReadHeader(bytes);
  BmpLayout layout;
  layout.width = header.width;
  layout.height = header.height;
  layout.depth = header.Depth32();
  const std::int64_t infoSize = header.infoSize;
  const std::int64_t dataOffset = header.dataOffset;
  const bool infoSizeSound =
      infoSize >= platform::bmp::kInfoHeaderSize && 14 + infoSize <= fileSize;
  std::int64_t headerEnd = kBmpHeaderSize;
  if (layout.depth == 1 || layout.depth == 4 || layout.depth == 8) {
    const std::int32_t fullPalette = 1 << layout.depth;
    const std::int64_t used = header.coloursUsed;
    layout.paletteEntries =
        used >= 1 && used <= fullPalette ? static_cast<std::int32_t>(used) : fullPalette;
    if (infoSizeSound) layout.paletteOffset = 14 + infoSize;
    headerEnd = layout.paletteOffset + 4 * std::int64_t{layout.paletteEntries};
  } else if (infoSizeSound) {
    headerEnd = 14 + infoSize;
  }
  layout.dataOffset = dataOffset >= headerEnd && dataOffset < fileSize ? dataOffset : headerEnd;
  return layout;
}

bool SizeAccepted(std::int32_t width, std::int32_t height) {
  return width > 0 && height > 0 && std::int64_t{width} * height <= kMaxPixels;
}

// Reads the 54-byte header (zeros past the end of a short file).
std::array<std::uint8_t, kBmpHeaderSize> ReadHeader(platform::File& file, std::size_t& got) {
  std::array<std::uint8_t, kBmpHeaderSize> header{};
  file.Seek(0);
  got = file.Read(header);
  return header;
}

// Decodes the 24-bit rows of a file into `out`, a row-major store `stride` pixels wide, the
// file's top row going to `out`. Missing bytes of a short file read as 0. False when an
// interruption request stopped it (a 100-megapixel file takes most of a second).
bool ReadRows24(platform::File& file, const BmpLayout& layout, Pixel* out, std::size_t stride) {
  const std::size_t rowBytes = bmp::RowBytes24(layout.width);
  std::vector<std::uint8_t> row(rowBytes);
  for (std::int32_t i = 0; i < layout.height; ++i) {
    if (InterruptRequested()) return false;
    file.Seek(layout.dataOffset + static_cast<std::int64_t>(rowBytes) * i);
    const std::size_t got = file.Read(row);
    std::fill(row.begin() + static_cast<std::ptrdiff_t>(got), row.end(), 0);
    Pixel* target = out + static_cast<std::size_t>(layout.height - 1 - i) * stride;
    bmp::UnpackBgr(row.data(), layout.width, target);
  }
  return true;
}

// The rows of a palette file, as ReadRows24 does them.
bool ReadRowsPalette(platform::File& file, const BmpLayout& layout, Pixel* out) {
  std::array<Pixel, 256> palette{};
  std::vector<std::uint8_t> entries(4 * static_cast<std::size_t>(layout.paletteEntries), 0);
  file.Seek(layout.paletteOffset);
  file.Read(entries);
  for (std::int32_t k = 0; k < layout.paletteEntries; ++k)
    palette[k] = bmp::FromBgr(&entries[4 * k]);

  const auto rowBytes =
      static_cast<std::size_t>(platform::bmp::RowBytes(layout.width, layout.depth));
  const auto depth = static_cast<unsigned>(layout.depth);
  std::vector<std::uint8_t> row(rowBytes);
  file.Seek(layout.dataOffset);
  for (std::int32_t i = 0; i < layout.height; ++i) {
    if (InterruptRequested()) return false;
    const std::size_t got = file.Read(row);
    std::fill(row.begin() + static_cast<std::ptrdiff_t>(got), row.end(), 0);
    Pixel* target = out + static_cast<std::size_t>(layout.height - 1 - i) * layout.width;
    for (std::int32_t j = 0; j < layout.width; ++j) {
      target[j] =
          palette[platform::bmp::PaletteIndex(row.data(), static_cast<std::size_t>(j), depth)];
    }
  }
  return true;
}

}  // namespace

bool Bitmap::ReadBmp24(platform::File& file) {
  std::size_t got = 0;
  const auto header = ReadHeader(file, got);
  BmpLayout layout = ReadLayout(header, file.Size());
  if (!SizeAccepted(layout.width, layout.height)) return false;
  PixelStore read(static_cast<std::size_t>(layout.width) * layout.height);
  if (!ReadRows24(file, layout, read.data(), static_cast<std::size_t>(layout.width))) return false;
  AdoptPixels(std::move(read), layout.height, layout.width);
  return true;
}

bool Bitmap::ReadBmp(platform::File& file) {
  std::size_t got = 0;
  const auto header = ReadHeader(file, got);
  if (got < 3 || header[0] != 'B' || header[1] != 'M') return false;
  const BmpLayout layout = ReadLayout(header, file.Size());
  if (layout.depth == 24) return ReadBmp24(file);
  if (layout.paletteEntries == 0 || !SizeAccepted(layout.width, layout.height)) return false;
  PixelStore read(static_cast<std::size_t>(layout.width) * layout.height);
  if (!ReadRowsPalette(file, layout, read.data())) return false;
  AdoptPixels(std::move(read), layout.height, layout.width);
  return true;
}

bool Bitmap::LoadBmp24(const std::string& fileName) {
  holdsSpectrum_ = false;
  platform::File file = platform::File::Open(fileName, platform::OpenMode::kRead);
  return file.IsOpen() && ReadBmp24(file);
}

bool Bitmap::LoadBmp(const std::string& fileName) {
  holdsSpectrum_ = false;
  platform::File file = platform::File::Open(fileName, platform::OpenMode::kRead);
  return file.IsOpen() && ReadBmp(file);
}

void Bitmap::LoadBmpBytes(std::span<const std::uint8_t> bytes) {
  platform::File file = platform::File::View(bytes);
  ReadBmp24(file);
}

bool Bitmap::PasteBmp(const std::string& fileName, std::int32_t rowOffset, std::int32_t colOffset) {
  platform::File file = platform::File::Open(fileName, platform::OpenMode::kRead);
  return file.IsOpen() && PasteBmpFile(file, rowOffset, colOffset);
}

bool Bitmap::PasteBmpFile(platform::File& file, std::int32_t rowOffset, std::int32_t colOffset) {
  if (header_.size() < 3 || header_[0] != 'B' || header_[1] != 'M') return false;
  if (rowOffset < 0 || colOffset < 0) return false;
  std::size_t got = 0;
  const auto header = ReadHeader(file, got);
  const BmpLayout layout = ReadLayout(header, file.Size());
  if (layout.depth != 24 || !SizeAccepted(layout.width, layout.height)) return false;
  if (std::int64_t{layout.width} + colOffset > width_ ||
      std::int64_t{layout.height} + rowOffset > height_) {
    return false;
  }
  Pixel* topLeft = pixels_.data() + static_cast<std::size_t>(rowOffset) * width_ + colOffset;
  return ReadRows24(file, layout, topLeft, static_cast<std::size_t>(width_));
}

}  // namespace nerav
