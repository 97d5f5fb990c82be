// The window's colour actions: a colour set in the panel, colours from the picture, the scrim
// and the remedy that makes every text readable.
#include "designer/colour_panel.h"
#include "designer/colour_suggestion.h"
#include "designer/palette.h"
#include "designer/window.h"
#include "designer/window_actions.h"

namespace nerav::designer {

void WindowActions::ConnectColourPanel() {
  window_.colourPanel().SetHandlers({
      .colourChosen =
          [this](ColourKey key, Colour colour) {
            ColourChanges changes = window_.colourChanges();
            changes[static_cast<std::size_t>(key)] = colour;
            // The scrim keeps its strength and follows the texts' lightness.
            UseColours(changes,
                       ScrimFor(WithChanges(TemplateColours(window_.DarkToneChosen()), changes),
                                window_.scrim().percent));
          },
      .fromPicture = [this] { UseColoursFromPicture(window_.scrim().percent); },
      .scrimChosen =
          [this](int percent) {
            UseColours(window_.colourChanges(), ScrimFor(window_.FrameColours(), percent));
          },
      .remedy = [this] { UseColoursFromPicture(std::nullopt); },
  });
}

std::optional<ToneContrast> WindowActions::MeasureShownColours() const {
  if (!backdrops_ || preview_.WorkingPicture() == nullptr) return std::nullopt;
  return MeasureColours(*backdrops_, window_.FrameColours(), window_.scrim());
}

void WindowActions::UseColoursFromPicture(std::optional<int> scrimPercent) {
  const Picture* picture = preview_.WorkingPicture();
  if (picture == nullptr || !backdrops_) return;
  const ColoursAndScrim chosen =
      SuggestColoursAndScrim(FramePalette(*picture), *backdrops_, {}, scrimPercent);
  ColourChanges changes;
  for (const ColourKey key : AllColourKeys()) {
    changes[static_cast<std::size_t>(key)] = chosen.colours[key];
  }
  UseColours(changes, chosen.scrim);
}

void WindowActions::UseColours(const ColourChanges& changes, const Scrim& scrim) {
  window_.SetColours(changes, scrim);
  preview_.RunPreview(ReadOptions());
  ShowContrast();
}

}  // namespace nerav::designer
