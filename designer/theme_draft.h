// ThemeDraft: everything a theme package is made from, in one place and without Qt. The window
// and `nerav make` both change it and build packages only through it, and the window's preview
// shows what it holds, so that what is shown is always what is written.
//
// It holds the picture as read (decoded once) and the part of it chosen (width, top row, first
// column), the alignment, the two stretch widths (numbers, read once from what was typed), the
// colours of the frame texts (the tone) and the theme name. A change that cannot be made leaves
// the draft as it was and answers a DraftFailure. Every change is a step that Undo takes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/contrast.h"
#include "designer/desktop.h"
#include "designer/draft_failure.h"
#include "designer/options.h"
#include "designer/work_lock.h"
#include "designer/working_picture.h"

namespace nerav::designer {

// What a change of the draft was, as the window names the next undo or redo.
enum class DraftChange {
  kPicture,  // a picture or a package was opened
  kPart,     // width, top row or first column
  kAlignment,
  kStretchLeft,
  kStretchRight,
  kColours,  // the tone, the text colours or the scrim
  kName,
};

// What a package build did: its two paths, or why it failed.
struct DraftBuild {
  std::optional<DraftFailure> failure;
  std::string package;         // release/NAME.vxtheme
  std::string preview;         // release/NAME.jpg
  std::string notice;          // what else the user should know (from GeneratePackage)
  std::uint64_t pngBytes = 0;  // the size of overlay.png
};

class ThemeDraft {
 public:
  using Status = std::optional<DraftFailure>;  // nullopt: done

  // Most steps Undo can take back; the oldest go first.
  static constexpr std::size_t kHistorySteps = 100;

  // The picture file (any format the converter reads) or a theme package (a name ending in
  // .vxtheme, any case: its overlay.png, its options from overlay.ini and the name from the
  // file name). The part chosen is kept when it fits the new picture, else it starts over.
  Status Open(const std::string& path);
  // A picture already in memory, as Open takes one.
  Status UsePicture(Picture source);

  Status SetPart(const PictureChoice& choice);
  void SetAlignment(Alignment alignment);
  // Reads the typed text with platform::ReadWholeNumber (0..kMaxStretch).
  Status SetStretchText(Side side, std::string_view text);
  void SetTextColours(const FrameTextColours& colours);
  // One text's colour; the scrim keeps its strength and follows the texts' lightness (ScrimFor).
  void SetTextColour(ColourKey key, Colour colour);
  // The scrim of that strength (per cent), or for nullopt the least with which every text reaches
  // what it must (none when the colours alone do).
  void SetScrim(std::optional<int> percent);
  // "Colours from the picture": all thirteen colours from the chosen picture's palette (`given`
  // ones kept) with the scrim of that strength, or for nullopt the least that lets every text
  // read; one step. Nothing happens before a picture.
  void SuggestColours(const ColourChanges& given, std::optional<int> scrimPercent);
  void SetName(std::string name);
  // All options at once (a package's, or the command line's), the part chosen among them.
  Status SetOptions(const DesignerOptions& options);

  // Both tones' templates measured on the chosen picture as the browser lays it out; nullopt
  // without one.
  std::optional<ToneChoice> MeasureTones() const;
  // Every text's contrast with the draft's colours and scrim; nullopt without a picture.
  std::optional<ToneContrast> MeasureTexts() const;
  // Sets the tone whose texts contrast better, and answers both measures.
  std::optional<ToneChoice> ChooseTone();

  const DesignerOptions& Options() const { return state_.options; }
  // The picture as read, and the part of it that the package holds (nullptr before the first).
  const Picture* Source() const { return state_.source ? &*state_.source : nullptr; }
  const Picture* Chosen() const { return chosen_ ? &*chosen_ : nullptr; }
  // The colour keys of the package last opened that held no "#RRGGBB" colour (they keep the
  // template's); empty after anything else was opened.
  const std::vector<ColourKey>& KeptColours() const { return keptColours_; }

  // Writes release/NAME.vxtheme and release/NAME.jpg (BuildPackage) from what the draft holds;
  // with a desktop, then opens the release folder and offers to install (GeneratePackage).
  // `wait` says how it waits for another run holding the folders.
  DraftBuild Build(const WorkPaths& paths, Desktop* desktop = nullptr,
                   const LockWait& wait = {}) const;

  // A gesture (a drag) is one step, however many changes it makes.
  void BeginGesture();
  void EndGesture();
  bool InGesture() const { return gestureOpen_; }
  // Takes back the last step or makes it again; false when there is none.
  bool Undo();
  bool Redo();
  // What the next Undo or Redo would take back or make again.
  std::optional<DraftChange> NextUndo() const;
  std::optional<DraftChange> NextRedo() const;

 private:
  struct State {
    DesignerOptions options;
    std::optional<Picture> source;
  };
  struct Step {
    State before;
    DraftChange change;
  };

  // Makes `next` the draft (with the chosen picture made for it), recording the step; on
  // failure nothing changes.
  Status Apply(State next, DraftChange change);
  // Records the state before a change as a step (unless the open gesture or the run of typing
  // in the same field has one).
  void Record(State before, DraftChange change);
  // Makes `state` the draft without recording; false when its picture cannot be made.
  Status Restore(State state);

  // The picture behind the frame texts, gathered once for the chosen picture and its layout
  // (alignment and stretch widths); nullptr without a picture.
  const TextBackdrops* Backdrops() const;

  State state_;
  mutable std::optional<TextBackdrops> backdrops_;  // made by Backdrops, dropped by Restore
  std::vector<ColourKey> keptColours_;
  std::optional<Picture> scaled_;  // state_.source at the chosen width
  std::optional<Picture> chosen_;  // scaled_ cut at the chosen top row and first column
  std::vector<Step> undo_, redo_;
  bool gestureOpen_ = false;
  bool gestureRecorded_ = false;
  std::optional<DraftChange> typing_;  // the field of the last change, when it was typed
};

}  // namespace nerav::designer
