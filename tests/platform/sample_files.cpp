// The sample picture, its comparisons and the converter's BMP read back; each format's files are
// written in sample_<format>.cpp by that format's own library.
#include "tests/platform/sample_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/convert/decoders.h"

namespace nerav::test {
namespace {

// Clamps to 0..255 before narrowing, so a value outside that range saturates instead of wrapping.
std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

// Fills each pixel from its position. Red ramps 0 to 255 across the columns and green ramps down
// the rows. Blue takes three flat levels, making hard edges at the first third of the width and,
// to its right, at half the height. Example: width 4 gives red values 0, 85, 170 and 255.
Rgba MakeSample(int width, int height, bool alpha) {
  Rgba picture{width, height,
               std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.At(x, y);
      // The max with 1 keeps a one-pixel-wide picture from dividing by zero; its single column
      // gets red 0.
      p[0] = Byte(x * 255 / std::max(1, width - 1));
      p[1] = Byte(y * 255 / std::max(1, height - 1));
      p[2] = (x < width / 3) ? 40 : (y < height / 2 ? 200 : 120);
      // With `alpha`, opacity follows the red ramp, so the left column is fully transparent and
      // the right one is opaque.
      p[3] = alpha ? Byte(x * 255 / std::max(1, width - 1)) : 255;
    }
  }
  return picture;
}

Rgba OverWhite(const Rgba& picture) {
  Rgba flat = picture;
  for (std::size_t i = 0; i < flat.samples.size(); i += 4) {
    const unsigned a = flat.samples[i + 3];
    for (int k = 0; k < 3; ++k) {
      // Blends each channel over white with rounding: (value * a + 255 * (255 - a) + 127) / 255.
      // Example: value 0 at alpha 128 gives (0 + 32385 + 127) / 255 = 127.
      flat.samples[i + k] =
          static_cast<std::uint8_t>((flat.samples[i + k] * a + 255 * (255 - a) + 127) / 255);
    }
    // The flattened result is fully opaque.
    flat.samples[i + 3] = 255;
  }
  return flat;
}

std::optional<Rgba> ReadConvertedBmp(const FileBytes& bmp) {
  // Reads a little-endian unsigned field of `bytes` bytes at `at`, building it from the last byte
  // down; it is only called after the 54-byte size check below.
  auto get = [&](std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | bmp[at + static_cast<std::size_t>(i)];
    return value;
  };
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return std::nullopt;
  const auto width = static_cast<std::int32_t>(get(18, 4));
  const auto height = static_cast<std::int32_t>(get(22, 4));
  if (width < 1 || height < 1) return std::nullopt;
  // Each BMP row is padded to a multiple of four bytes: width 5 needs 15 bytes, which rounds to
  // 16.
  const std::size_t rowBytes = (3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
  // Every header field must match the converter's layout: file size, pixel offset 54, a 40-byte
  // info header, one plane, 24 bits, no compression, and an image size equal to the padded rows.
  // Any other BMP is refused.
  if (get(2, 4) != bmp.size() || get(10, 4) != 54 || get(14, 4) != 40 || get(26, 2) != 1 ||
      get(28, 2) != 24 || get(30, 4) != 0 || get(34, 4) != imageBytes ||
      bmp.size() != 54 + imageBytes) {
    return std::nullopt;
  }
  Rgba picture{width, height,
               std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up, so picture row y comes from file row height - 1 - y.
    const std::uint8_t* row = bmp.data() + 54 + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.At(x, y);
      // The file holds blue, green, red; they are swapped back into red, green, blue.
      p[0] = row[3 * x + 2];
      p[1] = row[3 * x + 1];
      p[2] = row[3 * x];
      p[3] = 255;
    }
    // Padding bytes must be zero; a nonzero pad rejects the file.
    for (std::size_t pad = 3 * static_cast<std::size_t>(width); pad < rowBytes; ++pad) {
      if (row[pad] != 0) return std::nullopt;
    }
  }
  return picture;
}

std::optional<Rgba> DecodeWithConverter(const FileBytes& file) {
  const auto picture = platform::convert::DecodePicture(file);
  if (!picture) return std::nullopt;
  // The converter's output bytes are copied and read back strictly, so any departure from its
  // exact BMP layout yields nullopt.
  const auto bytes = picture->FileBytes();
  return ReadConvertedBmp(FileBytes(bytes.begin(), bytes.end()));
}

int MaxDifference(const Rgba& a, const Rgba& b) {
  // 256 is one more than any real sample difference, so a size mismatch fails any tolerance below
  // 256.
  if (a.width != b.width || a.height != b.height) return 256;
  int most = 0;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    // Every fourth sample is alpha, and it is skipped.
    if (i % 4 == 3) continue;
    most = std::max(most, std::abs(a.samples[i] - b.samples[i]));
  }
  return most;
}

double MeanDifference(const Rgba& a, const Rgba& b) {
  if (a.width != b.width || a.height != b.height) return 256;
  double sum = 0;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    if (i % 4 != 3) sum += std::abs(a.samples[i] - b.samples[i]);
  }
  // Divides by the count of colour samples, which is three per pixel.
  return sum / (3.0 * a.width * a.height);
}

FileBytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as no bytes.
  return FileBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const FileBytes& bytes) {
  // Truncates any existing file before writing.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace nerav::test
