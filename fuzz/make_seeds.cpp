// Writes small seed files for the fuzz targets: fuzz_seeds DIR makes DIR/<target>/... files.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "fuzz/convert_seeds.h"
#include "platform/file.h"

namespace {

namespace fs = std::filesystem;

// Fills the pixels, in the order Pixels() gives them, from a 32-bit linear congruential sequence
// (multiply by 1103515245, add 12345, wrapping at 2^32) cut to its low 24 bits, so the seeds are
// the same on every run yet neighbouring pixels differ.
nerav::Bitmap Pattern(std::int32_t height, std::int32_t width) {
  nerav::Bitmap picture;
  picture.SetSize(height, width);
  std::uint32_t value = 0x123456;
  for (nerav::Pixel& p : picture.Pixels()) p = (value = value * 1103515245U + 12345U) & 0xFFFFFFU;
  return picture;
}

// 24-bit BMP files of a few odd sizes.
void WriteBmpSeeds(const fs::path& dir) {
  fs::create_directories(dir);
  // Pairs are height then width, as the loop unpacks them; {2, 3} is written as rgb24-2x3.bmp.
  const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {5, 7}, {16, 9}};
  for (auto [height, width] : sizes) {
    nerav::Bitmap picture = Pattern(height, width);
    picture.SaveBmp(
        (dir / ("rgb24-" + std::to_string(height) + "x" + std::to_string(width) + ".bmp"))
            .string());
  }
}

// Command lines of `nerav bitmap` operations, words separated by NUL bytes.
void WriteCliSeeds(const fs::path& dir) {
  fs::create_directories(dir);
  const std::vector<std::vector<std::string>> lines = {
      {"info", "set-size", "4", "5", "1", "get-pixel", "1", "1"},
      {"crop", "-2", "0", "0x10", "-", "scale", "3", "4"},
      {"fade-edges", "1,1,0,1", "20", "recognize-text", "s.bmp", "0.5", "10", "0123"},
      {"photo.jpg", "--align", "centre", "--stretch-left", "300", "--tone", "dark", "--name",
       "Sunset"},
  };
  int n = 0;
  for (const auto& words : lines) {
    std::string line;
    // Every word, the last included, is followed by a NUL, so the CLI target, which starts a new
    // word at each NUL, sees one extra empty word at the end.
    for (const std::string& word : words) line += word + '\0';
    platform::WriteWholeFile(
        (dir / ("line" + std::to_string(n++))).string(),
        std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the seed root; anything else prints the usage and exits with 2.
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds DIR\n";
    return 2;
  }
  const fs::path root = argv[1];
  WriteBmpSeeds(root / "bmp");
  WriteCliSeeds(root / "cli");
  // The converter's decode_<format> folders go straight under root, beside bmp and cli.
  WriteConverterSeeds(root);
  return 0;
}
