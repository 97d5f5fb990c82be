// The user's two waits on a large photo, each beside its floor in the same run:
// - drop -> preview shown (a real window's canvas, offscreen) against libjpeg-turbo decoding the
//   same JPEG to RGB in memory (fresh huge-page memory, the fastest a decoder can get);
// - generate -> package and preview JPEG written against the project's own PNG encoder
//   (EncodePng, in memory) on the same picture, and libpng alone writing it as a PNG at zlib
//   level 1 with adaptive filters (and, once, at level 6 for the size); GenerateOverPng times
//   the generation and its floor in the same iterations and prints their ratio.
// The photo comes from bench/fetch_photo.sh; give its path in NERAV_PHOTO, or run everything
// with bench/run_designer_bench.sh.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "bench/bench_support.h"
#include "designer/generate.h"
#include "designer/theme_draft.h"
#include "designer/window.h"
#include "designer/window_actions.h"
#include "designer/working_picture.h"
#include "platform/convert/encoders.h"
#include "platform/decode_fence.h"
#include "platform/memory.h"
#include "platform/picture_file.h"
#include "platform/qt/sprite_canvas.h"

namespace nerav {
namespace {

namespace fs = std::filesystem;

using bench::Median;
using bench::PhotoPath;

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Rgb {
  int width = 0;
  int height = 0;
  // Fresh huge-page memory, not cleared first: the fastest memory a decoder can write to.
  std::shared_ptr<unsigned char[]> samples;
};

Rgb DecodeJpeg(const std::vector<unsigned char>& jpeg) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  Rgb rgb{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
  const std::size_t stride = static_cast<std::size_t>(rgb.width) * 3;
  const std::size_t bytes = stride * static_cast<std::size_t>(rgb.height);
  rgb.samples = {static_cast<unsigned char*>(platform::AllocateLarge(bytes)),
                 [bytes](unsigned char* block) { platform::FreeLarge(block, bytes); }};
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgb.samples.get() + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return rgb;
}

// libpng alone: 8-bit RGB, adaptive filters, the given zlib level.
void WritePng(const Rgb& rgb, const std::string& path, int level) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_compression_level(png, level);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width), static_cast<png_uint_32>(rgb.height),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(rgb.width) * 3;
  for (int r = 0; r < rgb.height; ++r) {
    png_write_row(png, rgb.samples.get() + static_cast<std::size_t>(r) * stride);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

// A scratch folder for the working files, removed at exit.
const fs::path& Scratch() {
  static const struct Folder {
    fs::path path = fs::temp_directory_path() / "nerav-designer-bench";
    Folder() { fs::create_directories(path); }
    ~Folder() {
      std::error_code error;
      fs::remove_all(path, error);
    }
  } folder;
  return folder.path;
}

// A silent desktop: the generate wait ends when the files are written.
class QuietDesktop : public designer::Desktop {
 public:
  bool Open(const std::string& /*path*/) override { return true; }
  bool AskYesNo(const std::string& /*text*/, const std::string& /*title*/) override {
    return false;
  }
  void Tell(const std::string& text, const std::string& /*title*/, bool /*problem*/) override {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
};

// One offscreen window with its actions, working in the scratch folder.
struct Designer {
  Designer() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_designer";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
    window = std::make_unique<designer::NeravUI>();
    actions = new designer::WindowActions(*window, std::make_unique<QuietDesktop>(),
                                          designer::WorkPaths(Scratch().string()));
    canvas = window->findChild<platform::SpriteCanvas*>(QStringLiteral("动画框1"));
  }
  std::unique_ptr<QApplication> application;
  std::unique_ptr<designer::NeravUI> window;
  designer::WindowActions* actions;
  platform::SpriteCanvas* canvas;
};

// Kept to the end of the process: a QApplication destroyed among the exit handlers, after Qt's
// own statics, crashes once the shown window has had mouse events.
Designer& TheDesigner() {
  static Designer* const designer = new Designer;
  return *designer;
}

void JpegDecodeFloor(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  const std::vector<unsigned char> jpeg = ReadFile(PhotoPath());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(jpeg).samples.get());
}
BENCHMARK(JpegDecodeFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

// Drop -> decoding -> canvas templates -> layout -> composed picture, beside libjpeg-turbo
// decoding the same JPEG in memory, alternately in the same run (the ratio is what counts on a
// shared machine). The working BMP, written on a second thread while the preview is made, is
// waited for outside both timings, so that it never overlaps the next measurement. With
// `fence` 1 the picture is decoded as the window decodes it: in the decoding helper, a child
// started ahead (a user's drops are seconds apart: an untimed pause before each drop gives the
// waiting child the time it has in the window).
void DropToPreview(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  Designer& designer = TheDesigner();
  platform::SetDecodeFence(state.range(0) == 0 ? platform::DecodeFence{}
                                               : platform::DecodeFence{
                                                     .enabled = true,
                                                     .startAhead = true,
                                                     .program = NERAV_DECODE_HELPER,
                                                 });
  const std::vector<unsigned char> jpeg = ReadFile(PhotoPath());
  using Clock = std::chrono::steady_clock;
  std::vector<double> drops, decodes;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Clock::time_point start = Clock::now();
    designer.actions->Drop({PhotoPath()});
    benchmark::DoNotOptimize(designer.canvas->Composition().constBits());
    const Clock::time_point shown = Clock::now();
    designer.actions->WaitForWorkingBmp();
    const Clock::time_point decodeStart = Clock::now();
    benchmark::DoNotOptimize(DecodeJpeg(jpeg).samples.get());
    const Clock::time_point decoded = Clock::now();
    drops.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
    decodes.push_back(std::chrono::duration<double, std::milli>(decoded - decodeStart).count());
    state.SetIterationTime(drops.back() / 1000);
  }
  const double drop = Median(drops);
  const double decode = Median(decodes);
  state.counters["drop_ms"] = drop;
  state.counters["decode_ms"] = decode;
  state.counters["drop_over_decode"] = drop / decode;
  platform::SetDecodeFence({});
}
BENCHMARK(DropToPreview)
    ->ArgName("fence")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);

// The photo to work on: NERAV_PHOTO when set, else a synthesized 20 MP picture (5472 x 3648,
// smooth gradients with a fine pattern) written once to the scratch folder.
std::string LivePhoto(benchmark::State& state) {
  if (!PhotoPath().empty()) return PhotoPath();
  state.SetLabel("synthesized 20 MP picture");
  const fs::path path = Scratch() / "synthesized.bmp";
  if (!fs::exists(path)) {
    Bitmap picture;
    picture.SetSize(3648, 5472);
    for (std::int32_t r = 1; r <= 3648; ++r) {
      for (std::int32_t c = 1; c <= 5472; ++c) {
        picture.SetPixel(r, c,
                         static_cast<Pixel>(c * 255 / 5472) |
                             static_cast<Pixel>(r * 255 / 3648) << 8 |
                             static_cast<Pixel>((r ^ c) & 63) << 16);
      }
    }
    picture.SaveBmp(path.string());
  }
  return path.string();
}

// What the user sees after a change, painted: the designer's canvas, the frame view and the
// overview (each view painted as the window paints it).
void PaintShown(Designer& designer) {
  benchmark::DoNotOptimize(designer.canvas->Composition().constBits());
  for (const char* view : {"frameView", "photoOverview"}) {
    benchmark::DoNotOptimize(designer.window->findChild<QWidget*>(QLatin1String(view))->grab());
  }
}

// The aims of the two live waits, printed beside the measures.
constexpr double kChangeAimMs = 30;
constexpr double kChangeAimOverUnchanged = 2;
constexpr double kMoveAimMs = 33;

// The window with the photo dropped and scaled to 1920 columns, large enough for the frame view
// and the overview beside the designer.
Designer& DesignerAt1920(benchmark::State& state) {
  Designer& designer = TheDesigner();
  designer.window->show();
  designer.window->resize(1600, 1000);
  QApplication::processEvents();
  designer.actions->Drop({LivePhoto(state)});
  designer.actions->WaitForWorkingBmp();
  auto* width = designer.window->findChild<QComboBox*>(QStringLiteral("pictureWidth"));
  width->setCurrentIndex(width->findData(1920));
  designer.actions->WaitForWorkingBmp();
  return designer;
}

// A control change (the alignment, left and right in turn) to the repainted preview, frame view
// and overview, beside its floor, the unchanged preview laid out and painted again (the preview
// button), in the same iterations.
void ControlChangeToPreview(benchmark::State& state) {
  Designer& designer = DesignerAt1920(state);
  using Clock = std::chrono::steady_clock;
  auto* left = designer.window->findChild<QCheckBox*>(QStringLiteral("选择_左对齐"));
  auto* right = designer.window->findChild<QCheckBox*>(QStringLiteral("选择_右对齐"));
  auto* preview = designer.window->findChild<QPushButton*>(QStringLiteral("超级按钮2"));
  std::vector<double> changes, unchanged;
  bool toLeft = true;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    (toLeft ? left : right)->click();
    PaintShown(designer);
    changes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    toLeft = !toLeft;
    start = Clock::now();
    preview->click();
    PaintShown(designer);
    unchanged.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    state.SetIterationTime(changes.back() / 1000);
  }
  state.counters["change_ms"] = Median(changes);
  state.counters["unchanged_ms"] = Median(unchanged);
  state.counters["change_over_unchanged"] = Median(changes) / Median(unchanged);
  state.counters["aim_change_ms"] = kChangeAimMs;
  state.counters["aim_change_over_unchanged"] = kChangeAimOverUnchanged;
}
BENCHMARK(ControlChangeToPreview)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// One mouse move of a drag on the top band to the repainted preview (the picture at 1920
// columns cut at a new top row and first column).
void DragRepaint(benchmark::State& state) {
  Designer& designer = DesignerAt1920(state);
  using Clock = std::chrono::steady_clock;
  const QPointF from(400, 40);
  QMouseEvent press(QEvent::MouseButtonPress, from, designer.canvas->mapToGlobal(from),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(designer.canvas, &press);
  std::vector<double> moves;
  int step = 0;
  for (auto _ : state) {
    const QPointF to = from - QPointF(step % 40, step % 30);
    ++step;
    QMouseEvent move(QEvent::MouseMove, to, designer.canvas->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    const Clock::time_point start = Clock::now();
    QApplication::sendEvent(designer.canvas, &move);
    PaintShown(designer);
    moves.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    state.SetIterationTime(moves.back() / 1000);
  }
  QMouseEvent release(QEvent::MouseButtonRelease, from, designer.canvas->mapToGlobal(from),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(designer.canvas, &release);
  state.counters["move_ms"] = Median(moves);
  state.counters["aim_move_ms"] = kMoveAimMs;
}
BENCHMARK(DragRepaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// One mouse move of a drag of the marked part in the overview to everything repainted, as
// DragRepaint.
void OverviewDragRepaint(benchmark::State& state) {
  Designer& designer = DesignerAt1920(state);
  auto* overview = designer.window->findChild<QWidget*>(QStringLiteral("photoOverview"));
  using Clock = std::chrono::steady_clock;
  const QPointF from = overview->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, from, overview->mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(overview, &press);
  std::vector<double> moves;
  int step = 0;
  for (auto _ : state) {
    const QPointF to = from + QPointF(step % 40, step % 30);
    ++step;
    QMouseEvent move(QEvent::MouseMove, to, overview->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    const Clock::time_point start = Clock::now();
    QApplication::sendEvent(overview, &move);
    PaintShown(designer);
    moves.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    state.SetIterationTime(moves.back() / 1000);
  }
  QMouseEvent release(QEvent::MouseButtonRelease, from, overview->mapToGlobal(from), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(overview, &release);
  state.counters["move_ms"] = Median(moves);
  state.counters["aim_move_ms"] = kMoveAimMs;
}
BENCHMARK(OverviewDragRepaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// Opening a package of the 20 MP photo as a draft, beside decoding its overlay.png alone, in
// the same iterations.
void OpenPackage(benchmark::State& state) {
  designer::ThemeDraft made;
  if (made.Open(LivePhoto(state))) return state.SkipWithError("cannot read the photo");
  const designer::WorkPaths paths((Scratch() / "open").string());
  if (made.Build(paths).failure) return state.SkipWithError("cannot build the package");
  const std::string package = paths.Package(made.Options().name);
  const std::vector<unsigned char> png = ReadFile(paths.PreparedPng());
  using Clock = std::chrono::steady_clock;
  std::vector<double> opens, decodes;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    designer::ThemeDraft draft;
    if (draft.Open(package)) return state.SkipWithError("cannot open the package");
    opens.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    start = Clock::now();
    benchmark::DoNotOptimize(platform::ReadPictureBytes(png).picture->Width());
    decodes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    state.SetIterationTime(opens.back() / 1000);
  }
  state.counters["open_ms"] = Median(opens);
  state.counters["decode_ms"] = Median(decodes);
  state.counters["open_over_decode"] = Median(opens) / Median(decodes);
}
BENCHMARK(OpenPackage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void PngWriteFloor(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  const Rgb rgb = DecodeJpeg(ReadFile(PhotoPath()));
  const std::string path = (Scratch() / "floor.png").string();
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) WritePng(rgb, path, level);
  state.counters["png_bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(PngWriteFloor)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PngWriteFloor)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1);

// The project's own PNG encoder on the picture as a drop holds it.
void ProjectPngFloor(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  const designer::PictureImport import = designer::ReadWorkingPicture(PhotoPath());
  if (!import.picture)
    return state.SkipWithError(platform::DescribePictureRead(import.status).c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::convert::EncodePng(*import.picture)->data());
  }
}
BENCHMARK(ProjectPngFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// Generate -> overlay.png, overlay.ini, the package and the preview JPEG written.
void GenerateToPackage(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  const designer::PictureImport import = designer::ReadWorkingPicture(PhotoPath());
  if (!import.picture)
    return state.SkipWithError(platform::DescribePictureRead(import.status).c_str());
  const designer::WorkPaths paths(Scratch().string());
  for (auto _ : state) {
    const designer::GenerateOutcome outcome = designer::BuildPackage({}, paths, *import.picture);
    if (outcome.failure) {
      return state.SkipWithError(designer::DescribeFailure(*outcome.failure).c_str());
    }
  }
  state.counters["png_bytes"] = static_cast<double>(fs::file_size(paths.PreparedPng()));
  state.counters["package_bytes"] = static_cast<double>(fs::file_size(paths.Package("1MySkin")));
}
BENCHMARK(GenerateToPackage)->Unit(benchmark::kMillisecond)->Iterations(3);

// The generation beside its floor, the project's PNG encode of the same picture, in the same
// iterations (their order alternating), so that the ratio is read from one run.
void GenerateOverPng(benchmark::State& state) {
  if (PhotoPath().empty()) return state.SkipWithError("set NERAV_PHOTO (bench/fetch_photo.sh)");
  const designer::PictureImport import = designer::ReadWorkingPicture(PhotoPath());
  if (!import.picture)
    return state.SkipWithError(platform::DescribePictureRead(import.status).c_str());
  const designer::Picture& picture = *import.picture;
  const designer::WorkPaths paths(Scratch().string());
  using Clock = std::chrono::steady_clock;
  Clock::duration png{}, generate{};
  bool pngFirst = true;
  for (auto _ : state) {
    for (int step = 0; step < 2; ++step) {
      const auto start = Clock::now();
      if ((step == 0) == pngFirst) {
        benchmark::DoNotOptimize(platform::convert::EncodePng(picture)->data());
        png += Clock::now() - start;
      } else {
        const designer::GenerateOutcome outcome = designer::BuildPackage({}, paths, picture);
        if (outcome.failure) {
          return state.SkipWithError(designer::DescribeFailure(*outcome.failure).c_str());
        }
        generate += Clock::now() - start;
      }
    }
    pngFirst = !pngFirst;
  }
  const auto meanMs = [&state](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["png_ms"] = meanMs(png);
  state.counters["generate_ms"] = meanMs(generate);
  state.counters["generate_over_png"] = meanMs(generate) / meanMs(png);
}
BENCHMARK(GenerateOverPng)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
}  // namespace nerav
