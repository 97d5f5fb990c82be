// The canvases that read the strip's shown pixels straight from the picture show what the whole
// cut strip shows, for every layout and kind of margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "designer/canvas_setup.h"
#include "designer/form_layout.h"
#include "designer/painting_canvas.h"
#include "designer/picture_fit.h"
#include "designer/preview.h"
#include "designer/qt_canvas.h"
#include "platform/qt/sprite_canvas.h"
#include "tests/designer/qt_application.h"
#include "tests/support/pictures.h"

namespace nerav::test {
namespace {

using designer::Canvas;
using designer::Template;

// A canvas that takes every picture whole, through the interface's own defaults.
template <class Base>
class WholePictures : public Base {
 public:
  using Base::Base;
  // Both overrides call the Canvas defaults and skip Base's own versions, so one class is compared
  // with itself: once reading only the shown part of a picture, once taking the whole picture.
  void SetShownTemplatePicture(Template which, std::span<const std::uint8_t> bytes,
                               const Canvas::PlacesFn& places) override {
    Canvas::SetShownTemplatePicture(which, bytes, places);
  }
  void SetShownTemplateStrip(Template which, std::span<const std::uint8_t> picture,
                             std::int32_t left, std::int32_t right,
                             const Canvas::PlacesFn& places) override {
    Canvas::SetShownTemplateStrip(which, picture, left, right, places);
  }
};

// One placement to try: the alignment and the left and right margins passed to LayoutPreview.
struct Layout {
  designer::Alignment alignment;
  std::int32_t left, right;
};

std::string Describe(const Layout& layout, Bitmap& picture) {
  return std::to_string(picture.GetWidth()) + " x " + std::to_string(picture.GetHeight()) +
         ", alignment " + std::to_string(AlignmentCode(layout.alignment)) + ", margins " +
         std::to_string(layout.left) + ", " + std::to_string(layout.right);
}

// Margins include zero, negative values, values past the picture's width and values near the int
// limits, across all three alignments.
const Layout kLayouts[] = {
    {designer::Alignment::kLeft, 0, 0},
    {designer::Alignment::kLeft, 100, 50},
    {designer::Alignment::kRight, -30, 20},
    {designer::Alignment::kRight, 40, -700},
    {designer::Alignment::kLeft, 600, 700},
    {designer::Alignment::kRight, INT_MAX, INT_MIN + 2000},
    {designer::Alignment::kCentre, 100, 50},
    {designer::Alignment::kCentre, -10, 300},
    {designer::Alignment::kLeft, -2000, 1000},
};

TEST(ShownStrip, WindowCanvasShowsWhatTheCutStripShows) {
  // SpriteCanvas is a Qt widget, so the application must exist before either canvas is built.
  WithApplication application;
  // Each picture is taken by copy because Describe takes a non-const reference.
  for (Bitmap picture : {MakeCoded(700, 1200), MakeCoded(120, 300)}) {
    const Bytes bytes = picture.ToBmpBytes();
    for (const Layout& layout : kLayouts) {
      SCOPED_TRACE(Describe(layout, picture));
      const QSize size(designer::kCanvasBox.width, designer::kCanvasBox.height);
      // Each canvas draws into its own SpriteCanvas, so the two compositions can be compared
      // afterwards.
      platform::SpriteCanvas direct(size), whole(size);
      designer::QtCanvas directCanvas(direct);
      WholePictures<designer::QtCanvas> wholeCanvas(whole);
      for (Canvas* canvas : std::initializer_list<Canvas*>{&directCanvas, &wholeCanvas}) {
        // Both canvases get the same layout run; the callback resets the canvas it was made for,
        // in English, whatever colours it is passed.
        designer::LayoutPreview(
            *canvas,
            [canvas](const designer::ColourSet&) {
              return designer::ResetCanvas(*canvas, designer::Language::kEnglish);
            },
            bytes, layout.alignment, layout.left, layout.right, designer::TemplateColours(false));
      }
      // The strip template must report the same width whichever way it was read, and the composed
      // widget images must match exactly.
      EXPECT_EQ(directCanvas.TemplateWidth(Template::kStrip),
                wholeCanvas.TemplateWidth(Template::kStrip));
      EXPECT_EQ(direct.Composition(), whole.Composition());
    }
  }
}

// This test makes no application; PaintingCanvas is checked through the pixels it paints.
TEST(ShownStrip, PaintingCanvasPaintsWhatTheCutStripPaints) {
  for (Bitmap picture : {MakeCoded(700, 1200), MakeCoded(120, 300)}) {
    const Bytes bytes = picture.ToBmpBytes();
    for (const Layout& layout : kLayouts) {
      SCOPED_TRACE(Describe(layout, picture));
      designer::PaintingCanvas direct;
      WholePictures<designer::PaintingCanvas> whole;
      // The cast gives both pointers one type, which a braced list in a range for needs to deduce
      // its element type.
      for (designer::PaintingCanvas* canvas :
           {&direct, static_cast<designer::PaintingCanvas*>(&whole)}) {
        designer::LayoutPreview(
            *canvas,
            [canvas](const designer::ColourSet&) {
              // The mask is set to kFrameWidth by 574 pixels before the layout runs.
              return canvas->Reset(designer::kFrameWidth, 574);
            },
            bytes, layout.alignment, layout.left, layout.right, designer::TemplateColours(false));
      }
      EXPECT_EQ(direct.TemplateWidth(Template::kStrip), whole.TemplateWidth(Template::kStrip));
      const Bitmap directPaint = direct.Paint();
      const Bitmap wholePaint = whole.Paint();
      // Bitmaps are compared through their pixel ranges, element by element.
      EXPECT_TRUE(std::ranges::equal(directPaint.Pixels(), wholePaint.Pixels()));
    }
  }
}

}  // namespace
}  // namespace nerav::test
