// PNG sample files of every colour type, written by libpng.
#include <png.h>

#include <cstring>
#include <map>
#include <vector>

#include "tests/platform/sample_files.h"

namespace nerav::test {

namespace {

// The write callback for libpng: appends each block to the FileBytes registered with
// png_set_write_fn.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<FileBytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

FileBytes PngFile(const Rgba& picture, PngKind kind, bool interlaced) {
  FileBytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here; the structs are destroyed and empty bytes are
  // returned.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendToVector, nullptr);
  int colourType = PNG_COLOR_TYPE_RGB;
  int depth = 8;
  int channels = 3;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;
  std::map<std::uint32_t, int> paletteIndex;
  // Each kind sets the colour type, bit depth and samples per pixel; kRgb8 keeps the defaults of
  // RGB, 8 bits and three samples.
  switch (kind) {
    case PngKind::kRgb8:
      break;
    case PngKind::kRgba8:
      colourType = PNG_COLOR_TYPE_RGB_ALPHA;
      channels = 4;
      break;
    case PngKind::kGrey1:
      colourType = PNG_COLOR_TYPE_GRAY;
      depth = 1;
      channels = 1;
      break;
    case PngKind::kGrey16:
      colourType = PNG_COLOR_TYPE_GRAY;
      depth = 16;
      channels = 1;
      break;
    case PngKind::kGreyAlpha8:
      colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
      channels = 2;
      break;
    case PngKind::kRgb16:
      depth = 16;
      break;
    case PngKind::kPalette4Transparent:
      colourType = PNG_COLOR_TYPE_PALETTE;
      depth = 4;
      channels = 1;
      // Collects distinct RGBA quadruples in first-seen order; each becomes a palette entry, with
      // its alpha in the tRNS list, so transparency is kept per entry.
      for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
        std::uint32_t key = 0;
        // The four bytes are copied into one key; only equality matters, so byte order does not.
        std::memcpy(&key, &picture.samples[i], 4);
        if (paletteIndex.count(key) != 0) continue;
        paletteIndex[key] = static_cast<int>(palette.size());
        palette.push_back({picture.samples[i], picture.samples[i + 1], picture.samples[i + 2]});
        paletteAlpha.push_back(picture.samples[i + 3]);
      }
      // Depth 4 holds indexes 0..15, so more than 16 distinct pixels returns empty bytes.
      if (palette.size() > 16) return {};
      png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
      png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
      break;
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), depth, colourType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Packing is set after png_write_info; the rows then give one sample per byte, and libpng packs
  // them into 1 or 4 bits.
  if (depth < 8) png_set_packing(png);
  // Rows in the file's sample layout: one sample per byte (packed by libpng) or 16-bit big-endian.
  const int sampleBytes = depth == 16 ? 2 : 1;
  // All rows are built first because png_write_image takes the whole image at once.
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    auto& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      std::vector<int> samples;
      switch (kind) {
        case PngKind::kGrey1:
          // 1-bit grey thresholds red at 128; every grey kind uses red as its grey value.
          samples = {p[0] >= 128 ? 1 : 0};
          break;
        case PngKind::kGrey16:
          // 16-bit grey keeps the 8-bit red value, which is later written into both bytes.
          samples = {p[0]};
          break;
        case PngKind::kGreyAlpha8:
          samples = {p[0], p[3]};
          break;
        case PngKind::kPalette4Transparent: {
          std::uint32_t key = 0;
          std::memcpy(&key, p, 4);
          samples = {paletteIndex[key]};
          break;
        }
        default:
          // The RGB kinds keep the first `channels` samples, which drops alpha when there are
          // three.
          samples = {p[0], p[1], p[2], p[3]};
          samples.resize(static_cast<std::size_t>(channels));
      }
      for (const int s : samples) {
        // Example: red 200 becomes the bytes 200, 200, the big-endian form of 51400.
        if (sampleBytes == 2) {
          row.push_back(static_cast<png_byte>(s));  // s * 257: both bytes equal
          row.push_back(static_cast<png_byte>(s));
        } else {
          row.push_back(static_cast<png_byte>(s));
        }
      }
    }
  }
  std::vector<png_bytep> pointers;
  pointers.reserve(rows.size());
  for (auto& row : rows) pointers.push_back(row.data());
  // png_write_image handles interlacing itself, writing the Adam7 passes from the full rows.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace nerav::test
