// Speed of the converter and the package writer on a real 20-megapixel photo, each beside its
// floor in the same run: libjpeg-turbo decoding to RGB in memory, libpng at its default
// settings, and copying the package's bytes. The photo's path comes from NERAV_PHOTO
// (bench/fetch_photo.sh fetches it and prints the path).
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/bench_support.h"
#include "platform/convert.h"
#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"
#include "platform/file.h"
#include "platform/zip.h"

namespace {

namespace fs = std::filesystem;

// Created on the first call only, with its "prepare" subfolder, and never removed. Later calls
// return the same folder, and the working BMP, the PNGs, the package and the copy are all written
// into it.
const fs::path& WorkFolder() {
  static const fs::path folder = [] {
    const fs::path f = fs::temp_directory_path() / "nerav-convert-bench";
    fs::create_directories(f / "prepare");
    return f;
  }();
  return folder;
}

using nerav::bench::PhotoPath;

// Every benchmark calls this first, so the skip happens before any lazily built photo data is read
// from a path that names no regular file.
bool HavePhoto(benchmark::State& state) {
  if (fs::is_regular_file(PhotoPath())) return true;
  state.SkipWithError("set NERAV_PHOTO to a large JPEG (bench/fetch_photo.sh fetches one)");
  return false;
}

// Read once per process; if the read fails, the bytes are empty rather than an error, and later
// decodes get empty input.
const platform::Bytes& PhotoBytes() {
  static const platform::Bytes bytes =
      platform::ReadWholeFile(PhotoPath()).value_or(platform::Bytes{});
  return bytes;
}

// The working BMP of the photo, as the drop writes it.
const std::string& WorkingBmp() {
  // Decodes the photo once and writes that picture's file bytes to temp.bmp. If decoding fails,
  // nothing is written but the path is still returned, so readers must not assume the file exists.
  static const std::string path = [] {
    const std::string p = (WorkFolder() / "temp.bmp").string();
    const auto picture = platform::convert::DecodePicture(PhotoBytes());
    if (picture) platform::WriteWholeFile(p, picture->FileBytes());
    return p;
  }();
  return path;
}

// Both the read result and the decode result are dereferenced directly, so this needs WorkingBmp
// to have produced a readable BMP. It is decoded once and shared by EncodePngAtLevel and
// FloorLibpngDefault, so neither times the BMP read.
const platform::convert::DecodedPicture& WorkingCanvas() {
  static const platform::convert::DecodedPicture canvas =
      *platform::convert::DecodeBmp(*platform::ReadWholeFile(WorkingBmp()));
  return canvas;
}

// The photo, already in memory, decoded into the converter's BMP picture.
void DecodeJpegPhoto(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  // Only the decode of the already loaded bytes is timed; DoNotOptimize keeps the result from
  // being discarded.
  for (auto _ : state) benchmark::DoNotOptimize(platform::convert::DecodePicture(PhotoBytes()));
}
BENCHMARK(DecodeJpegPhoto)->Unit(benchmark::kMillisecond)->MinTime(2);

// Floor: libjpeg-turbo decodes the file, already in memory, to RGB rows in a warm buffer.
void FloorJpegDecodeToRgb(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  const platform::Bytes& jpeg = PhotoBytes();
  std::vector<JSAMPLE> rgb;
  for (auto _ : state) {
    // The decompressor is created and destroyed inside the loop so its setup counts in the floor.
    // The rgb vector lives outside the loop, so after the first iteration resize finds the buffer
    // already large enough.
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // The output colour space must be set after the header is read and before decompression
    // starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // Three bytes per pixel, so a 5472-pixel-wide picture gives 16416 bytes per row, and row n
    // starts at n * 16416.
    const std::size_t rowBytes = 3 * std::size_t{info.output_width};
    rgb.resize(rowBytes * info.output_height);
    // The loop follows output_scanline rather than counting, since each jpeg_read_scanlines call
    // reports its progress there.
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = rgb.data() + rowBytes * info.output_scanline;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(FloorJpegDecodeToRgb)->Unit(benchmark::kMillisecond)->MinTime(2);

void WorkingBmpToPng(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  const std::string out = (WorkFolder() / "prepare" / "overlay.png").string();
  // The BMP is read once outside the loop, so each iteration times only the conversion and the
  // overwrite of overlay.png.
  const platform::Bytes bmp = platform::ReadWholeFile(WorkingBmp()).value_or(platform::Bytes{});
  for (auto _ : state) benchmark::DoNotOptimize(platform::ConvertMemoryToPng(bmp, out));
  // Taken from the last file written, in decimal megabytes.
  state.counters["file_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
}
BENCHMARK(WorkingBmpToPng)->Unit(benchmark::kMillisecond)->MinTime(2);

// Our PNG encoder alone at each Deflate level, for choosing the level.
void EncodePngAtLevel(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto png =
        platform::convert::EncodePng(WorkingCanvas(), static_cast<int>(state.range(0)));
    bytes = png->size();
  }
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(EncodePngAtLevel)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->Iterations(2);

// libpng write callback: the io pointer is the vector given to png_set_write_fn, and each chunk of
// output is appended to it.
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Floor: libpng at its default settings (zlib level 6, adaptive filters) on the same pixels.
void FloorLibpngDefault(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  const platform::convert::DecodedPicture& canvas = WorkingCanvas();
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    // Cleared each iteration so the counter reports the size of one PNG, not of all of them
    // together.
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The null flush function means no flush is made after writes into memory.
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.Width()),
                 static_cast<png_uint_32>(canvas.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Tells libpng that the canvas rows hold blue before red, three bytes per pixel, matching the
    // 8-bit RGB header.
    png_set_bgr(png);
    for (int y = 0; y < canvas.Height(); ++y) png_write_row(png, canvas.Row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
  }
  state.counters["file_MB"] = static_cast<double>(out.size()) / 1e6;
}
BENCHMARK(FloorLibpngDefault)->Unit(benchmark::kMillisecond)->Iterations(1);

void PreparePackageFolder() {
  const fs::path prepare = WorkFolder() / "prepare";
  // Reuses an overlay.png left by WorkingBmpToPng or an earlier run; only when it is absent is one
  // converted here.
  if (!fs::exists(prepare / "overlay.png"))
    platform::ConvertMemoryToPng(platform::ReadWholeFile(WorkingBmp()).value_or(platform::Bytes{}),
                                 (prepare / "overlay.png").string());
  // Always rewritten with CRLF line ends, so the ini bytes are the same in every run.
  const std::string ini =
      "[theme]\r\noverlay = 2\r\noverlay_stretch_left = 265\r\noverlay_stretch_right = 265\r\n";
  platform::WriteWholeFile((prepare / "overlay.ini").string(),
                           {reinterpret_cast<const std::uint8_t*>(ini.data()), ini.size()});
}

void PackTheme(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  PreparePackageFolder();
  const std::string out = (WorkFolder() / "1MySkin.vxtheme").string();
  const fs::path prepare = WorkFolder() / "prepare";
  // Both files are read before the loop, so PackTheme times only WriteZip; FloorCopyPackageBytes
  // instead reads them inside its timed loop.
  const auto png = platform::ReadWholeFile((prepare / "overlay.png").string());
  const auto ini = platform::ReadWholeFile((prepare / "overlay.ini").string());
  if (!png || !ini) return state.SkipWithError("cannot read the prepare folder");
  // The zip holds the ini first, then the PNG; the copy floor writes them in the opposite order.
  const platform::ZipEntry entries[] = {{"overlay.ini", *ini}, {"overlay.png", *png}};
  for (auto _ : state) benchmark::DoNotOptimize(platform::WriteZip(entries, out));
  state.counters["file_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
}
BENCHMARK(PackTheme)->Unit(benchmark::kMillisecond)->MinTime(2);

// Floor: reading the same two files and writing their bytes into one new file.
void FloorCopyPackageBytes(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  PreparePackageFolder();
  const fs::path prepare = WorkFolder() / "prepare";
  const std::string out = (WorkFolder() / "copy.bin").string();
  for (auto _ : state) {
    // A new writer for each iteration, so every pass rebuilds copy.bin from both files.
    platform::ReplacingWriter writer(out);
    for (const char* name : {"overlay.png", "overlay.ini"}) {
      writer.Write(*platform::ReadWholeFile((prepare / name).string()));
    }
    benchmark::DoNotOptimize(writer.Commit());
  }
  state.counters["file_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
}
BENCHMARK(FloorCopyPackageBytes)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
