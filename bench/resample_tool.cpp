// Scales a picture to a width with the designer's resampler (Lanczos, libswscale) and prints
// the best of three times in seconds; bench/resize_vs_pil.py compares it with PIL.
// Usage: resample_tool INPUT OUTPUT.bmp WIDTH
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "bitmap/bitmap.h"
#include "designer/resample.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: resample_tool INPUT OUTPUT.bmp WIDTH\n");
    return 2;
  }
  nerav::Bitmap source;
  if (!source.LoadImage(argv[1])) {
    std::fprintf(stderr, "resample_tool: cannot read %s\n", argv[1]);
    return 1;
  }
  const int width = std::stoi(argv[3]);
  const auto height = static_cast<std::int32_t>(
      std::round(static_cast<double>(source.GetHeight()) * width / source.GetWidth()));
  double best = 1e9;
  nerav::Bitmap scaled;
  for (int run = 0; run < 3; ++run) {
    scaled = source.Clone();
    const auto start = std::chrono::steady_clock::now();
    if (!nerav::designer::Resample(scaled, height, width,
                                   nerav::designer::ResampleFilter::kLanczos)) {
      std::fprintf(stderr, "resample_tool: resampling failed\n");
      return 1;
    }
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (!scaled.SaveBmp(argv[2])) return 1;
  std::printf("%.4f\n", best);
  return 0;
}
