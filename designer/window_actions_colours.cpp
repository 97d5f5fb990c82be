// The window's colour actions: a colour set in the panel, colours from the picture, the scrim
// and the remedy that makes every text readable, each a change of the draft; and every text's
// contrast shown.
#include <algorithm>

#include "designer/colour_panel.h"
#include "designer/window.h"
#include "designer/window_actions.h"

namespace nerav::designer {

void WindowActions::ConnectColourPanel() {
  window_.colourPanel().SetHandlers({
      .colourChosen =
          [this](ColourKey key, Colour colour) {
            ChangeColours([this, key, colour] { draft_.SetTextColour(key, colour); });
          },
      .fromPicture =
          [this] {
            ChangeColours(
                [this] { draft_.SuggestColours({}, draft_.Options().texts.scrim.percent); });
          },
      .scrimChosen =
          [this](int percent) { ChangeColours([this, percent] { draft_.SetScrim(percent); }); },
      // A drag of the scrim's slider is one step.
      .scrimDragged =
          [this](bool started) { started ? draft_.BeginGesture() : draft_.EndGesture(); },
      .remedy = [this] { ChangeColours([this] { draft_.SuggestColours({}, std::nullopt); }); },
  });
}

void WindowActions::ChangeColours(const std::function<void()>& change) {
  window_.FlushTyping();
  change();
  ShowDraft(false);
  RememberSettings();
}

void WindowActions::ShowTextContrast() {
  const std::optional<ToneContrast> contrast = draft_.MeasureTexts();
  const std::optional<PlaceContrast> worst = contrast ? contrast->worst : std::nullopt;
  window_.ShowContrast(
      worst ? std::optional(worst->ratio) : std::nullopt,
      worst ? ColourPanel::PlaceText(worst->key).toLower().toStdString() : std::string());
  const FrameTextColours& texts = draft_.Options().texts;
  window_.colourPanel().Show(texts.Colours(), texts.scrim.percent, contrast);
  window_.OfferRemedy(contrast && std::any_of(contrast->places.begin(), contrast->places.end(),
                                              [](const PlaceContrast& place) {
                                                return place.ratio < RequiredContrast(place.key);
                                              }));
}

}  // namespace nerav::designer
