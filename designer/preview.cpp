// The live preview layout and the import of dropped picture files.
#include "designer/preview.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>
#include <system_error>
#include <vector>

#include "bitmap/bitmap.h"
#include "designer/canvas_setup.h"
#include "designer/scrim.h"
#include "designer/strip_cut.h"

namespace nerav::designer {
namespace {

// Sizes of the templates at the moment of use.
struct TemplateSizes {
  std::int64_t maskWidth, maskHeight, backgroundWidth, backgroundHeight;
};

TemplateSizes ReadSizes(const Canvas& canvas) {
  return {canvas.TemplateWidth(Template::kMask), canvas.TemplateHeight(Template::kMask),
          canvas.TemplateWidth(Template::kBackground),
          canvas.TemplateHeight(Template::kBackground)};
}

// True when the picture keeps at least one column between the two margins.
bool MarginsLeaveColumn(std::int64_t pictureWidth, std::int64_t left, std::int64_t right) {
  return static_cast<double>(pictureWidth - left - right) > 1e-7;
}

// The middle strip: the picture less `left` columns at the left and `right` at the right (left
// whole when less than a column would remain; empty without a picture).
void CutStrip(Bitmap& strip, std::span<const std::uint8_t> picture, std::int32_t left,
              std::int32_t right) {
  strip.LoadBmpBytes(CutColumns(picture, left, right));
}

// Where the picture stands: at the mask's left edge when left-aligned, else at its right edge.
std::int64_t PictureLeft(Alignment alignment, std::int64_t maskWidth, std::int64_t pictureWidth) {
  return alignment == Alignment::kLeft ? 0 : maskWidth - pictureWidth;
}

// A pair of objects at column x: one at the bottom band, then one at the top band.
std::vector<Place> PairPlaces(std::int64_t x, std::int64_t bottomTop) {
  return {{static_cast<int>(x), static_cast<int>(bottomTop)}, {static_cast<int>(x), 0}};
}

void PlacePair(Canvas& canvas, Template which, std::int64_t x, std::int64_t bottomTop) {
  for (const Place& place : PairPlaces(x, bottomTop)) {
    canvas.CreateObject(which, place.left, place.top);
  }
}

// Columns of the strip's copies beside the picture: as many as fit the mask's width
// (trunc(maskWidth / stripWidth), at least 1), then more while the band is not filled to its
// far end, as the browser's tiling fills it; the canvas cuts the last one at its edge.
std::vector<std::int64_t> CopyLefts(const TemplateSizes& sizes, std::int64_t stripWidth,
                                    bool leftAligned) {
  const std::int64_t counted = stripWidth == 0 ? 0 : sizes.maskWidth / stripWidth;
  const std::int64_t copies = counted == 0 ? 1 : counted;
  const std::int64_t pictureLeft = leftAligned ? 0 : sizes.maskWidth - sizes.backgroundWidth;
  auto copyLeft = [&](std::int64_t i) {
    return leftAligned ? sizes.backgroundWidth + (i - 1) * stripWidth
                       : pictureLeft - i * stripWidth;
  };
  auto fillsBand = [&](std::int64_t i) {
    const std::int64_t x = copyLeft(i);
    return stripWidth > 0 && x < sizes.maskWidth && x + stripWidth > 0;
  };
  std::vector<std::int64_t> lefts;
  for (std::int64_t i = 1; i < copies || fillsBand(i); ++i) lefts.push_back(copyLeft(i));
  return lefts;
}

// Left or right alignment: the whole picture at that edge, copies of the strip beside it
// towards the other edge. When the margins leave no column, only the margin at the picture's
// own edge is cut.
void LayOutRepeated(Canvas& canvas, std::span<const std::uint8_t> picture, std::int32_t left,
                    std::int32_t right, bool leftAligned) {
  const TemplateSizes sizes = ReadSizes(canvas);
  if (!MarginsLeaveColumn(sizes.backgroundWidth, left, right)) (leftAligned ? right : left) = 0;
  const std::int64_t bottomTop = sizes.maskHeight - sizes.backgroundHeight;
  canvas.SetShownTemplateStrip(Template::kStrip, picture, left, right,
                               [&](int width, int /*height*/) {
                                 std::vector<Place> places;
                                 for (const std::int64_t x : CopyLefts(sizes, width, leftAligned)) {
                                   for (const Place& place : PairPlaces(x, bottomTop))
                                     places.push_back(place);
                                 }
                                 return places;
                               });
  for (const std::int64_t x :
       CopyLefts(sizes, canvas.TemplateWidth(Template::kStrip), leftAligned)) {
    PlacePair(canvas, Template::kStrip, x, bottomTop);
  }
  PlacePair(canvas, Template::kBackground,
            PictureLeft(leftAligned ? Alignment::kLeft : Alignment::kRight, sizes.maskWidth,
                        sizes.backgroundWidth),
            bottomTop);
}

// The strip stretched from column 0 to the last R columns, drawn over the picture at the right.
// A right margin wider than the mask leaves no width to stretch to, and a negative one far
// beyond it a width no picture may have: no strip is shown then.
void LayOutCentre(Canvas& canvas, Bitmap& strip, std::span<const std::uint8_t> picture,
                  std::int32_t left, std::int32_t right) {
  const TemplateSizes sizes = ReadSizes(canvas);
  if (!MarginsLeaveColumn(sizes.backgroundWidth, left, right)) left = right = 0;
  CutStrip(strip, picture, left, right);
  const std::int64_t stretchedWidth = sizes.maskWidth - right;
  const std::int64_t rows = std::max<std::int64_t>(strip.GetHeight(), 1);
  const bool showStrip = stretchedWidth >= 0 && stretchedWidth * rows <= kMaxPixels;
  if (showStrip) {
    strip.Scale(strip.GetHeight(), static_cast<std::int32_t>(stretchedWidth));
  } else {
    strip.Clear();
  }
  const std::int64_t bottomTop = sizes.maskHeight - sizes.backgroundHeight;
  canvas.SetShownTemplatePicture(Template::kStrip, strip.ToBmpBytes(), [&](int, int) {
    return showStrip ? PairPlaces(0, bottomTop) : std::vector<Place>();
  });
  PlacePair(canvas, Template::kBackground, sizes.maskWidth - sizes.backgroundWidth, bottomTop);
  if (showStrip) PlacePair(canvas, Template::kStrip, 0, bottomTop);
}

}  // namespace

void LayoutPreview(Canvas& canvas, const ResetCanvasFn& resetCanvas,
                   std::span<const std::uint8_t> picture, Alignment alignment, std::int32_t left,
                   std::int32_t right, const ColourSet& textColours) {
  Bitmap strip;
  const int maskObjectId = resetCanvas(textColours);
  const std::int64_t maskWidth = canvas.TemplateWidth(Template::kMask);
  const std::int64_t maskHeight = canvas.TemplateHeight(Template::kMask);
  // Each layout below places the picture as a pair at its edge.
  canvas.SetShownTemplatePicture(Template::kBackground, picture, [&](int width, int height) {
    return PairPlaces(PictureLeft(alignment, maskWidth, width), maskHeight - height);
  });
  switch (alignment) {
    case Alignment::kLeft:
    case Alignment::kRight:
      LayOutRepeated(canvas, picture, left, right, alignment == Alignment::kLeft);
      canvas.SetLayer(maskObjectId, kMaskLayer);
      break;
    case Alignment::kCentre:
      LayOutCentre(canvas, strip, picture, left, right);
      break;
  }
}

Preview::Preview(Canvas& canvas, ResetCanvasFn resetCanvas, WorkPaths paths)
    : canvas_(canvas), resetCanvas_(std::move(resetCanvas)), paths_(std::move(paths)) {}

void Preview::Show(const ThemeDraft& draft) {
  const Picture* picture = draft.Chosen();
  if (picture != nullptr && picture->Storage() != written_ && !draft.InGesture()) {
    // Two writes of the working BMP never overlap; the new one makes the last one's outcome moot.
    FinishWorkingBmp();
    written_ = picture->Storage();
    try {
      workingBmp_ = std::async(std::launch::async, [picture = *picture, paths = paths_] {
        return WriteWorkingBmp(picture, paths);
      });
    } catch (const std::system_error&) {  // no thread to be had: write it here
      std::promise<std::optional<DraftFailure>> written;
      written.set_value(WriteWorkingBmp(*picture, paths_));
      workingBmp_ = written.get_future();
    }
  }
  const DesignerOptions& options = draft.Options();
  // The scrim shows as the package will hold it (the working BMP stays without it).
  std::optional<Picture> shaded;
  if (picture != nullptr && options.texts.scrim.percent > 0) {
    shaded = WithScrim(*picture, options.texts.scrim);
    picture = &*shaded;
  }
  LayoutPreview(canvas_, resetCanvas_,
                picture != nullptr ? picture->FileBytes() : std::span<const std::uint8_t>(),
                options.alignment, options.stretchLeft, options.stretchRight,
                options.texts.Colours());
}

std::optional<DraftFailure> Preview::FinishWorkingBmp() {
  if (!workingBmp_.valid()) return std::nullopt;
  try {
    return workingBmp_.get();
  } catch (const std::bad_alloc&) {
    return DraftFailure{
        .problem = DraftProblem::kCannotWrite, .path = paths_.WorkingBmp(), .error = ENOMEM};
  }
}

bool Preview::WritingWorkingBmp() const {
  return workingBmp_.valid() &&
         workingBmp_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace nerav::designer
