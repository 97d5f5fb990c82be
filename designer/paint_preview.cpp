// The preview laid out on a painting canvas.
#include "designer/paint_preview.h"

#include "designer/painting_canvas.h"
#include "designer/picture_fit.h"
#include "designer/preview.h"

namespace nerav::designer {

namespace {

// Height of the two mask pictures.
constexpr int kMaskHeight = 574;

}  // namespace

Bitmap PaintPreview(std::span<const std::uint8_t> picture, const DesignerOptions& options) {
  PaintingCanvas canvas;
  LayoutPreview(
      canvas,
      [&canvas](const ColourSet& /*textColours*/) {
        return canvas.Reset(kFrameWidth, kMaskHeight);
      },
      picture, options.alignment, options.stretchLeft, options.stretchRight,
      options.texts.Colours());
  return canvas.Paint();
}

TextBackdrops BackdropsForPicture(const DesignerOptions& options, const Picture& picture) {
  return TextBackdrops(PaintPreview(picture.FileBytes(), options));
}

}  // namespace nerav::designer
