// Reading packages, PNGs and JPEGs from outside for the generation tests.
#include "tests/designer/package_reader.h"

#include <zip.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>

namespace nerav::test {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<std::vector<ZipEntry>> ReadZip(const std::string& path) {
  int error = 0;
  // zip_discard closes the archive without writing anything back, and the owning pointer releases
  // it on every early return below.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_RDONLY, &error),
                                                         &zip_discard);
  if (!archive) return std::nullopt;
  std::vector<ZipEntry> entries;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
      return std::nullopt;
    }
    // deflated is true only for entries compressed with deflate; stored entries read as false.
    ZipEntry entry{stat.name, stat.comp_method == ZIP_CM_DEFLATE, {}};
    entry.contents.resize(stat.size);
    zip_file_t* file = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (file == nullptr) return std::nullopt;
    // A short read or an error (-1) leaves got unequal to stat.size, so the whole archive gives
    // nullopt rather than partial contents.
    const zip_int64_t got = zip_fread(file, entry.contents.data(), stat.size);
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(stat.size)) return std::nullopt;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<Bitmap> DecodeRgbPng(const std::vector<std::uint8_t>& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  // Colour type 2 (RGB) at 8 bits: no alpha, no palette, no grey.
  const bool rgb8 =
      image.format == PNG_FORMAT_RGB && (image.flags & PNG_IMAGE_FLAG_16BIT_sRGB) == 0;
  // The buffer is sized from the file's own format, which equals PNG_FORMAT_RGB whenever rgb8
  // holds, so it fits the RGB read below.
  std::vector<std::uint8_t> rows(PNG_IMAGE_SIZE(image));
  image.format = PNG_FORMAT_RGB;
  if (!rgb8 || !png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap picture;
  picture.SetSize(static_cast<std::int32_t>(image.height), static_cast<std::int32_t>(image.width));
  std::size_t at = 0;
  for (Pixel& pixel : picture.Pixels()) {
    // Packs R, G, B into the low, middle and high bytes: pure red (255, 0, 0) becomes 0x0000FF,
    // the tests' kRed.
    pixel = rows[at] | rows[at + 1] << 8 | rows[at + 2] << 16;
    at += 3;
  }
  return picture;
}

namespace {

// manager must stay the first member: libjpeg hands back a pointer to it, which JumpOnError casts
// to the whole struct to reach jump.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JumpOnError(j_common_ptr info) {
  // Returns control to the setjmp in ReadJpeg instead of letting libjpeg's default handler end the
  // process.
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Walks every 0xFF byte looking for a start-of-frame marker; 0xC4, 0xC8 and 0xCC share that range
// but are not frame headers, so they are skipped.
bool HasBaselineFrame(const std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] != 0xFF) continue;
    const std::uint8_t marker = bytes[i + 1];
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      return marker == 0xC0;  // the first frame header decides
    }
  }
  return false;
}

}  // namespace

std::optional<JpegFacts> ReadJpeg(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  if (bytes.empty()) return std::nullopt;
  JpegFacts facts;
  facts.baseline = HasBaselineFrame(bytes);
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpOnError;
  // setjmp returns nonzero only when JumpOnError fires during any later libjpeg call; the decoder
  // is destroyed and nullopt returned.
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  facts.width = static_cast<int>(info.image_width);
  facts.height = static_cast<int>(info.image_height);
  facts.components = info.num_components;
  facts.ycbcr = info.jpeg_color_space == JCS_YCbCr;
  // Starts true and is cleared by any table entry other than 1; unused slots are null and skipped.
  facts.quality100Tables = true;
  for (const JQUANT_TBL* table : info.quant_tbl_ptrs) {
    if (table == nullptr) continue;
    for (const UINT16 value : table->quantval) facts.quality100Tables &= value == 1;
  }
  // Asking for RGB output gives three samples per pixel, matching the row buffer, whatever the
  // file's colour space.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  facts.picture.SetSize(facts.height, facts.width);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(facts.width) * 3);
  // Rows and columns count from 1 because Bitmap's SetPixel takes 1-based positions, as the tests'
  // GetPixel(1, 1) for the first pixel shows.
  for (int r = 1; r <= facts.height; ++r) {
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int c = 1; c <= facts.width; ++c) {
      const std::size_t at = static_cast<std::size_t>(c - 1) * 3;
      facts.picture.SetPixel(r, c, row[at] | row[at + 1] << 8 | row[at + 2] << 16);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return facts;
}

}  // namespace nerav::test
