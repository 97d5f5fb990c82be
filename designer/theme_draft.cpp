// ThemeDraft: its changes, the picture made for them, the package built from it, its history.
#include "designer/theme_draft.h"

#include <new>

#include "designer/colour_suggestion.h"
#include "designer/generate.h"
#include "designer/paint_preview.h"
#include "designer/palette.h"
#include "designer/picture_fit.h"
#include "designer/theme_name.h"
#include "designer/theme_package.h"
#include "platform/text.h"

namespace nerav::designer {
namespace {

// Two absent pictures count as the same, and an absent one never matches a present one. Two
// present pictures are compared by their Storage() values, so Apply and Restore treat pictures as
// equal exactly when Storage() compares equal.
bool SamePicture(const std::optional<Picture>& a, const std::optional<Picture>& b) {
  if (!a || !b) return !a && !b;
  return a->Storage() == b->Storage();
}

// Changes made by typing: a run of them in one field is one step.
bool IsTyping(DraftChange change) {
  // Record folds a run of changes of the same one of these fields into one step. For example,
  // typing "2", "26", "265" in the left stretch field makes one undo step, and another change in
  // between starts a new run.
  return change == DraftChange::kName || change == DraftChange::kStretchLeft ||
         change == DraftChange::kStretchRight;
}

}  // namespace

ThemeDraft::Status ThemeDraft::Open(const std::string& path) {
  // A bad_alloc anywhere in reading, scaling or cutting is answered as kOutOfMemory instead of
  // escaping, and the draft stays as it was.
  try {
    // The extension is tested first, so a ".vxtheme" file is never handed to the picture reader.
    if (IsThemePackageName(path)) {
      OpenedPackage opened = OpenThemePackage(path);
      // A refused package returns before Apply, so neither the draft nor its history is touched.
      if (opened.failure) return opened.failure;
      // The package's picture is the part it holds: the part starts over.
      Status failure = Apply({.options = opened.options, .source = std::move(opened.picture)},
                             DraftChange::kPicture);
      // The kept colour list is replaced only after Apply succeeded; a failed open keeps the
      // previous package's list.
      if (!failure) keptColours_ = std::move(opened.keptColours);
      return failure;
    }
    PictureImport import = ReadWorkingPicture(path);
    // The reader's status goes into the failure so the window can say why the picture could not be
    // read.
    if (!import.picture) {
      return DraftFailure{
          .problem = DraftProblem::kPictureUnreadable, .path = path, .readStatus = import.status};
    }
    Status failure = UsePicture(std::move(*import.picture));
    // A plain picture comes from no INI, so no colour key is kept from a template.
    if (!failure) keptColours_.clear();
    return failure;
  } catch (const std::bad_alloc&) {
    return DraftFailure{.problem = DraftProblem::kOutOfMemory};
  }
}

ThemeDraft::Status ThemeDraft::UsePicture(Picture source) {
  // The new picture keeps all current options. The top row and first column both go back to 0 only
  // when either would fall at or past the edge of the picture scaled to the chosen width. For
  // example, top 900 against a scaled height of 600 starts again at row 0 and column 0.
  State next{.options = state_.options, .source = std::move(source)};
  const ScaledSize size =
      ScaledPictureSize(next.options.choice, next.source->Width(), next.source->Height());
  const PictureChoice& choice = next.options.choice;
  if (choice.top >= size.height || choice.left >= size.width) {
    next.options.choice.top = 0;
    next.options.choice.left = 0;
  }
  return Apply(std::move(next), DraftChange::kPicture);
}

ThemeDraft::Status ThemeDraft::SetPart(const PictureChoice& choice) {
  State next = state_;
  next.options.choice = choice;
  return Apply(std::move(next), DraftChange::kPart);
}

// Apply's failure is dropped here; a refused alignment leaves the draft unchanged without telling
// the caller.
void ThemeDraft::SetAlignment(Alignment alignment) {
  State next = state_;
  next.options.alignment = alignment;
  Apply(std::move(next), DraftChange::kAlignment);
}

ThemeDraft::Status ThemeDraft::SetStretchText(Side side, std::string_view text) {
  // Text that is not a whole number from 0 to kMaxStretch is refused before any state is built.
  // The failure carries the text, side and limit so that it can be named.
  const std::optional<std::int32_t> width = platform::ReadWholeNumber(text, kMaxStretch);
  if (!width) {
    return DraftFailure{.problem = DraftProblem::kStretchNotWhole,
                        .text = std::string(text),
                        .side = side,
                        .limit = kMaxStretch};
  }
  State next = state_;
  (side == Side::kLeft ? next.options.stretchLeft : next.options.stretchRight) = *width;
  return Apply(std::move(next),
               side == Side::kLeft ? DraftChange::kStretchLeft : DraftChange::kStretchRight);
}

void ThemeDraft::SetTextColours(const FrameTextColours& colours) {
  State next = state_;
  next.options.texts = colours;
  Apply(std::move(next), DraftChange::kColours);
}

void ThemeDraft::SetTextColour(ColourKey key, Colour colour) {
  FrameTextColours colours = state_.options.texts;
  colours.changes[static_cast<std::size_t>(key)] = colour;
  // The scrim is rebuilt from the new colours at its old percent, so its strength stays while its
  // colour follows the texts.
  colours.scrim = ScrimFor(colours.Colours(), colours.scrim.percent);
  SetTextColours(colours);
}

void ThemeDraft::SetScrim(std::optional<int> percent) {
  FrameTextColours colours = state_.options.texts;
  if (!percent) {
    const TextBackdrops* backdrops = Backdrops();
    // With no picture there are no backdrops to measure, so nullopt falls back to a 0 per cent
    // scrim.
    percent = backdrops != nullptr ? LeastScrimPercent(*backdrops, colours.Colours()) : 0;
  }
  colours.scrim = ScrimFor(colours.Colours(), *percent);
  SetTextColours(colours);
}

void ThemeDraft::SuggestColours(const ColourChanges& given, std::optional<int> scrimPercent) {
  const TextBackdrops* backdrops = Backdrops();
  // Before a picture there is no palette to draw from: nothing changes and no step is recorded.
  if (backdrops == nullptr) return;
  const ColoursAndScrim chosen =
      SuggestColoursAndScrim(FramePalette(*chosen_), *backdrops, given, scrimPercent);
  FrameTextColours colours = state_.options.texts;
  // Every key is overwritten with the chosen colour, the given ones included. The whole suggestion
  // goes through one SetTextColours call and so is one kColours step.
  for (const ColourKey key : AllColourKeys()) {
    colours.changes[static_cast<std::size_t>(key)] = chosen.colours[key];
  }
  colours.scrim = chosen.scrim;
  SetTextColours(colours);
}

void ThemeDraft::SetName(std::string name) {
  State next = state_;
  next.options.name = std::move(name);
  Apply(std::move(next), DraftChange::kName);
}

ThemeDraft::Status ThemeDraft::SetOptions(const DesignerOptions& options) {
  State next = state_;
  next.options = options;
  // A change of all options is recorded and named as kPart.
  return Apply(std::move(next), DraftChange::kPart);
}

const TextBackdrops* ThemeDraft::Backdrops() const {
  // Backdrops are gathered lazily into the mutable cache on first use and reused until Restore
  // resets them. They are always null while no picture is chosen.
  if (!chosen_) return nullptr;
  if (!backdrops_) backdrops_ = BackdropsForPicture(state_.options, *chosen_);
  return &*backdrops_;
}

std::optional<ToneChoice> ThemeDraft::MeasureTones() const {
  const TextBackdrops* backdrops = Backdrops();
  if (backdrops == nullptr) return std::nullopt;
  return nerav::designer::ChooseTone(*backdrops);
}

std::optional<ToneContrast> ThemeDraft::MeasureTexts() const {
  const TextBackdrops* backdrops = Backdrops();
  if (backdrops == nullptr) return std::nullopt;
  const FrameTextColours& texts = state_.options.texts;
  return MeasureColours(*backdrops, texts.Colours(), texts.scrim);
}

std::optional<ToneChoice> ThemeDraft::ChooseTone() {
  std::optional<ToneChoice> tones = MeasureTones();
  if (tones) {
    FrameTextColours colours = state_.options.texts;
    colours.tone = tones->dark ? Tone::kDark : Tone::kLight;
    // SetTextColours is called only when the tone differs, so choosing the tone already set
    // records nothing.
    if (colours != state_.options.texts) SetTextColours(colours);
  }
  return tones;
}

DraftBuild ThemeDraft::Build(const WorkPaths& paths, Desktop* desktop, const LockWait& wait) const {
  // A missing picture is reported before the name. Nothing is built until both checks pass.
  if (!chosen_) return {.failure = DraftFailure{.problem = DraftProblem::kNoPicture}};
  if (auto why = CheckThemeName(state_.options.name)) return {.failure = why};
  // A desktop selects GeneratePackage, which also opens the folder and offers to install; without
  // one, BuildPackage only writes.
  const GenerateOutcome outcome =
      desktop != nullptr ? GeneratePackage(state_.options, paths, *chosen_, *desktop, wait)
                         : BuildPackage(state_.options, paths, *chosen_, wait);
  if (outcome.failure) return {.failure = outcome.failure};
  return {.package = outcome.package,
          .preview = outcome.preview,
          .notice = outcome.notice,
          .pngBytes = outcome.pngBytes};
}

ThemeDraft::Status ThemeDraft::Apply(State next, DraftChange change) {
  // An unchanged state is success with no step, so setting the same alignment twice adds one undo
  // step, not two.
  if (next.options == state_.options && SamePicture(next.source, state_.source)) {
    return std::nullopt;
  }
  // The old state is copied before Restore replaces state_, because it becomes the undo step.
  State before = state_;
  if (Status failure = Restore(std::move(next))) return failure;
  // Recorded once the change is made: a refused change is no step.
  Record(std::move(before), change);
  return std::nullopt;
}

void ThemeDraft::Record(State before, DraftChange change) {
  // Any new step makes the redo list stale, so it is cleared even when the step is merged into an
  // earlier one.
  redo_.clear();
  // This must be read before typing_ is overwritten: it asks whether the previous change was
  // typing in this same field.
  const bool typingOn = typing_ == change;
  typing_ = IsTyping(change) ? std::optional(change) : std::nullopt;
  // Inside a gesture only its first change is recorded, and the typing run is not consulted.
  if (gestureOpen_) {
    if (gestureRecorded_) return;
    gestureRecorded_ = true;
  } else if (typingOn) {
    return;
  }
  undo_.push_back({std::move(before), change});
  // History is bounded: the 101st step drops the oldest one.
  if (undo_.size() > kHistorySteps) undo_.erase(undo_.begin());
}

ThemeDraft::Status ThemeDraft::Restore(State state) {
  // The new pictures are made into locals, and members are assigned only after every step
  // succeeded. A failed scale, a failed cut or a bad_alloc therefore leaves the draft exactly as
  // it was.
  try {
    std::optional<Picture> scaled, chosen;
    // The chosen part is reused only for the same picture and the same choice, and only when a
    // chosen picture already exists.
    const bool samePart = SamePicture(state.source, state_.source) &&
                          state.options.choice == state_.options.choice && chosen_;
    if (samePart) {
      scaled = scaled_;
      chosen = chosen_;
    } else if (state.source) {
      // The picture is scaled again only for a new picture or width: a drag only cuts.
      const bool sameScale = SamePicture(state.source, state_.source) && scaled_ &&
                             state.options.choice.width == state_.options.choice.width;
      if (sameScale) {
        scaled = scaled_;
      } else {
        // Scaling is redone only for a new picture or a new width; a changed top row or first
        // column only cuts again.
        ChosenPicture made = ScalePicture(state.options.choice, *state.source);
        if (!made.picture) return made.failure;
        scaled = std::move(made.picture);
      }
      ChosenPicture cut = CutPicture(state.options.choice, *scaled);
      if (!cut.picture) return cut.failure;
      chosen = std::move(cut.picture);
    }
    const DesignerOptions& now = state_.options;
    // Backdrops depend on the chosen part, the alignment and both stretch widths. A change of
    // colours or name keeps them; any other change drops them.
    const bool sameLayout = samePart && state.options.alignment == now.alignment &&
                            state.options.stretchLeft == now.stretchLeft &&
                            state.options.stretchRight == now.stretchRight;
    if (!sameLayout) backdrops_.reset();
    // state_ is replaced only after the comparisons above have read the old options.
    state_ = std::move(state);
    scaled_ = std::move(scaled);
    chosen_ = std::move(chosen);
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return DraftFailure{.problem = DraftProblem::kOutOfMemory};
  }
}

void ThemeDraft::BeginGesture() {
  // Clearing gestureRecorded_ lets the gesture's first change record its step.
  gestureOpen_ = true;
  gestureRecorded_ = false;
}

void ThemeDraft::EndGesture() {
  gestureOpen_ = false;
  gestureRecorded_ = false;
}

bool ThemeDraft::Undo() {
  if (undo_.empty()) return false;
  // The step is copied because pop_back follows. If Restore fails, both lists stay as they were
  // and false is returned.
  Step step = undo_.back();
  State now = state_;
  if (Restore(step.before)) return false;
  undo_.pop_back();
  // The state being left goes onto the redo list under the same change name. Redo can then restore
  // it, and it keeps its name when it moves back onto the undo list.
  redo_.push_back({std::move(now), step.change});
  // An open gesture and a typing run are closed, so the next change after an undo is always a new
  // step.
  EndGesture();
  typing_.reset();
  return true;
}

bool ThemeDraft::Redo() {
  if (redo_.empty()) return false;
  Step step = redo_.back();
  State now = state_;
  // A redo step's before holds the state that followed the change, so restoring it makes the
  // change again.
  if (Restore(step.before)) return false;
  redo_.pop_back();
  undo_.push_back({std::move(now), step.change});
  EndGesture();
  typing_.reset();
  return true;
}

std::optional<DraftChange> ThemeDraft::NextUndo() const {
  if (undo_.empty()) return std::nullopt;
  return undo_.back().change;
}

std::optional<DraftChange> ThemeDraft::NextRedo() const {
  if (redo_.empty()) return std::nullopt;
  return redo_.back().change;
}

}  // namespace nerav::designer
