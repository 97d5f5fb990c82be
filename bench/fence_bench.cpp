// What the decoding fence costs on the 20 MP photo, measured in one run with the fence off and
// on in turns: ReadPictureFile alone, and (with the window) drop -> preview shown. Each prints
// the fenced median beside the in-process one and their ratio. The photo comes from
// bench/fetch_photo.sh; give its path in NERAV_PHOTO.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "bench/bench_support.h"
#include "platform/decode_fence.h"
#include "platform/picture_file.h"

#ifdef NERAV_FENCE_BENCH_GUI
#include <QApplication>

#include "designer/window.h"
#include "designer/window_actions.h"
#include "platform/qt/sprite_canvas.h"
#endif

namespace nerav {
namespace {

namespace fs = std::filesystem;

using bench::Median;
using bench::PhotoPath;

// Processor time of this process and of its children waited for, in seconds.
double ProcessorSeconds() {
  double seconds = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    for (const timeval& time : {usage.ru_utime, usage.ru_stime}) {
      seconds += static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
    }
  }
  return seconds;
}

// The fence as the window sets it: a child started ahead, from the decoding helper built beside
// nerav; with `self`, from this program instead (as where the helper is missing).
platform::DecodeFence WindowFence(platform::FenceHandOver handOver, bool self = false) {
  return {.enabled = true,
          .startAhead = true,
          .handOver = handOver,
          .program = self ? std::string() : std::string(NERAV_DECODE_HELPER)};
}

// Runs the work with the fence off and on in turns (the order alternating); the iteration time
// is the fenced one, the counters give both medians and their ratio, for the wall-clock time
// and for the processor time (children included: a child is waited for within the work).
// state.range(0) is a pause in milliseconds before each turn, untimed: 0 times a child started
// only just before (reads back to back); a user's drops are seconds apart, and the waiting child
// is ready. `fenced` is the fenced turn's fence.
void InTurns(benchmark::State& state, const std::function<void()>& work,
             const platform::DecodeFence& fenced) {
  std::vector<double> seconds[2];
  std::vector<double> processor[2];
  int round = 0;
  for (auto _ : state) {
    for (const int turn : {round % 2, 1 - round % 2}) {
      platform::SetDecodeFence(turn == 1 ? fenced
                                         : platform::DecodeFence{.program = fenced.program});
      std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
      const double processorAtStart = ProcessorSeconds();
      const auto start = std::chrono::steady_clock::now();
      work();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      seconds[turn].push_back(took.count());
      processor[turn].push_back(ProcessorSeconds() - processorAtStart);
      if (turn == 1) state.SetIterationTime(took.count());
    }
    ++round;
  }
  platform::SetDecodeFence({});
  if (round == 0) return;
  state.counters["in_process_ms"] = 1000 * Median(seconds[0]);
  state.counters["fenced_ms"] = 1000 * Median(seconds[1]);
  state.counters["fenced_over_in_process"] = Median(seconds[1]) / Median(seconds[0]);
  // The fastest of each: on a shared machine, the least disturbed.
  state.counters["fastest_fenced_over_in_process"] =
      *std::min_element(seconds[1].begin(), seconds[1].end()) /
      *std::min_element(seconds[0].begin(), seconds[0].end());
  state.counters["cpu_in_process_ms"] = 1000 * Median(processor[0]);
  state.counters["cpu_fenced_ms"] = 1000 * Median(processor[1]);
  state.counters["cpu_fenced_over_in_process"] = Median(processor[1]) / Median(processor[0]);
}

void Read(const std::string& path) {
  const platform::PictureRead read = platform::ReadPictureFile(path);
  if (!read.picture) std::abort();
  // Every row looked at once, as anything using the picture would.
  unsigned sum = 0;
  for (int y = 0; y < read.picture->Height(); ++y) sum += read.picture->Row(y)[0];
  benchmark::DoNotOptimize(sum);
}

// The fixed cost: starting the child and its libraries, on a 1 x 1 BMP; self: 0 the decoding
// helper, 1 this program (linked with the window's libraries, as nerav is).
void ReadTinyPicture(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / "nerav-fence-bench-tiny.bmp";
  {
    std::optional<platform::convert::DecodedPicture> tiny =
        platform::convert::DecodedPicture::Create(1, 1);
    tiny->FillBlack();
    std::ofstream out(path, std::ios::binary);
    const auto bytes = tiny->FileBytes();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  InTurns(
      state, [&] { Read(path.string()); },
      WindowFence(platform::FenceHandOver::kAuto, state.range(1) == 1));
  fs::remove(path);
}
BENCHMARK(ReadTinyPicture)
    ->ArgNames({"pause_ms", "self"})
    ->ArgsProduct({{0, 300}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// hand_over: 0 the one suited to this kernel, 1 the memfd, 2 the copy (platform::FenceHandOver).
void ReadPictureFile(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  InTurns(
      state, [] { Read(PhotoPath()); },
      WindowFence(static_cast<platform::FenceHandOver>(state.range(1))));
}
BENCHMARK(ReadPictureFile)
    ->ArgNames({"pause_ms", "hand_over"})
    ->ArgsProduct({{0, 300}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(25);

#ifdef NERAV_FENCE_BENCH_GUI
// A desktop that says nothing and opens nothing.
class QuietDesktop : public designer::Desktop {
 public:
  bool Open(const std::string& /*path*/) override { return true; }
  bool AskYesNo(const std::string& /*text*/, const std::string& /*title*/) override {
    return false;
  }
  void Tell(const std::string& /*text*/, const std::string& /*title*/, bool /*problem*/) override {}
};

// Drop -> conversion -> canvas templates -> layout -> composed picture, as bench_designer;
// hand_over as for ReadPictureFile.
void DropToPreview(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_fence";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  designer::NeravUI window;
  const fs::path scratch = fs::temp_directory_path() / "nerav-fence-bench";
  auto* actions = new designer::WindowActions(window, std::make_unique<QuietDesktop>(),
                                              designer::WorkPaths(scratch.string()));
  auto* canvas = window.findChild<platform::SpriteCanvas*>(QStringLiteral("动画框1"));
  InTurns(
      state,
      [&] {
        actions->Drop({PhotoPath()});
        benchmark::DoNotOptimize(canvas->Composition().constBits());
      },
      WindowFence(static_cast<platform::FenceHandOver>(state.range(1))));
  std::error_code error;
  fs::remove_all(scratch, error);
}
BENCHMARK(DropToPreview)
    ->ArgNames({"pause_ms", "hand_over"})
    ->ArgsProduct({{300}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
#endif

}  // namespace
}  // namespace nerav

int main(int argc, char** argv) {
  platform::RunIfDecodeChild(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
