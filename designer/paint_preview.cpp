// The preview laid out on a painting canvas.
#include "designer/paint_preview.h"

#include "designer/painting_canvas.h"
#include "designer/picture_fit.h"
#include "designer/preview.h"
#include "platform/file.h"
#include "platform/text.h"

namespace nerav::designer {

namespace {

// Height of the two mask pictures.
constexpr int kMaskHeight = 574;

}  // namespace

Bitmap PaintPreview(std::span<const std::uint8_t> picture, const DesignerOptions& options,
                    const std::string& workingBmp) {
  PaintingCanvas canvas;
  LayoutPreview(
      canvas, [&canvas](bool /*dark*/) { return canvas.Reset(kFrameWidth, kMaskHeight); }, picture,
      options.alignment, platform::TextToInt(options.stretchLeft),
      platform::TextToInt(options.stretchRight), options.dark, workingBmp);
  return canvas.Paint();
}

std::optional<ToneChoice> ChooseToneForWorkingPicture(const DesignerOptions& options,
                                                      const WorkPaths& paths) {
  const std::optional<Bytes> picture = platform::ReadWholeFile(paths.WorkingBmp());
  if (!picture) return std::nullopt;
  return ChooseTone(PaintPreview(*picture, options, paths.WorkingBmp()));
}

}  // namespace nerav::designer
