// The live preview: the working picture laid out under the browser mock-up on the canvas, and
// the import of a dropped picture file that feeds it.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "designer/canvas.h"
#include "designer/options.h"
#include "designer/working_picture.h"

namespace nerav::designer {

// The canvas reset that every preview begins with (the window's ResetCanvas): removes every
// object, puts the light or dark mask back on layer 1 and returns the mask object's id.
using ResetCanvasFn = std::function<int(bool dark)>;

// Rebuilds the canvas: the mask, then copies of the picture (the bytes of a 24-bit BMP, empty
// for none) and of its middle strip (the picture less L columns at the left and R at the
// right) for the alignment (1 left, 2 right, 3 centre; anything else adds nothing). Left and
// right alignment tile the strip to the band's far end, the last copy cut by the canvas edge.
// With centre alignment and R above the mask's width no strip is shown.
void LayoutPreview(Canvas& canvas, const ResetCanvasFn& resetCanvas,
                   std::span<const std::uint8_t> picture, int alignment, std::int32_t left,
                   std::int32_t right, bool dark);

// What an import did: ok, or a message naming what failed; `notice` says what else the user
// should know (files that were ignored).
struct ImportOutcome {
  bool ok = false;
  std::string failure;
  std::string notice;
};

// The preview of one window: keeps the working picture (decoded once, at the last drop) and
// runs the drop and preview actions on the canvas.
class Preview {
 public:
  Preview(Canvas& canvas, ResetCanvasFn resetCanvas, WorkPaths paths = WorkPaths());

  // Drop handler: reads the file into memory, scales and cuts it as options.choice says, keeps
  // both (the picture as read, and as chosen: the working picture), runs the preview and writes
  // the working picture as the working BMP on a second thread, so that the preview does not
  // wait for the disk (FinishWorkingBmp tells how that went). On failure the working BMP, the
  // working picture and the canvas stay as they were.
  ImportOutcome ImportDroppedFile(const std::string& path, const DesignerOptions& options);
  // Several files dropped at once: the first is imported, the rest are ignored and the
  // outcome's notice says so.
  ImportOutcome ImportDroppedFiles(std::span<const std::string> paths,
                                   const DesignerOptions& options);
  // A new width or top row: the picture as read at the last drop scaled and cut again,
  // previewed and written as the working BMP as a drop writes it. Nothing happens before the first
  // drop, or when the choice is the one shown; on failure all stays as it was.
  ImportOutcome ChangePictureChoice(const DesignerOptions& options);
  // Working files go to these folders from now on (a write under way finishes where it began).
  void UsePaths(WorkPaths paths) { paths_ = std::move(paths); }
  // The picture as read at the last drop, or nullptr before the first.
  const Picture* SourcePicture() const { return source_ ? &*source_ : nullptr; }
  // The width and top row the working picture was made with (a top row past the picture's
  // end, in the options, is its last row here).
  const PictureChoice& Choice() const { return choice_; }
  // The preview button: lays out the working picture with the current options.
  void RunPreview(const DesignerOptions& options);
  // The picture the canvas shows (scaled and cut as chosen), or nullptr before the first
  // successful drop.
  const Picture* WorkingPicture() const { return picture_ ? &*picture_ : nullptr; }
  // Waits for the working BMP being written since the last drop or choice, and answers what
  // failed (nullopt once it is written, or when none is being written; each outcome is told once).
  std::optional<std::string> FinishWorkingBmp();
  // True while that write runs.
  bool WritingWorkingBmp() const;

 private:
  // Makes `source` the picture as read and its choice the working picture, writes the working
  // BMP and previews it; on failure nothing changes.
  ImportOutcome Show(Picture source, const DesignerOptions& options);

  Canvas& canvas_;
  ResetCanvasFn resetCanvas_;
  WorkPaths paths_;
  std::optional<Picture> source_;   // as read at the last drop
  PictureChoice choice_;            // the width and top row picture_ was made with
  std::optional<Picture> picture_;  // source_ scaled and cut as choice_ says
  std::future<std::optional<std::string>> workingBmp_;  // the write of picture_, while unasked
};

}  // namespace nerav::designer
