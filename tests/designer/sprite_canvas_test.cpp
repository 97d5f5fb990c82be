// The sprite canvas widget: template pictures, ids, stacking by layer, clipping and drawing.
#include "platform/qt/sprite_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "tests/designer/qt_application.h"

namespace nerav::test {
namespace {

using platform::SpriteCanvas;

// Each colour carries full alpha, as the composition's pixels are compared against it.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFFCCCCCC;
constexpr QRgb kRed = 0xFFFF0000;

QImage Solid(int width, int height, QRgb colour) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

// The checkerboard colour at a canvas point: white squares at top left of each 16 x 16 tile.
QRgb Board(int x, int y) {
  // Squares are 8 pixels wide: (5, 1) is white, (9, 1) grey, and (9, 9) white again.
  return ((x % 16 < 8) == (y % 16 < 8)) ? kWhite : kGrey;
}

class SpriteCanvasTest : public WithApplication, public ::testing::Test {
 protected:
  // The fixture's 40 x 30 canvas is shared by every step of a test.
  SpriteCanvas canvas{QSize(40, 30)};
};

TEST_F(SpriteCanvasTest, TemplatePictureSizes) {
  const QImage picture = Solid(5, 3, kRed);
  std::vector<std::uint8_t> truncated = Encode(picture, "PNG");
  truncated.resize(truncated.size() / 2);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool read;
    int width;
    int height;
  } cases[] = {
      {"PNG", Encode(picture, "PNG"), true, 5, 3},
      {"BMP", Encode(Solid(7, 4, kRed).convertToFormat(QImage::Format_RGB888), "BMP"), true, 7, 4},
      {"nothing", {}, false, 0, 0},
      {"not a picture", {'h', 'e', 'l', 'l', 'o'}, false, 0, 0},
      {"cut-off PNG", truncated, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int handle = canvas.AddTemplate();
    // Each handle first gets a 9 x 9 picture, so a refused picture must reset the size to 0 and
    // not keep the old one.
    canvas.SetTemplatePicture(handle, Encode(Solid(9, 9, kRed), "PNG"));
    EXPECT_EQ(canvas.SetTemplatePicture(handle, c.bytes), c.read);
    EXPECT_EQ(canvas.TemplateWidth(handle), c.width);
    EXPECT_EQ(canvas.TemplateHeight(handle), c.height);
  }
  // An unknown handle reports width 0, and a negative handle refuses even a valid picture.
  EXPECT_EQ(canvas.TemplateWidth(99), 0);
  EXPECT_FALSE(canvas.SetTemplatePicture(-1, Encode(picture, "PNG")));
}

TEST_F(SpriteCanvasTest, IdsArePositiveAndNeverReused) {
  const int handle = canvas.AddTemplate();
  std::vector<int> ids{canvas.CreateObject(handle, 0, 0), canvas.CreateObject(handle, 1, 1)};
  canvas.DestroyAllObjects();
  ids.push_back(canvas.CreateObject(handle, 0, 0));
  canvas.DestroyObject(ids.back());
  ids.push_back(canvas.CreateObject(handle, 0, 0));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_GT(ids[i], 0);
    if (i > 0) {
      EXPECT_GT(ids[i], ids[i - 1]);
    }
  }
  // An unknown handle creates nothing and returns 0, and no object joins the stack.
  EXPECT_EQ(canvas.CreateObject(handle + 1, 0, 0), 0);
  // Only the last object remains: the first two went with DestroyAllObjects and the third with
  // DestroyObject.
  EXPECT_EQ(canvas.StackingOrder(), std::vector<int>{ids.back()});
}

// Each case runs steps on a canvas with templates A (layer 0) and B (layer 1), naming its
// objects in creation order a0, a1, ...; the result is the stack as names, bottom first.
struct Objects {
  SpriteCanvas& canvas;
  int a;
  int b;
  std::vector<int> ids;
  // Each new object is placed at 0, 0 and its id is kept in creation order.
  void New(int handle) { ids.push_back(canvas.CreateObject(handle, 0, 0)); }
};

TEST_F(SpriteCanvasTest, StackingByLayer) {
  const struct {
    const char* what;
    std::function<void(Objects&)> steps;
    std::vector<int> stack;   // indices into the created ids, bottom first
    std::vector<int> layers;  // layer of each created object, -1 when destroyed
  } cases[] = {
      {"creation order on one layer",
       [](Objects& o) {
         o.New(o.a);
         o.New(o.a);
         o.New(o.a);
       },
       {0, 1, 2},
       {0, 0, 0}},
      {"a lower layer goes under a higher one made before",
       [](Objects& o) {
         o.New(o.b);
         o.New(o.a);
         o.New(o.a);
       },
       {1, 2, 0},
       {1, 0, 0}},
      {"a raised object goes over those already on its layer",
       [](Objects& o) {
         o.New(o.a);
         o.New(o.b);
         o.New(o.a);
         // a0 moves to layer 1 and lands above b1, which was there first; a2 stays below both.
         o.canvas.SetLayer(o.ids[0], 1);
       },
       {2, 1, 0},
       {1, 1, 0}},
      {"same layer changes nothing",
       [](Objects& o) {
         o.New(o.a);
         o.New(o.a);
         o.New(o.a);
         o.canvas.SetLayer(o.ids[0], 0);
       },
       {0, 1, 2},
       {0, 0, 0}},
      {"a lowered object goes over its new layer, under the old one",
       [](Objects& o) {
         o.New(o.a);
         o.New(o.b);
         o.New(o.b);
         o.New(o.a);
         // b2 drops to layer 0 and goes above a0 and a3, under b1, which stays on layer 1.
         o.canvas.SetLayer(o.ids[2], 0);
       },
       {0, 3, 2, 1},
       {0, 1, 0, 0}},
      {"destroy one; unknown ids are ignored",
       [](Objects& o) {
         o.New(o.a);
         o.New(o.a);
         o.New(o.a);
         o.canvas.DestroyObject(o.ids[1]);
         // Destroying the same id again and destroying an unknown id change nothing, and SetLayer
         // on a destroyed id leaves its layer at -1.
         o.canvas.DestroyObject(o.ids[1]);
         o.canvas.DestroyObject(12345);
         o.canvas.SetLayer(o.ids[1], 5);
       },
       {0, 2},
       {0, -1, 0}},
      {"the mask reset: all gone, one object raised to 1, later ones under it",
       [](Objects& o) {
         o.New(o.a);
         o.New(o.a);
         o.canvas.DestroyAllObjects();
         o.New(o.a);
         // a2 is raised to 1 as the mask is in RecordingCanvas::Reset; a3 and a4 then come on
         // layer 0, below it.
         o.canvas.SetLayer(o.ids[2], 1);
         o.New(o.a);
         o.New(o.a);
       },
       {3, 4, 2},
       {-1, -1, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteCanvas fresh(QSize(10, 10));
    // A fresh 10 x 10 canvas per case keeps ids and stacks from carrying over; A gets layer 0 and
    // B layer 1.
    Objects objects{fresh, fresh.AddTemplate(0), fresh.AddTemplate(1), {}};
    c.steps(objects);
    std::vector<int> expected;
    // Case indices become the actual ids, which are known only after the steps run.
    for (int index : c.stack) expected.push_back(objects.ids[static_cast<std::size_t>(index)]);
    EXPECT_EQ(fresh.StackingOrder(), expected);
    for (std::size_t i = 0; i < c.layers.size(); ++i) {
      EXPECT_EQ(fresh.LayerOf(objects.ids[i]), c.layers[i]) << "object " << i;
    }
  }
}

TEST_F(SpriteCanvasTest, EmptyCanvasShowsTheCheckerboard) {
  const QImage& shown = canvas.Composition();
  ASSERT_EQ(shown.size(), QSize(40, 30));
  // The fixture canvas has no objects, so every pixel must be the checkerboard.
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x)
      ASSERT_EQ(shown.pixel(x, y), Board(x, y)) << x << "," << y;
  }
}

TEST_F(SpriteCanvasTest, ObjectsAreClippedAtEveryEdge) {
  const int handle = canvas.AddTemplate();
  canvas.SetTemplatePicture(handle, Encode(Solid(10, 6, kRed), "PNG"));
  // (-4, -2) keeps 6 x 4 of the object, (35, 27) is cut to 5 x 3 by the right and bottom edges,
  // (12, -5) leaves only its last row, and positions at the int limits must draw nothing.
  const struct {
    int left;
    int top;
    QRect covered;  // what of the 40 x 30 canvas turns red
  } cases[] = {
      {0, 0, QRect(0, 0, 10, 6)},
      {-4, -2, QRect(0, 0, 6, 4)},
      {35, 27, QRect(35, 27, 5, 3)},
      {-10, 0, QRect()},
      {40, 0, QRect()},
      {0, 30, QRect()},
      {INT_MAX, INT_MAX, QRect()},
      {INT_MIN, INT_MIN, QRect()},
      {INT_MIN + 1, 3, QRect()},
      {12, -5, QRect(12, 0, 10, 1)},
  };
  // Each case starts from an empty stack and checks all 1200 pixels: red where the 10 x 6 object
  // shows, checkerboard elsewhere.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    canvas.DestroyAllObjects();
    canvas.CreateObject(handle, c.left, c.top);
    const QImage& shown = canvas.Composition();
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        ASSERT_EQ(shown.pixel(x, y), c.covered.contains(x, y) ? kRed : Board(x, y))
            << x << "," << y;
      }
    }
  }
}

// A picture far larger than the canvas, told where its objects stand, draws every pixel as the
// whole picture does and reports the whole size, though it reads only what can be shown.
TEST_F(SpriteCanvasTest, PictureToldItsPlacesDrawsAsTheWholePicture) {
  // The red and green channels, x * 2 and y * 3, differ for every pixel, so a pixel read from the
  // wrong place changes the result; every channel stays below 256.
  QImage picture(90, 70, QImage::Format_RGB888);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 2, y * 3, x + y));
  }
  const std::vector<std::uint8_t> bmp = Encode(picture, "BMP");
  // (-50, -40) shows the picture's bottom-right 40 x 30 and (-50, 0) its top-right; the empty list
  // places nothing, and (-89, -69) shows only the picture's last pixel.
  const std::vector<std::vector<QPoint>> cases = {
      {},
      {{0, 0}},
      {{-50, -40}, {-50, 0}},                  // the picture's bottom-right and top-right corners
      {{-5, -5}, {-8, -3}, {10, 12}},          // overlapping parts
      {{-90, 0}, {40, 0}, {0, 30}, {0, -70}},  // none on the canvas
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN + 1, 3}, {-89, -69}},
  };
  for (const std::vector<QPoint>& places : cases) {
    SCOPED_TRACE(places.size());
    // whole reads the full picture with no places function and serves as the reference.
    SpriteCanvas whole(QSize(40, 30));
    const int wholeHandle = whole.AddTemplate();
    ASSERT_TRUE(whole.SetTemplatePicture(wholeHandle, bmp));
    // The shared fixture canvas gets a new template for each case and is cleared before its
    // objects are made.
    const int handle = canvas.AddTemplate();
    QSize told;
    // The function receives the picture's full size and returns where objects will stand; the test
    // then creates exactly those objects on both canvases.
    ASSERT_TRUE(canvas.SetTemplatePicture(handle, bmp, [&](QSize size) {
      told = size;
      return places;
    }));
    EXPECT_EQ(told, QSize(90, 70));
    EXPECT_EQ(canvas.TemplateWidth(handle), 90);
    EXPECT_EQ(canvas.TemplateHeight(handle), 70);
    canvas.DestroyAllObjects();
    for (const QPoint& place : places) {
      whole.CreateObject(wholeHandle, place.x(), place.y());
      canvas.CreateObject(handle, place.x(), place.y());
    }
    EXPECT_EQ(canvas.Composition(), whole.Composition());
  }
}

TEST_F(SpriteCanvasTest, AlphaBlendsOverWhatLiesBelow) {
  // The layers come from the templates: under gets 0, over gets 1.
  const int under = canvas.AddTemplate(0);
  const int over = canvas.AddTemplate(1);
  canvas.SetTemplatePicture(under, Encode(Solid(4, 4, kRed), "BMP"));
  canvas.SetTemplatePicture(over, Encode(Solid(40, 30, qRgba(0, 0, 255, 128)), "PNG"));
  canvas.CreateObject(over, 0, 0);  // layer 1: drawn over the red made after it
  canvas.CreateObject(under, 0, 0);
  const QImage& shown = canvas.Composition();
  // Half-transparent blue over red, over white and over grey.
  EXPECT_EQ(shown.pixel(1, 1), qRgb(127, 0, 128));
  // (1, 1) lies in the 4 x 4 red, (5, 1) on a white square and (9, 1) on a grey one; with alpha
  // 128 each channel keeps about 127/255 of what lies below and adds the blue: red 255 gives 127,
  // 0, 128; white gives 127, 127, 255; grey 204 gives 102, 102 and 128 + 102 = 230.
  EXPECT_EQ(shown.pixel(5, 1), qRgb(127, 127, 255));
  EXPECT_EQ(shown.pixel(9, 1), qRgb(102, 102, 230));
}

TEST_F(SpriteCanvasTest, RecomposesOnlyAfterAChange) {
  const int handle = canvas.AddTemplate();
  canvas.SetTemplatePicture(handle, Encode(Solid(3, 3, kRed), "PNG"));
  const int id = canvas.CreateObject(handle, 0, 0);
  // QImage's cacheKey changes when its data changes, so an equal key means the composition was not
  // redrawn.
  const qint64 first = canvas.Composition().cacheKey();
  EXPECT_EQ(canvas.Composition().cacheKey(), first);
  canvas.SetLayer(id, 0);  // no change
  EXPECT_EQ(canvas.Composition().cacheKey(), first);
  // Replacing a template's picture counts as a change even though no object was added or moved.
  canvas.SetTemplatePicture(handle, Encode(Solid(3, 3, qRgb(0, 255, 0)), "PNG"));
  EXPECT_NE(canvas.Composition().cacheKey(), first);
  EXPECT_EQ(canvas.Composition().pixel(2, 2), qRgb(0, 255, 0));  // objects show the new picture
}

}  // namespace
}  // namespace nerav::test
