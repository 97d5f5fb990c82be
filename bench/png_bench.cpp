// The fast PNG writer beside its floors, picture by picture in one run: speed in MB/s of raw
// pixels (wall clock, both cores) and file size against libdeflate level 1 (the small writer,
// EncodePng) and libpng at its default settings (zlib level 6, adaptive filters; run once, it
// takes seconds). Usage: bench_png [--runs N] [--no-libpng] [--fast-only] PICTURE...
// (--fast-only: the fast writer alone, for profiling).
// (bench/fetch_photo.sh --all prints the four test photos; docs/window_en.png is a screenshot.)
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"
#include "platform/file.h"

namespace {

using platform::convert::DecodedPicture;

// Result of one encoder on one picture; `bytes` is the output size of the last run, since every
// run encodes the same picture.
struct Timed {
  double ms = 0;     // median of the wall clock
  double cpuMs = 0;  // median of the processor time, all threads
  std::size_t bytes = 0;
  double Megabytes() const { return static_cast<double>(bytes) / 1e6; }
};

// Calls `encode` `runs` times and keeps the medians; main always passes at least one run.
template <class Encode>
Timed Time(int runs, Encode encode) {
  std::vector<double> times;
  std::vector<double> cpuTimes;
  std::size_t bytes = 0;
  for (int i = 0; i < runs; ++i) {
    // std::clock counts processor time for the whole process, so with the work split over two
    // threads cpuMs can reach about twice ms.
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    bytes = encode();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    cpuTimes.push_back(static_cast<double>(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
  }
  return {nerav::bench::Median(times), nerav::bench::Median(cpuTimes), bytes};
}

// libpng's write callback: the io pointer is the vector handed to png_set_write_fn, and each chunk
// is appended to it, so nothing touches the disk.
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Encodes with libpng at its defaults (8-bit RGB, no interlace, default compression and filters)
// and returns only the byte count.
std::size_t LibpngDefault(const DecodedPicture& canvas) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendPng, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.Width()),
               static_cast<png_uint_32>(canvas.Height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Tells libpng that each row's bytes are stored blue first; it is set before the first
  // png_write_row so that every row is swapped.
  png_set_bgr(png);
  for (int y = 0; y < canvas.Height(); ++y) png_write_row(png, canvas.Row(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out.size();
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7;
  bool libpng = true;
  bool fastOnly = false;
  std::vector<std::string> pictures;
  for (int i = 1; i < argc; ++i) {
    // "--runs" only counts when a value follows; a last bare "--runs" becomes a picture path. atoi
    // gives 0 for a non-number, which max raises to 1.
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--no-libpng") == 0) {
      libpng = false;
    } else if (std::strcmp(argv[i], "--fast-only") == 0) {
      fastOnly = true;
    } else {
      pictures.emplace_back(argv[i]);
    }
  }
  // Exit code 2 means wrong usage; 1 means a picture could not be read or decoded, which also
  // stops the remaining pictures.
  if (pictures.empty()) {
    std::fprintf(stderr, "usage: bench_png [--runs N] [--no-libpng] [--fast-only] PICTURE...\n");
    return 2;
  }
  std::printf("%-28s %9s | %-31s | %-31s | %7s | %-16s | %7s\n", "picture", "size",
              "fast: ms (cpu) MB/s  MB", "libdeflate L1: ms (cpu) MB/s MB", "fast/L1",
              "libpng: ms  MB", "fast/png");
  for (const std::string& path : pictures) {
    const auto data = platform::ReadWholeFile(path);
    const std::optional<DecodedPicture> canvas =
        data ? platform::convert::DecodePicture(*data) : std::nullopt;
    if (!canvas) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    // Raw size is three bytes per pixel; a 2000 x 1000 picture gives 6e6 bytes, and at 15 ms that
    // prints 6e6 / 15 / 1e3 = 400 MB/s.
    const double raw = 3.0 * canvas->Width() * canvas->Height();
    const Timed fast =
        Time(runs, [&] { return platform::convert::EncodePngFast(*canvas)->size(); });
    // With --fast-only, the libdeflate and libpng encoders never run, so profiles show only the
    // fast writer.
    if (fastOnly) {
      std::printf("%s: %.1f ms (%.1f ms processor time), %.2f MB\n", path.c_str(), fast.ms,
                  fast.cpuMs, fast.Megabytes());
      continue;
    }
    const Timed small =
        Time(runs, [&] { return platform::convert::EncodePng(*canvas, 1)->size(); });
    // libpng runs once because it is slow; with --no-libpng it stays a zeroed Timed that is never
    // printed.
    const Timed reference = libpng ? Time(1, [&] { return LibpngDefault(*canvas); }) : Timed{};
    // With no '/' in the path, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string size =
        std::to_string(canvas->Width()) + "x" + std::to_string(canvas->Height());
    std::printf("%-28.28s %9s | %6.1f (%6.1f) %5.0f %7.2f | %6.1f (%6.1f) %5.0f %7.2f | %6.3fx | ",
                name.c_str(), size.c_str(), fast.ms, fast.cpuMs, raw / fast.ms / 1e3,
                fast.Megabytes(), small.ms, small.cpuMs, raw / small.ms / 1e3, small.Megabytes(),
                static_cast<double>(fast.bytes) / static_cast<double>(small.bytes));
    if (libpng) {
      std::printf("%7.0f %7.2f | %6.3fx\n", reference.ms, reference.Megabytes(),
                  static_cast<double>(fast.bytes) / static_cast<double>(reference.bytes));
    } else {
      std::printf("%16s | %7s\n", "not run", "-");
    }
  }
  std::printf(
      "(medians of %d runs; MB/s of raw 24-bit pixels; the speed aim is 400 MB/s on two cores, "
      "the size aim at most 1.15 x libdeflate L1)\n",
      runs);
  return 0;
}
