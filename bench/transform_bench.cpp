// Speed of rotation, transposition, the Fourier round trip and the low-pass filters at
// 1024 x 1024 and 4096 x 4096, beside their floors in the same run: one pass over the pixels
// for the per-pixel operations, and plain FFTW 2-D forward and inverse transforms of the same
// size for the Fourier ones (in-place complex, one channel, plans made before timing).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <map>
#include <random>

#include "bench/bench_support.h"
#include "bitmap/bitmap.h"

namespace nerav {
namespace {

const Bitmap& Picture(std::int32_t side) {
  static std::map<std::int32_t, Bitmap> pictures;
  Bitmap& picture = pictures[side];
  if (picture.IsEmpty()) {
    picture.SetSize(side, side);
    std::mt19937 random(static_cast<std::uint32_t>(side));
    for (Pixel& p : picture.Pixels()) p = random() & 0xFFFFFFU;
  }
  return picture;
}

void SetPixelsProcessed(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) *
                          state.range(0));
}

// Floor of the per-pixel operations: one pass reading and writing every pixel of a warm store.
void OnePass(benchmark::State& state) {
  bench::TimeOnePass(state, Picture(static_cast<std::int32_t>(state.range(0))));
  SetPixelsProcessed(state);
}

// The operation once untimed first: as the floor writes into a warm store, the operation then
// writes into a recycled one (platform/memory.h), not into fresh pages.
template <typename Operation>
void Run(benchmark::State& state, Operation operation) {
  Bitmap picture = Picture(static_cast<std::int32_t>(state.range(0))).Clone();
  operation(picture);
  for (auto _ : state) {
    operation(picture);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
  SetPixelsProcessed(state);
}

void Rotate(benchmark::State& state) {
  Run(state, [](Bitmap& p) { p.Rotate(30); });
}
void RotateZoom(benchmark::State& state) {
  Run(state, [](Bitmap& p) { p.RotateZoom(30, 1.5, 0xFF0000); });
}
void Transpose(benchmark::State& state) {
  Run(state, [](Bitmap& p) { p.Transpose(); });
}
void RotateRight(benchmark::State& state) {
  Run(state, [](Bitmap& p) { p.RotateRight(); });
}
void RoundTrip(Bitmap& p) {
  p.ForwardFourier(false);
  p.InverseFourier();
}
// As a command-line run transforms a size: with estimated row plans (fewer cycles than the
// plans wait for before measuring), on a picture whose arrays are in place.
void FourierRoundTripEstimated(benchmark::State& state) {
  Bitmap picture = Picture(static_cast<std::int32_t>(state.range(0))).Clone();
  RoundTrip(picture);
  for (auto _ : state) {
    RoundTrip(picture);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
  SetPixelsProcessed(state);
}
// A size that keeps coming back: eight untimed cycles on the same picture first, after which
// the row plans are measured (bitmap/transform/fft_plans.cpp) and the arrays are in place.
void FourierRoundTrip(benchmark::State& state) {
  Bitmap picture = Picture(static_cast<std::int32_t>(state.range(0))).Clone();
  for (int cycle = 0; cycle < 9; ++cycle) RoundTrip(picture);
  for (auto _ : state) {
    RoundTrip(picture);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
  SetPixelsProcessed(state);
}
// As a command-line run transforms it: a new picture whose spectrum arrays are allocated afresh.
void FourierRoundTripNewPicture(benchmark::State& state) {
  const Bitmap& source = Picture(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    Bitmap picture = source.Clone();
    picture.ForwardFourier(false);
    picture.InverseFourier();
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
  SetPixelsProcessed(state);
}
void ShownSpectrum(benchmark::State& state) {
  Run(state, [](Bitmap& p) { p.ForwardFourier(true); });
}
void IdealLowPass(benchmark::State& state) {
  Run(state, [](Bitmap& p) { p.IdealLowPass(0.5f); });
}
void GaussianLowPass(benchmark::State& state) {
  Run(state, [](Bitmap& p) { p.GaussianLowPass(4); });
}

// Floor of the Fourier operations: a plain FFTW 2-D forward and inverse transform in place.
template <unsigned kPlanner>
void FftwForwardInverse(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::size_t count = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
  auto* data = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * count));
  fftw_plan forward = fftw_plan_dft_2d(side, side, data, data, FFTW_FORWARD, kPlanner);
  fftw_plan inverse = fftw_plan_dft_2d(side, side, data, data, FFTW_BACKWARD, kPlanner);
  const Bitmap& picture = Picture(side);
  for (std::size_t i = 0; i < count; ++i) {
    data[i][0] = picture.Pixels()[i] & 255U;
    data[i][1] = 0;
  }
  for (auto _ : state) {
    fftw_execute(forward);
    fftw_execute(inverse);
    benchmark::DoNotOptimize(data);
    benchmark::ClobberMemory();
  }
  fftw_destroy_plan(forward);
  fftw_destroy_plan(inverse);
  fftw_free(data);
  SetPixelsProcessed(state);
}
void FftwEstimated(benchmark::State& state) {
  FftwForwardInverse<FFTW_ESTIMATE>(state);
}
void FftwMeasured(benchmark::State& state) {
  FftwForwardInverse<FFTW_MEASURE>(state);
}

// 4096 x 4096 runs take seconds each on two cores: a few iterations are enough.
#define NERAV_TRANSFORM_BENCH(name)                          \
  BENCHMARK(name)->Arg(1024)->Unit(benchmark::kMillisecond); \
  BENCHMARK(name)->Arg(4096)->Iterations(3)->Unit(benchmark::kMillisecond)
// The rotations and the Fourier transforms share their work between two threads: the time is
// the wall clock's, and the processor time counts both threads.
#define NERAV_THREADED_BENCH(name)                                                         \
  BENCHMARK(name)->Arg(1024)->UseRealTime()->MeasureProcessCPUTime()->Unit(                \
      benchmark::kMillisecond);                                                            \
  BENCHMARK(name)->Arg(4096)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit( \
      benchmark::kMillisecond)

NERAV_TRANSFORM_BENCH(OnePass);
NERAV_THREADED_BENCH(Rotate);
NERAV_THREADED_BENCH(RotateZoom);
NERAV_TRANSFORM_BENCH(Transpose);
NERAV_TRANSFORM_BENCH(RotateRight);
// Before anything else transforms these sizes: three cycles in all stay below measuring.
BENCHMARK(FourierRoundTripEstimated)
    ->Arg(1024)
    ->Iterations(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FourierRoundTripEstimated)
    ->Arg(4096)
    ->Iterations(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
NERAV_TRANSFORM_BENCH(FftwEstimated);
NERAV_TRANSFORM_BENCH(FftwMeasured);
NERAV_THREADED_BENCH(FourierRoundTrip);
NERAV_THREADED_BENCH(FourierRoundTripNewPicture);
NERAV_THREADED_BENCH(ShownSpectrum);
NERAV_THREADED_BENCH(IdealLowPass);
NERAV_THREADED_BENCH(GaussianLowPass);

}  // namespace
}  // namespace nerav
