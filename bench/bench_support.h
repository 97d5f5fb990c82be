// What the benchmark programs share: the large photo's path, medians, and the one-pass floor.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav::bench {

// The photo bench/fetch_photo.sh fetches, as NERAV_PHOTO names it; empty when there is none.
inline std::string PhotoPath() {
  const char* path = std::getenv("NERAV_PHOTO");
  return path != nullptr && std::filesystem::is_regular_file(path) ? path : "";
}

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Floor of the per-pixel operations: one pass reading and writing every pixel of a warm store.
inline void TimeOnePass(benchmark::State& state, const Bitmap& source) {
  PixelStore target(source.Pixels().size());
  for (auto _ : state) {
    std::transform(source.Pixels().begin(), source.Pixels().end(), target.begin(),
                   [](Pixel p) { return p ^ 0xFFFFFFU; });
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace nerav::bench
