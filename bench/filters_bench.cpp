// Speed of the filters and of text recognition on a photo-like 1024 x 1024 picture and a page of
// digits, each beside the step-by-step procedure of its definition (tests/bitmap/
// filters_reference). The quadratic median and the window scans of the step-by-step rank filters
// run on a smaller cut of the photo; compare them by pixels per second (items_per_second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "bench/bench_support.h"
#include "bitmap/bitmap.h"
#include "tests/bitmap/filters_reference.h"

namespace nerav {
namespace {

constexpr std::int32_t kSide = 1024;

// Smooth colour fields, a few flat blocks with sharp edges, and grain.
Bitmap MakePhoto(std::int32_t side) {
  Bitmap picture;
  picture.SetSize(side, side);
  std::mt19937 random(7);
  for (std::int32_t r = 1; r <= side; ++r) {
    for (std::int32_t c = 1; c <= side; ++c) {
      Pixel p = 0;
      for (unsigned ch = 0; ch < 3; ++ch) {
        double v = 128 + 60 * std::sin(r / 37.0 + ch) + 50 * std::cos(c / (23.0 * (ch + 1)));
        if ((r / 128 + c / 160) % 5 == 0) v = 40.0 + 70 * ch;
        v += static_cast<double>(random() % 25) - 12;
        p |= static_cast<Pixel>(std::clamp(v, 0.0, 255.0)) << (8 * ch);
      }
      picture.SetPixel(r, c, p);
    }
  }
  return picture;
}

const Bitmap& Photo() {
  static const Bitmap photo = MakePhoto(kSide);
  return photo;
}

// The top-left side x side pixels of the photo.
Bitmap Cut(std::int32_t side) {
  Bitmap picture = Photo().Clone();
  picture.Crop(0, kSide - side, 0, kSide - side);
  return picture;
}

void CountPixels(benchmark::State& state, const Bitmap& picture) {
  state.SetItemsProcessed(state.iterations() * picture.GetHeight() * picture.GetWidth());
}

// Runs `filter` on a fresh copy of `source` each iteration; the copy is not timed.
template <class Filter>
void Time(benchmark::State& state, const Bitmap& source, Filter filter) {
  Bitmap picture;
  for (auto _ : state) {
    state.PauseTiming();
    picture = source.Clone();
    state.ResumeTiming();
    filter(picture);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
  CountPixels(state, source);
}

std::int32_t Size(const benchmark::State& state) {
  return static_cast<std::int32_t>(state.range(0));
}

// Floor of the per-pixel filters: one pass reading and writing every pixel of a warm store.
void OnePass(benchmark::State& state) {
  bench::TimeOnePass(state, Photo());
  CountPixels(state, Photo());
}
BENCHMARK(OnePass)->Unit(benchmark::kMillisecond);

void MedianWindow(benchmark::State& state) {
  Time(state, Photo(), [&](Bitmap& p) { p.MedianWindow(Size(state), Size(state)); });
}
// Two threads: the wall clock's time, and the processor time of both.
BENCHMARK(MedianWindow)
    ->Arg(3)
    ->Arg(7)
    ->Arg(15)
    ->Arg(31)
    ->Arg(101)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Black and white at random, half and half: the window's median jumps between the two ends of
// the sums, the hardest case for following it.
const Bitmap& TwoTones() {
  static const Bitmap picture = [] {
    Bitmap twoTones;
    twoTones.SetSize(kSide, kSide);
    std::mt19937 random(11);
    for (std::int32_t r = 1; r <= kSide; ++r) {
      for (std::int32_t c = 1; c <= kSide; ++c)
        twoTones.SetPixel(r, c, random() % 2 ? 0xFFFFFF : 0);
    }
    return twoTones;
  }();
  return picture;
}
void MedianWindowTwoTones(benchmark::State& state) {
  Time(state, TwoTones(), [&](Bitmap& p) { p.MedianWindow(Size(state), Size(state)); });
}
BENCHMARK(MedianWindowTwoTones)
    ->Arg(3)
    ->Arg(15)
    ->Arg(101)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void MedianWindowLiteral(benchmark::State& state) {
  const Bitmap cut = Cut(Size(state) <= 7 ? 256 : 128);
  Time(state, cut, [&](Bitmap& p) { reference::MedianWindow(p, Size(state), Size(state)); });
}
BENCHMARK(MedianWindowLiteral)->Arg(3)->Arg(7)->Arg(15)->Unit(benchmark::kMillisecond);

void MedianCross(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) { p.MedianCross(); });
}
// Two threads, as for MedianWindow.
BENCHMARK(MedianCross)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void MedianCrossLiteral(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) { reference::MedianCross(p); });
}
BENCHMARK(MedianCrossLiteral)->Unit(benchmark::kMillisecond);

void MinMaxWindow(benchmark::State& state) {
  Time(state, Photo(), [&](Bitmap& p) { p.MinMaxWindow(Size(state), Size(state)); });
}
BENCHMARK(MinMaxWindow)->Arg(3)->Arg(7)->Arg(15)->Unit(benchmark::kMillisecond);

void MinMaxWindowLiteral(benchmark::State& state) {
  const Bitmap cut = Cut(Size(state) <= 7 ? 512 : 256);
  Time(state, cut, [&](Bitmap& p) { reference::MinMaxWindow(p, Size(state), Size(state)); });
}
BENCHMARK(MinMaxWindowLiteral)->Arg(3)->Arg(7)->Arg(15)->Unit(benchmark::kMillisecond);

void RecursiveBlur(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) { p.RecursiveBlur(6); });
}
BENCHMARK(RecursiveBlur)->Unit(benchmark::kMillisecond);

void RecursiveBlurLiteral(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) { reference::RecursiveBlur(p, 6); });
}
BENCHMARK(RecursiveBlurLiteral)->Unit(benchmark::kMillisecond);

void Erode8(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) { p.Erode8(1); });
}
BENCHMARK(Erode8)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void Erode8Literal(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) {
    p.Threshold(128);
    reference::MorphologyStep(p, true, true);
  });
}
BENCHMARK(Erode8Literal)->Unit(benchmark::kMillisecond);

void Equalize(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) { p.Equalize(); });
}
BENCHMARK(Equalize)->Unit(benchmark::kMillisecond);

void EqualizeLiteral(benchmark::State& state) {
  Time(state, Photo(), [](Bitmap& p) { reference::Equalize(p); });
}
BENCHMARK(EqualizeLiteral)->Unit(benchmark::kMillisecond);

// Ten 6 x 8 glyphs of random strokes, and a 400 x 600 page of 30 lines of 70 digits from them
// with some grain, so that nothing matches exactly.
constexpr std::int32_t kGlyphWidth = 6;
constexpr std::int32_t kGlyphHeight = 8;

const Bitmap& Sheet() {
  static const Bitmap sheet = [] {
    Bitmap picture;
    picture.SetSize(kGlyphHeight, 10 * kGlyphWidth);
    std::mt19937 random(3);
    for (Pixel& p : picture.Pixels()) p = random() % 3 == 0 ? 0x000000 : 0xFFFFFF;
    return picture;
  }();
  return sheet;
}

const Bitmap& Page() {
  static const Bitmap page = [] {
    Bitmap picture;
    picture.SetSize(400, 600);
    for (Pixel& p : picture.Pixels()) p = 0xF0F0F0;
    std::mt19937 random(5);
    for (std::int32_t line = 0; line < 30; ++line) {
      for (std::int32_t i = 0; i < 70; ++i) {
        const auto digit = static_cast<std::int32_t>(random() % 10);
        for (std::int32_t r = 1; r <= kGlyphHeight; ++r) {
          for (std::int32_t c = 1; c <= kGlyphWidth; ++c) {
            const Pixel ink = Sheet().GetPixel(r, digit * kGlyphWidth + c);
            const Pixel grain = static_cast<Pixel>(random() % 16) * 0x010101U;
            picture.SetPixel(5 + line * 13 + r, 10 + i * 8 + c, ink == 0 ? grain : ink - grain);
          }
        }
      }
    }
    return picture;
  }();
  return page;
}

constexpr double kThreshold = 0.2;

void RecognizeText(benchmark::State& state) {
  std::string text;
  for (auto _ : state) text = Page().RecognizeText(Sheet(), kThreshold);
  state.counters["characters"] = static_cast<double>(text.size());
  CountPixels(state, Page());
}
BENCHMARK(RecognizeText)->Unit(benchmark::kMillisecond);

void RecognizeTextLiteral(benchmark::State& state) {
  std::string text;
  for (auto _ : state)
    text = reference::RecognizeText(Page(), Sheet(), kThreshold, 10, "0123456789");
  state.counters["characters"] = static_cast<double>(text.size());
  CountPixels(state, Page());
}
BENCHMARK(RecognizeTextLiteral)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nerav
