// Speed of loading, encoding, saving, scaling and cropping a 6000 x 4000 picture, each beside a
// memcpy of the same number of bytes in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "bitmap/bitmap.h"
#include "bitmap/bmp_format.h"

namespace nerav {
namespace {

// SetSize and Scale take the height first: 4000 rows by 6000 columns.
constexpr std::int32_t kHeight = 4000;
constexpr std::int32_t kWidth = 6000;

const Bitmap& Photo() {
  // Built once with a fixed seed, so every run gets the same pixels; the mask keeps the low 24
  // bits, leaving the top byte zero.
  static const Bitmap photo = [] {
    Bitmap picture;
    picture.SetSize(kHeight, kWidth);
    std::mt19937 random(1);
    for (Pixel& p : picture.Pixels()) p = random() & 0xFFFFFFU;
    return picture;
  }();
  return photo;
}

const std::string& PhotoFile() {
  // Written once per process from a clone of Photo(), then reused by every LoadBmp iteration.
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / "nerav-bench-photo.bmp";
    Photo().Clone().SaveBmp(file.string());
    return file.string();
  }();
  return path;
}

const std::size_t kFileBytes = bmp::FileSize(kHeight, kWidth);
// With 4-byte pixels, 4000 * 6000 * 4 = 96,000,000 bytes, the size of the second memcpy floor.
const std::size_t kPixelBytes = std::size_t{kHeight} * kWidth * sizeof(Pixel);

void Memcpy(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::vector<char> from(bytes, 1);
  std::vector<char> to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    // ClobberMemory makes the copy count as written memory, so the memcpy cannot be dropped.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(Memcpy)
    ->Arg(static_cast<std::int64_t>(kFileBytes))
    ->Arg(static_cast<std::int64_t>(kPixelBytes))
    ->Unit(benchmark::kMillisecond);

void LoadBmp(benchmark::State& state) {
  const std::string& path = PhotoFile();
  Bitmap picture;
  for (auto _ : state) benchmark::DoNotOptimize(picture.LoadBmp(path));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(LoadBmp)->Unit(benchmark::kMillisecond);

void ToBmpBytes(benchmark::State& state) {
  Bitmap picture = Photo().Clone();
  for (auto _ : state) benchmark::DoNotOptimize(picture.ToBmpBytes());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(ToBmpBytes)->Unit(benchmark::kMillisecond);

void SaveBmp(benchmark::State& state) {
  Bitmap picture = Photo().Clone();
  const auto path = (std::filesystem::temp_directory_path() / "nerav-bench-save.bmp").string();
  for (auto _ : state) benchmark::DoNotOptimize(picture.SaveBmp(path));
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(SaveBmp)->Unit(benchmark::kMillisecond);

// Scale to 5000 x 3000 (an uneven ratio); Crop 265 columns off each side, as the designer does.
void Scale(benchmark::State& state) {
  Bitmap picture;
  for (auto _ : state) {
    // Paused so that cloning a fresh 4000 x 6000 picture each iteration is not counted; each Scale
    // call then starts from the full-size source.
    state.PauseTiming();
    picture = Photo().Clone();
    state.ResumeTiming();
    picture.Scale(3000, 5000);
  }
  // Counts the output bytes: 3000 rows * 5000 columns * 4 = 60,000,000 per iteration.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3000 * 5000 * 4);
}
BENCHMARK(Scale)->Unit(benchmark::kMillisecond);

void Crop(benchmark::State& state) {
  Bitmap picture;
  for (auto _ : state) {
    state.PauseTiming();
    picture = Photo().Clone();
    state.ResumeTiming();
    // Removes 265 columns on each side, keeping 6000 - 530 = 5470 columns, which is the width
    // counted below.
    picture.Crop(0, 0, 265, 265);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kHeight * (kWidth - 530) *
                          4);
}
BENCHMARK(Crop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nerav
