// The sprite canvas with the most objects a preview makes (a 1-pixel strip: 2 x 923 strip
// copies, two pictures and the mask), beside the floor of one canvas-sized copy.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include "designer/canvas_setup.h"
#include "designer/qt_canvas.h"
#include "platform/qt/sprite_canvas.h"

namespace {

using nerav::designer::Template;

constexpr int kWidth = 924;
constexpr int kHeight = 574;
constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 90;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "canvas_bench";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

std::vector<std::uint8_t> Bmp(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, 90));
  }
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return {data.begin(), data.end()};
}

// What the left-aligned preview of a 1-pixel strip puts on the canvas after its reset.
void PlaceOnePixelStrip(nerav::designer::Canvas& canvas) {
  const int bottom = kHeight - kPictureHeight;
  for (int i = 1; i < kWidth; ++i) {
    const int x = kPictureWidth + (i - 1);
    canvas.CreateObject(Template::kStrip, x, bottom);
    canvas.CreateObject(Template::kStrip, x, 0);
  }
  canvas.CreateObject(Template::kBackground, 0, bottom);
  canvas.CreateObject(Template::kBackground, 0, 0);
}

struct Scene {
  Scene() : widget(QSize(kWidth, kHeight)), canvas(widget) {
    Application();
    canvas.SetTemplatePicture(Template::kBackground, Bmp(kPictureWidth, kPictureHeight));
    canvas.SetTemplatePicture(Template::kStrip, Bmp(1, kPictureHeight));
  }
  platform::SpriteCanvas widget;
  nerav::designer::QtCanvas canvas;
};

// The whole canvas side of such a preview: reset with the mask, 1848 objects, one composition.
void OnePixelStripPreview(benchmark::State& state) {
  Application();
  Scene scene;
  for (auto _ : state) {
    nerav::designer::ResetCanvas(scene.canvas);
    PlaceOnePixelStrip(scene.canvas);
    benchmark::DoNotOptimize(scene.widget.Composition().constBits());
  }
}
BENCHMARK(OnePixelStripPreview)->Unit(benchmark::kMillisecond);

// Composition alone, over the same 1849 objects.
void ComposeOnePixelStrip(benchmark::State& state) {
  Application();
  Scene scene;
  const int mask = nerav::designer::ResetCanvas(scene.canvas);
  PlaceOnePixelStrip(scene.canvas);
  int layer = 1;
  for (auto _ : state) {
    layer = 3 - layer;  // 1, 2, 1, ...: a change, so the next look composes again
    scene.canvas.SetLayer(mask, layer);
    benchmark::DoNotOptimize(scene.widget.Composition().constBits());
  }
}
BENCHMARK(ComposeOnePixelStrip)->Unit(benchmark::kMillisecond);

// A paint with nothing changed: the cached composition is drawn as it is.
void PaintUnchanged(benchmark::State& state) {
  Application();
  Scene scene;
  nerav::designer::ResetCanvas(scene.canvas);
  PlaceOnePixelStrip(scene.canvas);
  QImage screen(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    scene.widget.render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(PaintUnchanged)->Unit(benchmark::kMillisecond);

// Floor: one copy of a canvas-sized picture, which any composition starts with.
void CanvasCopyFloor(benchmark::State& state) {
  QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  for (auto _ : state) {
    QImage copy = canvas.copy();
    benchmark::DoNotOptimize(copy.constBits());
  }
}
BENCHMARK(CanvasCopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace
