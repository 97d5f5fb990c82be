// The frame texts' colours on the benchmarks' photo (NERAV_PHOTO, bench/fetch_photo.sh) scaled
// to 1920 columns, each beside its floor in the same run:
// - colours from the picture (the band measured, the palette, the thirteen colours) against
//   one pass reading the picture's rows;
// - one colour changed to the preview drawn again (the mask's texts redrawn, the canvas laid
//   out and composed, every text measured) against the same preview without the change;
// - the package built with a scrim of 30 % against the same package without one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>
#include <filesystem>

#include "bench/bench_support.h"
#include "designer/canvas_setup.h"
#include "designer/colour_suggestion.h"
#include "designer/generate.h"
#include "designer/paint_preview.h"
#include "designer/palette.h"
#include "designer/picture_fit.h"
#include "designer/preview.h"
#include "designer/qt_canvas.h"
#include "designer/theme_draft.h"
#include "designer/working_picture.h"
#include "platform/qt/sprite_canvas.h"

namespace nerav {
namespace {

using designer::Picture;

// The photo at 1920 columns, read once.
const Picture& Photo() {
  static const Picture picture = [] {
    designer::PictureImport import = designer::ReadWorkingPicture(bench::PhotoPath());
    return *designer::ApplyPictureChoice({.width = 1920}, *import.picture).picture;
  }();
  return picture;
}

bool HavePhoto(benchmark::State& state) {
  if (!bench::PhotoPath().empty()) return true;
  state.SkipWithError("set NERAV_PHOTO to a photo (bench/fetch_photo.sh)");
  return false;
}

void BM_ColoursFromPicture(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  for (auto _ : state) {
    const designer::TextBackdrops backdrops(designer::PaintPreview(Photo().FileBytes(), {}));
    benchmark::DoNotOptimize(designer::SuggestColours(designer::FramePalette(Photo()), backdrops));
  }
}
BENCHMARK(BM_ColoursFromPicture)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ReadPictureFloor(benchmark::State& state) {
  if (!HavePhoto(state)) return;
  std::vector<std::uint8_t> copy(Photo().FileBytes().size());
  for (auto _ : state) {
    std::memcpy(copy.data(), Photo().FileBytes().data(), copy.size());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_ReadPictureFloor)->Unit(benchmark::kMillisecond)->MinTime(1);

// A preview of the photo on a real canvas; `change` alters one colour before each repaint.
void RepaintPreview(benchmark::State& state, bool change) {
  if (!HavePhoto(state)) return;
  int argc = 1;
  char name[] = "bench_colours";
  char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
  platform::SpriteCanvas widget(QSize(924, 574));
  designer::QtCanvas canvas(widget);
  designer::SetUpCanvas(canvas);
  designer::ThemeDraft draft;
  draft.UsePicture(Photo());
  designer::Preview preview(
      canvas,
      [&canvas](const designer::ColourSet& colours) {
        canvas.SetFrameTexts(designer::Language::kChinese, colours);
        return designer::ResetCanvas(canvas);
      },
      designer::WorkPaths(
          (std::filesystem::temp_directory_path() / "nerav_colours_preview").string()));
  preview.Show(draft);
  designer::Colour colour = 0;
  for (auto _ : state) {
    if (change) {
      colour = (colour + 0x010203) & 0xFFFFFF;
      draft.SetTextColour(designer::ColourKey::kTitle, colour);
    }
    preview.Show(draft);
    benchmark::DoNotOptimize(widget.Composition().constBits());
    benchmark::DoNotOptimize(draft.MeasureTexts());
  }
  preview.FinishWorkingBmp();
}

void BM_ChangeOneColour(benchmark::State& state) {
  RepaintPreview(state, true);
}
BENCHMARK(BM_ChangeOneColour)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_RepaintFloor(benchmark::State& state) {
  RepaintPreview(state, false);
}
BENCHMARK(BM_RepaintFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

void BuildWithScrim(benchmark::State& state, int percent) {
  if (!HavePhoto(state)) return;
  const designer::WorkPaths paths(
      (std::filesystem::temp_directory_path() / "nerav_colours_bench").string());
  const designer::DesignerOptions options{.texts = {.scrim = {.percent = percent}}};
  for (auto _ : state) {
    if (designer::BuildPackage(options, paths, Photo()).failure)
      state.SkipWithError("build failed");
  }
}

void BM_MakeWithScrim(benchmark::State& state) {
  BuildWithScrim(state, 30);
}
BENCHMARK(BM_MakeWithScrim)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_MakeWithoutScrim(benchmark::State& state) {
  BuildWithScrim(state, 0);
}
BENCHMARK(BM_MakeWithoutScrim)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace nerav
