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

[[noreturn]] void OnError(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}
void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

class PngReader {
 public:
  explicit PngReader(Data data) : reader_{data} {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // Reads the header and asks for 8-bit RGB (blue first) or RGBA rows; false on any error. The
  // functions that call libpng hold no C++ objects, so that its errors may jump out of them.
  bool ReadHeader() {
    if (png_ == nullptr || info_ == nullptr || setjmp(png_jmpbuf(png_)) != 0) return false;
    png_set_read_fn(png_, &reader_, ReadFromMemory);
    png_set_chunk_malloc_max(png_, kMaxChunkBytes);
    png_read_info(png_, info_);
    width_ = png_get_image_width(png_, info_);
    height_ = png_get_image_height(png_, info_);
    if (!SizeAccepted(width_, height_)) return false;
    alpha_ = (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) != 0 ||
             png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
    png_set_expand(png_);  // palettes to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    if (!alpha_) png_set_bgr(png_);
    png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    return png_get_rowbytes(png_, info_) == (alpha_ ? 4u : 3u) * std::size_t{width_};
  }
  bool ReadRows(png_bytepp rows) {
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_read_image(png_, rows);
    return true;
  }

  png_uint_32 width() const { return width_; }
  png_uint_32 height() const { return height_; }
  bool alpha() const { return alpha_; }

 private:
  Reader reader_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  png_uint_32 width_ = 0;
  png_uint_32 height_ = 0;
  bool alpha_ = false;
};

}  // namespace

std::optional<DecodedPicture> DecodePng(Data data) {
  PngReader png(data);
  if (!png.ReadHeader()) return std::nullopt;
  const png_uint_32 width = png.width();
  const png_uint_32 height = png.height();
  std::optional<DecodedPicture> picture = DecodedPicture::Create(width, height);
  if (!picture) return std::nullopt;
  std::vector<png_bytep> rows(height);
  std::unique_ptr<png_byte[]> rgba;  // every sample is written by the library
  if (png.alpha()) {
    rgba = std::make_unique_for_overwrite<png_byte[]>(std::size_t{4} * width * height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.get() + std::size_t{4} * width * y;
  } else {
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = picture->Row(static_cast<int>(y));
  }
  if (!png.ReadRows(rows.data())) return std::nullopt;
  if (png.alpha()) {
    for (png_uint_32 y = 0; y < height; ++y) {
      if (FlattenRgbaRow(rows[y], static_cast<int>(width), picture->Row(static_cast<int>(y)))) {
        picture->MarkFlattened();
      }
    }
  }
  return picture;
}

}  // namespace platform::convert
