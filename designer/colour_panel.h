// The colour panel: the frame's texts by their place, each with a swatch, its "#RRGGBB" value
// (the field refuses anything else and is marked), a picker and its contrast against the
// picture; the worst text, "Colours from the picture", a one-click remedy while a text stays
// below what it must reach, and the scrim's slider. A tool window of the designer.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "designer/contrast.h"
#include "designer/frame_colours.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace nerav::designer {

class ColourPanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ColourPanel)

 public:
  struct Handlers {
    std::function<void(ColourKey, Colour)> colourChosen;  // by its field or its picker
    std::function<void()> fromPicture;                    // "Colours from the picture"
    std::function<void(int)> scrimChosen;                 // the slider, in per cent
    std::function<void(bool started)> scrimDragged;       // the slider held, then let go
    std::function<void()> remedy;  // colours from the picture, then the least scrim
  };

  explicit ColourPanel(QWidget* parent = nullptr);
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  // What the remedy button does: colours from the picture, then the least scrim.
  void Remedy() {
    if (handlers_.remedy) handlers_.remedy();
  }

  // Shows the colours, the scrim and each text's contrast (a text the picture does not reach,
  // or no picture at all, shows none).
  void Show(const ColourSet& colours, int scrimPercent,
            const std::optional<ToneContrast>& contrast);

  // The text of a place as the panel names it, in the window's language.
  static QString PlaceText(ColourKey key);
  // What the remedy does, in the window's language.
  static QString RemedyHint();

 private:
  struct Row {
    QToolButton* swatch = nullptr;
    QLineEdit* hex = nullptr;
    QLabel* contrast = nullptr;
  };
  void MakeRow(ColourKey key, int at);
  // The field's text is taken when it is "#RRGGBB", else the field is marked.
  void TakeField(ColourKey key);
  void Pick(ColourKey key);

  std::array<Row, kColourKeyCount> rows_;
  ColourSet colours_;
  QLabel* worst_ = nullptr;
  QPushButton* fromPicture_ = nullptr;
  QPushButton* remedy_ = nullptr;
  QSlider* scrim_ = nullptr;
  QLabel* scrimValue_ = nullptr;
  Handlers handlers_;
};

}  // namespace nerav::designer
