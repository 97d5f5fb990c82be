// PNG sources through libpng: every colour type and depth, palettes, 16-bit samples, alpha and
// transparency flattened onto the background, interlaced or not.
#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

constexpr png_alloc_size_t kMaxChunkBytes = 8 << 20;

struct Reader {
  Data data;
  std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
  if (count > reader->data.size() - reader->at) png_error(png, "truncated");
  std::memcpy(out, reader->data.data() + reader->at, count);
  reader->at += count;
}

[[noreturn]] void OnError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

std::optional<Canvas> DecodePng(Data data) {
  Reader reader{data};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  std::optional<Canvas> picture;
  std::unique_ptr<png_byte[]> rgba;  // every sample is written by the library
  std::vector<png_bytep> rows;
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!SizeAccepted(width, height)) png_error(png, "too large");

  const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                     png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);  // palettes to RGB, grey below 8 bits to 8, tRNS to alpha
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  if (!alpha) png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != (alpha ? 4u : 3u) * std::size_t{width}) {
    png_error(png, "unexpected row layout");
  }

  picture = Canvas::Create(width, height);
  rows.resize(height);
  if (alpha) {
    rgba = std::make_unique_for_overwrite<png_byte[]>(std::size_t{4} * width * height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.get() + std::size_t{4} * width * y;
  } else {
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = picture->Row(static_cast<int>(y));
  }
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  if (alpha) {
    for (png_uint_32 y = 0; y < height; ++y) {
      FlattenRgbaRow(rows[y], static_cast<int>(width), picture->Row(static_cast<int>(y)));
    }
  }
  return picture;
}

}  // namespace platform::convert
