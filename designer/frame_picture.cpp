// The browser's frame at the target width, painted from the preview's own layout.
#include "designer/frame_picture.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <optional>

#include "designer/assets.h"
#include "designer/frame_texts.h"
#include "designer/painting_canvas.h"
#include "designer/preview.h"
#include "designer/scrim.h"
#include "designer/text_places.h"

namespace nerav::designer {
namespace {

// The status bar's first row on the mask (the frame line below it belongs to the band too).
constexpr int kStatusBarFirstRow = 549;
const QColor kPageColour(0x33, 0x33, 0x33);
// Where no picture lies under a band, the browser shows its own frame: a plain grey here.
constexpr QRgb kNoPicture = 0xFF5A5A5A;

// The language's mask with the frame texts drawn over it in the draft's colours; the last one
// made is kept, as a drag repaints with the same colours many times.
QImage MaskWithTexts(Language language, const ColourSet& colours) {
  struct Made {
    Language language;
    ColourSet colours;
    QImage mask;
  };
  static std::optional<Made> last;
  if (last && last->language == language && last->colours == colours) return last->mask;
  const auto png = language == Language::kEnglish ? assets::EnglishMaskPng() : assets::MaskPng();
  QImage mask;
  mask.loadFromData(png.data(), static_cast<int>(png.size()), "PNG");
  mask = MaskWithFrameTexts(mask.convertToFormat(QImage::Format_ARGB32), colours, language);
  last = Made{language, colours, mask};
  return mask;
}

// The picture's pixels (red in the low byte) of the rows as ARGB, kNoPicture where none lies.
void CopyRows(const Bitmap& painted, QImage& frame, int first, int end) {
  const std::span<const Pixel> pixels = painted.Pixels();
  const int width = frame.width();
  for (int y = first; y < end; ++y) {
    auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
    const Pixel* from = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const Pixel p = from[x];
      row[x] = p > 0xFFFFFF ? kNoPicture
                            : qRgb(static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                                   static_cast<int>((p >> 16) & 0xFF));
    }
  }
}

// The mask's rows [first, end) widened to the frame's width over the picture, from row `to` on.
void DrawBand(QPainter& painter, const QImage& mask, int width, int first, int end, int to) {
  const int rows = end - first;
  const int rightPart = mask.width() - kStretchColumn;
  painter.drawImage(QRect(0, to, kStretchColumn, rows), mask,
                    QRect(0, first, kStretchColumn, rows));
  if (width > mask.width()) {
    painter.drawImage(QRect(kStretchColumn, to, width - mask.width(), rows), mask,
                      QRect(kStretchColumn, first, 1, rows));
  }
  painter.drawImage(QRect(width - rightPart, to, rightPart, rows), mask,
                    QRect(kStretchColumn, first, rightPart, rows));
}

}  // namespace

int FrameTargetWidth(const ThemeDraft& draft) {
  const Picture* source = draft.Source();
  const int own = source != nullptr ? source->Width() : kFrameWidth;
  return std::max(draft.Options().choice.width.value_or(own), kFrameWidth);
}

QImage DrawFrame(const ThemeDraft& draft, Language language) {
  const Picture* picture = draft.Chosen();
  if (picture == nullptr) return {};
  const DesignerOptions& options = draft.Options();
  const ColourSet colours = options.texts.Colours();
  const QImage mask = MaskWithTexts(language, colours);
  const int width = FrameTargetWidth(draft);
  const int statusRows = kFrameStatusRows;
  const int height = kFrameRows;
  // The shade shows as the package will hold it, as in the designer's preview.
  std::optional<Picture> shaded;
  if (options.texts.scrim.percent > 0) {
    shaded = WithScrim(*picture, options.texts.scrim);
    picture = &*shaded;
  }
  PaintingCanvas canvas;
  LayoutPreview(
      canvas, [&](const ColourSet& /*textColours*/) { return canvas.Reset(width, height); },
      picture->FileBytes(), options.alignment, options.stretchLeft, options.stretchRight, colours);
  const Bitmap painted = canvas.Paint();
  QImage frame(width, height, QImage::Format_ARGB32_Premultiplied);
  CopyRows(painted, frame, 0, kTopBandRows);
  CopyRows(painted, frame, height - statusRows, height);
  QPainter painter(&frame);
  painter.fillRect(QRect(0, kTopBandRows, width, kFramePageRows), kPageColour);
  DrawBand(painter, mask, width, 0, kTopBandRows, 0);
  DrawBand(painter, mask, width, kStatusBarFirstRow, kStatusBarFirstRow + statusRows,
           height - statusRows);
  return frame;
}

}  // namespace nerav::designer
