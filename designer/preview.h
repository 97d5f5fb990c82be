// The live preview: the working picture laid out under the browser mock-up on the canvas, and
// the import of a dropped picture file that feeds it.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "designer/canvas.h"
#include "designer/options.h"
#include "designer/theme_draft.h"
#include "designer/working_picture.h"

namespace nerav::designer {

// The canvas reset that every preview begins with (the window's ResetCanvas): removes every
// object, puts the mask back on layer 1 with the frame texts in these colours and returns the
// mask object's id.
using ResetCanvasFn = std::function<int(const ColourSet& textColours)>;

// Rebuilds the canvas: the mask with the frame texts in their colours, then copies of the
// picture (the bytes of a 24-bit BMP, empty for none) and of its middle strip (the picture less
// L columns at the left and R at the right) for the alignment. Left and right alignment tile the
// strip to the band's far end, the last copy cut by the canvas edge. With centre alignment and R
// above the mask's width no strip is shown.
void LayoutPreview(Canvas& canvas, const ResetCanvasFn& resetCanvas,
                   std::span<const std::uint8_t> picture, Alignment alignment, std::int32_t left,
                   std::int32_t right, const ColourSet& textColours);

// The preview of one window: shows a draft on the canvas, and keeps the working BMP
// (temp/temp.bmp) a copy of the picture shown.
class Preview {
 public:
  Preview(Canvas& canvas, ResetCanvasFn resetCanvas, WorkPaths paths = WorkPaths());

  // Lays out the draft's chosen picture with its options. When that picture is not the one last
  // shown, it is written as the working BMP on a second thread, so that the preview does not
  // wait for the disk (FinishWorkingBmp tells how that went); during a gesture (a drag) only
  // once it ends, so that the moves do not wait for writes they make moot.
  void Show(const ThemeDraft& draft);
  // Working files go to these folders from now on (a write under way finishes where it began).
  void UsePaths(WorkPaths paths) { paths_ = std::move(paths); }
  // Waits for the working BMP being written since the last new picture, and answers what
  // failed (nullopt once it is written, or when none is being written; each outcome is told once).
  std::optional<DraftFailure> FinishWorkingBmp();
  // True while that write runs.
  bool WritingWorkingBmp() const;

 private:
  Canvas& canvas_;
  ResetCanvasFn resetCanvas_;
  WorkPaths paths_;
  std::shared_ptr<const std::uint8_t[]> written_;        // the bytes of the last picture written
  std::future<std::optional<DraftFailure>> workingBmp_;  // the write of it, while unasked
};

}  // namespace nerav::designer
